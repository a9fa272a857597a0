#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// A score that pops up where it was earned.
class UIGameScorePoint : public Component {
 public:
  // PENDING: HUD
  enum class SCORE_TYPE { NORMAL, BONUS, NICE };
};

}  // namespace tambrel
