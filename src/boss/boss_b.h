#pragma once

#include "boss/boss_common.h"

namespace tambrel {

// The ghost boss.
class BossB : public BossCommon {
 public:
  // PENDING: boss stages
  void ClearBonusKillMonsters() {}
};

}  // namespace tambrel
