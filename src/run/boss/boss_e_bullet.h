#pragma once

#include <vector>

#include "run/boss/boss_e_bullet_type.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

class Player;

// A shot in the dragon's stage: the runner's charged shot, its fight-phase shot, or a shot that an ice mirror turned
// back at the runner. Its power is worn down by what it meets.
class BossEBullet : public FieldObject {
  COMPONENT(BossEBullet, FieldObject);

 public:
  using Type = BossEBulletType;

  static constexpr int BULLET_EFFECT_INDEX_FIREBALL = 0;
  // Where the fight-phase shot's damage is shown on the HUD.
  static constexpr Vec3 BossEFightPhaseDamagePos{190, 0, 0};
  // The shot's scale by its power: 1 at 10, 2.53 at 100, 9.73 at 1000.
  static float ScaleOfPower(float power);

  void Init(Type bulletType, float x, float y, float dx, float power);
  void Refresh(Player& player);

  Type GetBulletType() const { return bulletType; }
  bool IsHavePlayer() const { return bulletType == Type::BossESkill || bulletType == Type::BossEFightPhase; }
  float GetPower() const { return power; }
  float GetChangeScale() const { return changeScale; }
  void AddPower(float value);
  void ChangeScaleByPower();
  void ExchangeDamageWithBullet(BossEBullet& bullet, const FieldHitBox& causeHitbox);
  void OnHitAndFollow(float z);

  std::vector<Ref<Node>> effects;
  FieldHitBox hitbox;

 private:
  void RefreshESkill();
  void RefreshRefelctSkill(Player& player);

  Type bulletType = Type::None;
  float power = 0;
  float startPosX = 8;
  float startPosY = 4.5f;
  float changeScale = 1;
  float lastPower = 0;
};

}  // namespace tambrel
