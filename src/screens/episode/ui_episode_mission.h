#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class UIWidgetAlignHelper;

// One mission of a mission stage, with its reward until it is done.
class UIEpisodeMission final : public Component {
  COMPONENT(UIEpisodeMission, Component);

 public:
  // The mission is "KIND:goal", the reward "TYPE:amount".
  void RefreshData(std::string_view mission, std::string_view missionReward, bool isComplete);

  Ref<Image> sprIcon;
  Ref<Label> lblMission;
  Ref<UIWidgetAlignHelper> uiAlignReward;
  Ref<Image> sprReward;
  Ref<Label> lblReward;
  Ref<Node> objComplete;
};

}  // namespace tambrel
