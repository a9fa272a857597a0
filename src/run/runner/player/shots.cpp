// What the runner and its rides throw and fire.

#include "engine/base/random.h"
#include "run/boss/boss_e.h"
#include "run/boss/boss_f_bullet.h"
#include "run/objects/bullet.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

// Factors of the runner's speed.
constexpr float kShotSpeed = 2;
constexpr float kFastShotSpeed = 4;

constexpr std::pair<std::string_view, Bullet::Type> kBoomerangOfCostume[] = {
    {"C007_C2", Bullet::Type::AutoBoomerang_2}, {"C007_C3", Bullet::Type::AutoBoomerang_5},
    {"C007_C4", Bullet::Type::AutoBoomerang_3}, {"C007_C5", Bullet::Type::AutoBoomerang_4},
    {"C007_C6", Bullet::Type::AutoBoomerang_6},
};

// The costume code is matched whole, and one that is not in the table gets the first boomerang.
Bullet::Type BoomerangOf(std::string_view costumeCode) {
  for (const auto& [costume, type] : kBoomerangOfCostume) {
    if (costume == costumeCode) return type;
  }
  return Bullet::Type::AutoBoomerang_1;
}

// A chance of 25 succeeds on rolls below 25, and a chance of 0 on none.
bool RollPerCent(float chance) { return Random::Range(0, 100) < chance; }

}  // namespace

void Player::StartPreAutoFireball() { StartAnimation("atk", false); }

void Player::StartPostAutoFireball() { StartAnimation("charge", true); }

void Player::StartAutoFireball() {
  // The speed is fixed from the runner's at the moment of firing: a runner at 12 fires at 24.
  GameObjectManager::Instance()->SetNewBullet(Bullet::Type::AutoFireball, GetX(), GetY(), kShotSpeed * GetNowSpeed(),
                                              false);
  ShowFireBreath(1);
  PlaySound_Bullet();
}

void Player::ShowFireBreath(float scale) {
  // Without a ride only the breath is left out; the callers have already made their bullet.
  if (!ride) return;
  ride->StopRideEffect(RideEffect::DRAGON_CHARGING);
  ride->StartRideEffect(RideEffect::DRAGON_FIRE, 1, scale);
}

void Player::StartAutoBubble() {
  const bool isGolden = RollPerCent(abilityData.GetGoldBubbleBulletChance());
  GameObjectManager::Instance()
      ->SetNewBullet(Bullet::Type::AutoBubble, GetX(), GetY(), kShotSpeed * GetNowSpeed(), isGolden)
      ->StartBubbleScaling();
  PlaySound_Bullet();
}

void Player::StartAutoR007Bullet() {
  if (!isRide || !IsTripleJump() || !IsFirstRunner()) return;
  // The roll comes before the look at jumpNum, so it is used up even on a jump that cannot fire.
  const bool isLucky = RollPerCent(abilityData.GetRideSkillSpecialValue_01());
  // The third jump fires whatever the roll, the second only on a lucky one, and other jumps do not
  // fire.
  if (jumpNum != 3 && !(jumpNum == 2 && isLucky)) return;
  GameObjectManager::Instance()->SetNewBullet(Bullet::Type::AutoR007Bullet, GetX() - 1.5f, GetY() + 1.5f,
                                              kFastShotSpeed * GetNowSpeed(), false);
  PlayOwnSound("SFX_RIDE_R007");
}

void Player::StartSkillBoomerang(float /*charges*/) {
  // Being launched is asked first, so a launched runner plays this even on a ride. A rider who is
  // not launched plays no animation here, but the boomerang is thrown all the same.
  if (IsLaunched()) {
    StartAnimationProcess("boomerang", "idle", false);
  } else if (!isRide) {
    StartAnimation("boomerang", false);
  }
  // It sets its own speed.
  GameObjectManager::Instance()->SetNewBullet(BoomerangOf(charAni->GetNode().Name()), GetX(), GetY(), 0, false);
}

void Player::StartBossESkill(BossEBulletType type, float power) {
  GameObjectManager::Instance()->SetNewBossEBullet(type, GetX(), GetY(), kShotSpeed * GetNowSpeed(), power);
  // The power that goes to the bullet also sizes the breath, which StartAutoFireball keeps at 1.
  ShowFireBreath(BossE::GetScaleByPower(power));
}

void Player::StopBossESkill() {
  if (ride) ride->StopRideEffect(RideEffect::DRAGON_CHARGING);
}

void Player::StartBossFSkill() {
  GameObjectManager::Instance()
      ->SetNewBossFBullet(GetX(), GetY() - 0.4f, kFastShotSpeed * GetNowSpeed())
      ->StartBubbleScaling();
  PlayOwnSound("SFX_RIDE_R006");
}

}  // namespace tambrel
