#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;

// One day of the boss panel's week: Monday's boss to Saturday's, and Sunday's drawn at random.
class UIBossWeeklyInfo final : public Component {
  COMPONENT(UIBossWeeklyInfo, Component);

 public:
  // `index` counts from 0 on Monday; today is lit.
  void RefreshData(int index, bool isActive);

 private:
  Ref<Image> sprFace;
  Ref<Label> lblRandom;
  Ref<Node> objActive;
  Ref<Label> lblDayActive;
  Ref<Node> objInactive;
  Ref<Label> lblDayInactive;
};

}  // namespace tambrel
