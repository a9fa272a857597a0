#pragma once

#include <string>

#include "runner/field_character.h"

namespace tambrel {

enum class BossType { None, Morro, Ghost, Cloudy, Cube, BlueDragon, StarFish };

// What all bosses share.
class BossCommon : public FieldCharacter {
 public:
  // PENDING: boss stages
  int GetBossItemCount(int /*index*/) const { return 0; }
  void SetBossItemCount(int /*index*/, int /*value*/) {}
  bool IsEnd() const { return false; }
  BossType GetBossType() const { return BossType::None; }
  std::string GetRandomMonster(bool /*isOnGround*/) const { return {}; }
  float GetBossLeftSec() const { return 0; }
  float GetStartTime() const { return 0; }
  void ActivateBossAction(int /*action*/, float /*x*/, float /*y*/) {}
  void AddCurSec(float /*seconds*/) {}
};

}  // namespace tambrel
