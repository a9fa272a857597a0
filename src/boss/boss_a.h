#pragma once

#include "boss/boss_common.h"

namespace tambrel {

// The first boss.
class BossA : public BossCommon {
 public:
  // PENDING: boss stages
  // The damage of the attacks that are on their way.
  float GetTargetDamage() const { return 0; }
  void AddTargetDamage(float /*value*/) {}
};

}  // namespace tambrel
