#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class UILobbyBannerButton;

// The column of event buttons at the left. It shows as many of the foremost events as it has buttons.
class UILobbyBannerLeft final : public Component {
  COMPONENT(UILobbyBannerLeft, Component);

 public:
  void RefreshData();

 private:
  std::vector<Ref<UILobbyBannerButton>> uiBanners;
};

}  // namespace tambrel
