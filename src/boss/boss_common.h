#pragma once

#include <string>

#include "runner/field_character.h"

namespace tambrel {

class GameTrigger;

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
  void GameOver(bool /*isTimeOut*/) {}
  void AddCurSec(float /*seconds*/) {}
  void BossClearBoxOpen(Ref<GameTrigger> /*boxTrigger*/) {}
  void KillMonster(const std::string& /*monsterCode*/) {}
  void Damage(float /*damage*/, int /*type*/) {}
  void DamagePlayer(float /*seconds*/, int /*type*/) {}
  bool IsClear() const { return false; }
  bool IsBerserked() const { return false; }
  void StartBossDie() {}
  float GetBodyBoneWorldX() const { return GetX(); }
  float GetBodyBoneWorldY() const { return GetY(); }
  // Where its speech bubble stands from its body bone, and whether the bubble opens to the right.
  Vec2 GetSpeechPosition() const { return {}; }
  bool IsSpeechRight() const { return false; }
};

}  // namespace tambrel
