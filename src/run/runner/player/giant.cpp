// The giant runner: it is full size at once, blinks towards the end, and shrinks over its last half second.

#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "engine/templates/templates.h"
#include "run/objects/game_time_object.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/runner/shadow.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kGiantSize = 1.9f;
constexpr float kRideGiantSize = 1.5f;
// Where the aura and the spin's effect sit on a giant.
constexpr float kGiantEffectPosY = 5.88f;

constexpr float kTestPlaySec = 10;
constexpr float kAlertRate = 0.8f;
constexpr float kShrinkSec = 0.5f;
constexpr float kGhostSecAfterwards = 2.5f;

// Hit boxes at scale 1.
struct Box {
  // Every edge grows from the origin by the same factor. The top of the giant's body box, 5.8,
  // becomes 11.02 at size 1.9.
  void ApplyTo(FieldHitBox& hitBox, float scale) const {
    hitBox.SetBoxRange(left * scale, right * scale, top * scale, bottom * scale);
  }

  float left, right, top, bottom;
};
struct Boxes {
  void ApplyTo(Player& runner, float scale) const {
    body.ApplyTo(runner.hitbox, scale);
    monster.ApplyTo(runner.hitbox_Monster, scale);
  }

  Box body, monster;
};
constexpr Boxes kGiantBoxes = {{-0.25f, 1.1f, 5.8f, 0.2f}, {-0.25f, 1.5f, 5.8f, 0}};
// At scale 1 these are the numbers of SetMarginNormal, so the hit box does not jump when the
// shrink ends. Change both together.
constexpr Boxes kShrinkingBoxes = {{-1, 0.85f, 5.14f, 1.15f}, {-1, 1.5f, 5.14f, 0}};
constexpr Boxes kRidingBoxes = {{-4, 3.2f, 8.2f, 1.15f}, {-4.5f, 4.5f, 7.14f, 0}};

}  // namespace

float Player::GetRideGiantSize() const { return kRideGiantSize; }

float Player::GiantSize() const { return isRide ? kRideGiantSize : kGiantSize; }

// Made once and kept, so a second Init reuses it. The template may yield nothing, hence the null
// tests wherever the effect is used.
void Player::InitGiantSkillEffect() {
  if (giantSkillEffect) return;
  giantSkillEffect = Templates::Instantiate<GameEffect>("Object/GiantSkillEffect", effectBody, false);
  if (giantSkillEffect) giantSkillEffect->InstantiateEffect();
}

void Player::StartSkillGiantPlayer(float sec) {
  if (sec == 0 && GameData::Get().IsTestPlay()) sec = kTestPlaySec;
  // A remote runner's slot is started by the race's message.
  if (isControllPlayer) {
    if (giantSkillEffect) giantSkillEffect->StartEffect();
    SetShieldVisible(false);
    SpendKeptItems();
    StopDebuffSkills();
    StartSkill(SkillType::GIANT, sec);
  }
  // Restart drops a giant that is still running, so a second one counts its time from the
  // beginning.
  giant.Restart(GiantPlayerProcess(CalculateSkillTime(SkillType::GIANT, sec)));
}

// The shrink is part of the play time. Of 10 seconds, the timer takes 9.5 and the shrink the last
// 0.5, and the alert begins once 0.8 of the timer is past, about 7.6 seconds in.
Task Player::GiantPlayerProcess(float giantPlayTime) {
  GameTimeObject timer;
  timer.StartTime(giantPlayTime - kShrinkSec, giantPlayTime);
  bool hasWarned = false;
  while (!timer.IsEndTime()) {
    // Asked again every frame because mounting or leaving a ride changes the size. SetPlayerScale
    // does nothing while the size is unchanged.
    SetPlayerScale(GiantSize());
    if (!hasWarned && timer.GetTimeRate() > kAlertRate) {
      hasWarned = true;
      charAni->StartAlertEffect(giantPlayTime - timer.GetLinearValue());
    }
    co_await NextFrame();
  }
  co_await EndGiantPlayerProcess();
  // This stops the giant task, which is the one running here, so it must stay the last step.
  EndSkillGiantPlayer(true, false);
}

void Player::SetPlayerScale(float size) {
  // An exact comparison works because the size is one of two constants and is stored unchanged.
  if (size != aniBody->LocalScale().x) {
    ScaleBody(size, kGiantEffectPosY);
    (ride ? kRidingBoxes : kGiantBoxes).ApplyTo(*this, size);
    if (giantSkillEffect) {
      giantSkillEffect->GetNode().SetLocalScale(Vec3(1));
      giantSkillEffect->GetNode().SetLocalPosition(0, kGiantEffectPosY);
      // The aura is shown on foot only; a ride switches it off.
      ride ? giantSkillEffect->StopEffect() : giantSkillEffect->StartEffect();
    }
  } else if (ride && size != ride->GetNode().LocalScale().x) {
    // The giant has changed rides.
    ride->GetNode().SetLocalScale(Vec3(size));
    kRidingBoxes.ApplyTo(*this, size);
  }
}

