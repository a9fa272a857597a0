#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

// Beside a gate's trigger: names the animated gates that take the place of the plain sprites.
class GameTriggerSkeletonSupport final : public Component {
  COMPONENT(GameTriggerSkeletonSupport, Component);

 public:
  // The template for that decoration; empty when it has none.
  std::string GetSkeltonDataAssetFromString(std::string_view name) const;

 private:
  // For "DECO_BG0_FINISH", "DECO_BG4_1_GO", "DECO_BG4_1_FINISH" and "DECO_BG0_9_GO". The list may end early.
  std::vector<std::string> dataAssets;
};

}  // namespace tambrel
