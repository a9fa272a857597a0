/*
 * A component that can be given another banner at any time, since its own fields hold widgets and
 * no banner data.
 */
#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UICustomButton;
class UIPhotoDownloader;
struct BannerData;

// One picture of the carousel.
class UILobbyBannerImage final : public Component {
  COMPONENT(UILobbyBannerImage, Component);

 public:
  void RefreshData(const BannerData& banner);

 private:
  Ref<UICustomButton> btnBanner;
  Ref<UIPhotoDownloader> uiPhoto;
  Ref<Node> objBadge;
  Ref<Label> lblBadge;
};

}  // namespace tambrel
