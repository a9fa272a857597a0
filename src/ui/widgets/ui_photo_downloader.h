#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

// Fills the picture on its node from a web address.
class UIPhotoDownloader final : public Component {
  COMPONENT(UIPhotoDownloader, Component);

 public:
  void Init(const std::string& url, int fixedImgWidth, int fixedImgHeight, Callback<> onCompleteDownload,
            Callback<> onErrorDownload);

  // PENDING: photo cache
  void InitFace(const std::string& /*url*/, int /*fixedImgWidth*/, int /*fixedImgHeight*/,
                Callback<> /*onCompleteDownload*/, Callback<> onErrorDownload, bool /*isGrayScale*/) {
    onErrorDownload();
  }
  void GrayScale(bool /*gray*/) {}
};

}  // namespace tambrel
