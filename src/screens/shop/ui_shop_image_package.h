/*
 * Declares a shop page that shows one offer as a picture, either built in or downloaded, with its
 * purchase count beneath the offer's key in the event data.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class TextureImage;
class UIPhotoDownloader;
struct ImagePackageEventData;

// An offer shown as one picture.
class UIShopImagePackage : public Component {
  COMPONENT(UIShopImagePackage, Component);

 public:
  void RefreshData(const std::string& imagePackageKey);

  void OnDestroy() override;

 private:
  void ShowPicture(const std::string& imgURL);

  Ref<TextureImage> uiTexture;
  Ref<UIPhotoDownloader> uiPhoto;
  Ref<Label> lblRemainCount, lblRemainCountText;
  // Null until RefreshData finds an event of this type.
  std::shared_ptr<ImagePackageEventData> data;
};

}  // namespace tambrel