// Growing, shrinking and the final reset all come through here, so body, ride, spin effect and
// shadow cannot drift apart in size. Only the controlled runner changes the shadow, since it is
// the first in the list.
void Player::ScaleBody(float size, float effectY) {
  aniBody->SetLocalScale(Vec3(size));
  Node& spinEffect = EffectSlot(RunnerEffect::JUMP2).GetNode();
  spinEffect.SetLocalScale(Vec3(size));
  spinEffect.SetLocalPosition(0, effectY);
  if (ride) ride->GetNode().SetLocalScale(Vec3(size));
  if (isControllPlayer) GamePlay::Instance()->shadows.at(0)->SetScaleX(size);
}

Task Player::EndGiantPlayerProcess() {
  GameTimeObject sinking;
  GameTimeObject shrinking;
  // Each timer gets its length, the change and the starting value. On foot the size goes from 1.9
  // by -0.9 to 1, on a ride from 1.5 by -0.5 to 1, and the effect sinks from 5.88 to 0.
  sinking.StartTime(kShrinkSec, -kGiantEffectPosY, kGiantEffectPosY);
  shrinking.StartTime(kShrinkSec, 1 - GiantSize(), GiantSize());
  while (!shrinking.IsEndTime()) {
    const float size = shrinking.GetEaseOutValue(1);
    const float effectY = sinking.GetEaseOutValue(1);
    ScaleBody(size, effectY);
    (ride ? kRidingBoxes : kShrinkingBoxes).ApplyTo(*this, size);
    if (giantSkillEffect && giantSkillEffect->IsAvtivated()) {
      giantSkillEffect->GetNode().SetLocalPosition(0, effectY);
      // The aura shrinks to nothing evenly, while its height eases out.
      giantSkillEffect->GetNode().SetLocalScale(Vec3(1 - sinking.GetTimeRate()));
    }
    co_await NextFrame();
  }
}

// Puts everything back to normal size at once, whatever point the giant had reached. The timed end
// passes false for endEffect because it has already shrunk; a sudden end can ask for the flash to
// cover the jump in size.
void Player::EndSkillGiantPlayer(bool isGhostSkill, bool endEffect) {
  giant.Stop();
  StopSkill(SkillType::GIANT);
  isRide ? SetMarginRide(baseRideCode) : SetMarginNormal();
  ScaleBody(1, 0);
  StartAnimation("run", true, rideSpeedRate);
  SetShieldVisible(true);
  if (isGhostSkill && !isRide) StartGhostSkill(false, kGhostSecAfterwards);
  if (endEffect && GameOptions::GetGamePerformanceLevel() > GameOptions::GAME_PERFORMANCE_LOW) StartGiantFlash();
  if (giantSkillEffect) giantSkillEffect->StopEffect();
  SetRunEffect(RunType::Run);
}

void Player::StartGiantFlash() {
  // Restarting drops the old task before it reaches its own recycling, and the new one overwrites
  // giantPuff, so the old puff has to be handed back first.
  RecycleGiantPuff();
  giantFlash.Restart(StartGiantRideEffectProcess());
}

// A white flash and a puff hide a sudden change of size.
Task Player::StartGiantRideEffectProcess() {
  charAni->SetShaderRenderer_White(1);
  co_await StageSeconds(0.05f);
  const Vec2 place = isRide ? Vec2(-0.51f, 3.26f) : Vec2(0);
  giantPuff = GameGlobalEffectManager::Instance()->StartEffect(EffectKind::GIANT_END, place.x, place.y, 1, effectBody);
  co_await StageSeconds(0.1f);

  GameTimeObject fading;
  fading.StartTime(0.65f, 1);
  while (!fading.IsEndTime()) {
    // This easing overshoots 1 on its way, which would make the whiteness negative without the
    // lower bound.
    charAni->SetShaderRenderer_White(std::max(1 - fading.GetEaseOutBackValue(1), 0.0f));
    co_await NextFrame();
  }
  charAni->SetShaderRenderer_White(0);
  co_await StageSeconds(0.25f);
  RecycleGiantPuff();
}

// The handle is emptied as it is handed over, so the end of the flash and the start of the next
// can both call this without returning a puff twice.
void Player::RecycleGiantPuff() {
  if (giantPuff) GameGlobalEffectManager::Instance()->RecycleEffectHaveParent(std::exchange(giantPuff, {}));
}

}  // namespace tambrel
