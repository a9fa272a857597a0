#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
struct PracticeDetailData;
struct PracticeMissionData;

// One mission of a practice stage: what to do, and its reward until it is done.
class UIPracticeMission final : public Component {
  COMPONENT(UIPracticeMission, Component);

 public:
  void RefreshData(const PracticeMissionData& mission, const PracticeDetailData& row);

  Ref<Image> sprDot;
  Ref<Label> lblText;
  Ref<Node> objReward;
  Ref<Image> sprReward;
  Ref<Label> lblReward;
  Ref<Node> objComplete;
  Ref<Label> lblComplete;
};

}  // namespace tambrel
