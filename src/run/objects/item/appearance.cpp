/*
 * Brings an item into play in one of several ways, such as darting ahead on wings, bouncing,
 * flying in or popping out of a block. SetAppearMode marks the item as appearing and hands over to
 * one start method, which sets its speeds and whatever the mode needs in `appear`. StepAppearance
 * then moves it on, one step a call. A wing item ends by hovering around the height it has
 * reached, while flying and boss items count as arrived after their first step.
 */
#include <cmath>

#include "core/app/math_datas.h"
#include "engine/base/random.h"
#include "engine/render/animated_sprite.h"
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/element_options.h"
#include "run/stage/game_camera_manager.h"

namespace tambrel {
namespace {

constexpr float APPEARING_SEC = 0.7f;
constexpr float BUBBLEAPPEARING_SEC = 0.8f;
// From the middle of the screen to where a wing item settles.
constexpr float kWingLaneOffset = 5;
constexpr float kFlyingAngle = -20;
constexpr float kSpinDegreesPerSec = 1080;

// Empty unless the option is a number.
std::optional<float> NumberOption(const OptionDictionary& options, std::string_view key) {
  // NAN serves as the fallback because no real option equals it, so an explicit 0 still counts as
  // given.
  const float value = FloatOption(options, key, NAN);
  return std::isnan(value) ? std::nullopt : std::optional(value);
}

}  // namespace

void Item::SetAppearMode(APPEAR_MODE mode, int appearLocationY) {
  state.isPositionRenderablePerFrame = true;
  state.isAppearing = true;
  appear.mode = mode;
  switch (mode) {
    case APPEAR_MODE::NONE: return;
    case APPEAR_MODE::WING: return StartWingAppearance(appearLocationY);
    case APPEAR_MODE::JUMP: return StartJumpAppearance();
    case APPEAR_MODE::GRAVITY: return StartGravityAppearance();
    case APPEAR_MODE::BOSS: return StartBossAppearance();
    case APPEAR_MODE::FLYING: return StartFlyingAppearance();
    case APPEAR_MODE::BLOCK: return StartBlockAppearance();
  }
}

// The bubble state must be settled before this, since it chooses the duration here and again in
// StepWingAppearance, and the two must agree.
void Item::StartWingAppearance(int location) {
  appear.startTime = item::Now();
  appear.endTime = appear.startTime + (state.isBubbleChanged ? BUBBLEAPPEARING_SEC : APPEARING_SEC);
  if (HasOption("SKILL")) {
    // With no time to fly, the first step goes straight to hovering at the item's present height,
    // and endPosY is not used.
    appear.endTime = appear.startTime;
    AttachEffect(EffectKind::SKILL_SUMMON_WINGSTAR, {}, kHeldEffectSec);
  }
  appear.startPosY = GetY();
  appear.endPosY = item::Run().cameraManager->GetY() + (location == 2 ? -kWingLaneOffset : kWingLaneOffset);
  appear.speed = item::LocalRunner().GetBaseSpeed() * kDriftSpeedRate;
}

void Item::StartJumpAppearance() {
  appear.lastJump = 50 + Random::Range(0.0f, 30.0f);
  SetJump(appear.lastJump);
  SetMoveDx(item::LocalRunner().GetSpeedWithoutRate() * 1.2f + Random::Range(0.0f, 13.0f));
  if (HasOption("SKILL")) StartTask(CreatedSkillCoinMagnetProcess());
}

// It starts falling with no push upwards, though lastJump already holds a bounce power of 65 to
// 115.
void Item::StartGravityAppearance() {
  appear.lastJump = 60 + Random::Range(5.0f, 55.0f);
  SetMoveDx(item::LocalRunner().GetSpeedWithoutRate());
  SetJump(0);
  StopClip();
}

void Item::StartBossAppearance() {
  SetMoveDx(-40);
  if (itemType == ItemType::COIN4) sprAni->Play("coin4_boss");
  if (itemType == ItemType::COIN1) sprAni->Play("coin1_boss");
  if (const std::optional<float> angle = NumberOption(options, "ANGLE")) {
    StartTask(RotationProcess());
    ChangeAngle(*angle);
  }
}

void Item::StartFlyingAppearance() {
  SetMoveDx(-20);
  appear.rotateAngle = kFlyingAngle;
  ChangeAngle(kFlyingAngle);
  // Turns the effect by 20 degrees against the item's own tilt of -20.
  if (const auto effect = AttachEffect(EffectKind::SKILL_SUMMON_STAR, {}, kHeldEffectSec))
    effect->GetNode().SetLocalAngle(-kFlyingAngle);
}

// With a DX, even 0, it hops lower at 20 and moves sideways; without one it goes up at 40.
void Item::StartBlockAppearance() {
  const std::optional<float> sideways = NumberOption(options, "DX");
  if (sideways) SetMoveDx(*sideways);
  SetMoveDyWithoutG(sideways ? 20 : 40);
  state.isAttractedToMagnet = false;
}

// The wing step comes before RefreshMovingDatas, so that the speed it sets is in force for this
// step.
void Item::StepAppearance() {
  if (appear.mode == APPEAR_MODE::NONE) return;
  if (appear.mode == APPEAR_MODE::WING) StepWingAppearance();
  RefreshMovingDatas();
  if (IsBouncing()) Bounce();
  if (appear.mode == APPEAR_MODE::FLYING) Turn(1);
  if (appear.mode == APPEAR_MODE::FLYING || appear.mode == APPEAR_MODE::BOSS) state.isAppearing = false;
}

// It darts ahead of the runner in a dip, and slows to its drift.
void Item::StepWingAppearance() {
  if (item::Now() >= appear.endTime) {
    state.isAppearing = false;
    // Passing the planned end instead of the current time keeps the hover's phase independent of
    // how late this frame came.
    StartHovering(appear.endTime);
    RefreshHoveringPosY();
    return;
  }
  const float rate = (item::Now() - appear.startTime) / (state.isBubbleChanged ? BUBBLEAPPEARING_SEC : APPEARING_SEC);
  // The speed falls evenly from eight times the drift to the drift itself: for a drift of 10 it is
  // 80 at first, 45 halfway and 10 at the end.
  const float speed = appear.speed + appear.speed * 7 * (1 - rate);
  // The item got its bubble after it was made, not through its options; it then flies at 0.7 of
  // the speed.
  const bool isNewlyWrapped = state.isBubbleChanged && !HasOption("BUBBLE");
  SetMoveDx(isNewlyWrapped ? speed * 0.7f : speed);
  // The sine is zero at both ends and 1 halfway. Going from 0 to 10, the item is at 5 - 6 = -1 in
  // the middle.
  SetY(std::lerp(appear.startPosY, appear.endPosY, rate) - MathDatas::Sin(rate * 180) * 6);
}

void Item::StartHovering(float startTime) {
  SetMoveDx(appear.speed);
  state.isHovering = true;
  hoveringStartTime = startTime;
  baseY = GetY();
}

// One swing takes 360 / 330, about 1.09 seconds, and reaches 4.8 either way. The height is worked
// out from baseY each time, so no error builds up.
void Item::RefreshHoveringPosY() { SetY(baseY + MathDatas::Sin((item::Now() - hoveringStartTime) * 330) * 4.8f); }

void Item::Turn(float degrees) {
  appear.rotateAngle += degrees;
  SetAngle(appear.rotateAngle);
}

// Spins three turns a second and never ends by itself, so the item's tasks must be stopped before
// it is used again. A frame of 0.02 seconds turns it by 21.6 degrees.
Task Item::RotationProcess() {
  co_await NextFrame();
  for (float angle = 0;;) {
    co_await NextFrame();
    angle -= kSpinDegreesPerSec * StageClock::Get().deltaTime;
    SetAngle(angle);
  }
}

}  // namespace tambrel
