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
  // `onShown` is called once the picture shows, or has failed to come, or at once for a banner without one.
  void RefreshData(const BannerData& banner, Callback<> onShown);

 private:
  Ref<UICustomButton> btnBanner;
  Ref<UIPhotoDownloader> uiPhoto;
  Ref<Node> objBadge;
  Ref<Label> lblBadge;
};

}  // namespace tambrel
