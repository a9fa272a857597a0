#pragma once

#include "boss/boss_common.h"

namespace tambrel {

// The dragon.
class BossE : public BossCommon {
 public:
  // PENDING: boss stages
  static float GetScaleByPower(float /*power*/) { return 1; }
};

}  // namespace tambrel
