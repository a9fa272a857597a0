#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Texture;

// Fills the picture on its node from a web address. The last picture stays until the next has arrived.
class UIPhotoDownloader final : public Component {
  COMPONENT(UIPhotoDownloader, Component);

 public:
  // At the picture's own size.
  void Init(const std::string& url, Callback<> onCompleteDownload, Callback<> onErrorDownload);
  void Init(const std::string& url, int fixedImgWidth, int fixedImgHeight, Callback<> onCompleteDownload,
            Callback<> onErrorDownload);
  // Cut to the shape of a face. `isGrayScale` allows GrayScale to turn it grey.
  void InitFace(const std::string& url, int fixedImgWidth, int fixedImgHeight, Callback<> onCompleteDownload,
                Callback<> onErrorDownload, bool isGrayScale);
  // The same from the social network, with nothing shown meanwhile.
  void InitFacebookFace(const std::string& facebookid, int fixedImgWidth, int fixedImgHeight,
                        Callback<> onCompleteDownload, Callback<> onErrorDownload, bool isGrayScale);
  // Shows a picture that is at hand, with the current settings.
  void InitFacePicture(std::shared_ptr<Texture> picture) { SetTexture(std::move(picture)); }
  void GrayScale(bool gray);

 private:
  // What the last Init asked for.
  struct Request {
    std::optional<Vec2> fixedSize;
    bool isFace = false;
    bool isGrayScale = false;
    Callback<> onCompleteDownload;
    Callback<> onErrorDownload;
  };

  void Begin(Request newRequest);
  void Download(const std::string& url);
  // These two are deaf once another request has begun: a recycled row must not get its last player's face.
  Callback<std::shared_ptr<Texture>> WhenLoaded();
  Callback<> WhenFailed();
  void SetTexture(std::shared_ptr<Texture> picture);

  Request request;
  int requestNumber = 0;
};

}  // namespace tambrel
