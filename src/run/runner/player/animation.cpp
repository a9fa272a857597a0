// What the character and its ride play for each move, and the chores of each frame.

#include <cmath>

#include "core/web/state/game_data.h"
#include "engine/base/random.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kNoGradient = -1;
constexpr float kTiltSec = 0.07f;
// The share of an uphill slope that the body leans by.
constexpr float kUphillLean = 0.7f;
// The share of the speed with which a runner leaves the top of a slope.
constexpr float kUphillLaunchRate = 0.75f;

}  // namespace

// The name asked for is kept, not the variant shown, and it is stored only after
// ChooseMoveAnimation has compared it with the previous one. Stored earlier, every slide would
// look like one already under way.
void Player::StartAnimation(std::string_view aniName, bool isLoop, float timeScale) {
  const std::string_view shownName = ChooseMoveAnimation(aniName);
  lastAnimationName = aniName;
  if (!isRide) {
    if (!shownName.empty()) FieldCharacter::StartAnimation(shownName, isLoop, timeScale);
    return;
  }

  // On a ride the character just holds its seat, and the ride plays the move.
  FieldCharacter::StartAnimation(kSeatedPose, isLoop, timeScale);
  // Only the second leap is remapped here. A triple jump plays "jump_double" and the candy world
  // plays "jump", both without looping; in other cases the ride gets the name unchanged.
  const bool isSecondLeap = shownName == "jump_double";
  if (shownName == "run_slow") {
    ride->StartAnimation("run", isLoop, timeScale);
  } else if (isSecondLeap && (IsTripleJump() || IsCandyWorld())) {
    ride->StartAnimation(IsTripleJump() ? "jump_double" : "jump", false, timeScale);
  } else {
    ride->StartAnimation(shownName, isLoop, timeScale);
  }
}

// Also sets the dust that goes with it.
std::string_view Player::ChooseMoveAnimation(std::string_view aniName) {
  // The variant is drawn on entering the slide and kept while "slide" is asked for again, so the
  // pose does not flicker between the two.
  if (aniName == "slide") {
    if (lastAnimationName != "slide") {
      slideVariant = Random::Range(0, 2) == 0 ? RunType::Slide2 : RunType::Slide1;
      SetRunEffect(slideVariant);
    }
    return slideVariant == RunType::Slide1 ? "slide_1" : "slide_2";
  }
  if (aniName != "run" && aniName != "run_2") {
    SetRunEffect(RunType::Other);
  } else if (!isRide) {
    SetRunEffect(RunType::Run);
  }
  return aniName;
}

void Player::DropDownAnimation() {
  StartAnimation("fall", true);
  aniStatus = STATUS::JUMP_DOWN;
}

void Player::RefreshAnimations() {
  if (isWarp) return;
  if (aniStatus != STATUS::JUMP_UP && aniStatus != STATUS::JUMP_UP2) {
    KickUpGround();
    FinishThrow();
  } else if (isHardLanding) {
    StartAnimation("down_atk", true);
    aniStatus = STATUS::HARDLAND;
  } else if (IsJustFall()) {
    DropDownAnimation();
  }
  // This runs after KickUpGround, so a slide puff goes by the flag set in the frame before.
  MarkSmallistFrame();
  RefreshTilt();
}

// Running does not interrupt a throw, so the throw has to hand back.
void Player::FinishThrow() {
  if (lastAnimationName != "boomerang" || aniStatus != STATUS::RUN || !charAni->IsAniEndTime(true)) return;
  // Cleared before Run(), so that the finished throw is no longer on record as the last move.
  lastAnimationName.clear();
  Run();
}

void Player::RefreshTilt() {
  if (IsAir()) {
    tilt = {};
    expectedDropDownDy = 0;
    // A ride's second leap turns it by itself.
    if (!isRide || aniStatus != STATUS::JUMP_UP2) SetRotateAnimationBody(0, true);
    return;
  }

  // Off a hurdle, the slope is that of the landed column, or of the runner's own column when no
  // landing is recorded.
  const float gradient = IsLandingOnHurdle()
                             ? GetLandingGradientByHurdle()
                             : MapDataManager::Instance()->GetGradient(nowLandingIndex.value_or(GetIndexX()));
  if (gradient == kNoGradient) return SetRotateAnimationBody(0, true);
  // At a speed of 20, a gradient of 0.5 gives 0.5 * 20 * 0.75 = 7.5, while -0.5 gives the full
  // -10.
  expectedDropDownDy = gradient * speed * (gradient > 0 ? kUphillLaunchRate : 1);

  // A gradient of 1 is 45 degrees, so the body leans 31.5 if it may rotate uphill and 0 if not.
  // Downhill it follows the whole slope, but only in a slide.
  const float slope = glm::degrees(std::atan(gradient));
  const float lean = slope > 0 ? (isUpHillAnimationRotatable ? kUphillLean : 0) : (isSlide ? 1 : 0);
  SetRotateAnimationBody(tilt.Follow(slope * lean, StageClock::Get().time), true);
}

// The angle stays at its starting value until the time is up, and only then takes the target. From
// 0 towards 30, the result halfway through is 15. A target that changes on the way does not
// restart the clock.
float Player::Tilt::Follow(float target, float now) {
  if (target != angle && !startTime) startTime = now;
  if (startTime && now < *startTime + kTiltSec) return std::lerp(angle, target, (now - *startTime) / kTiltSec);
  startTime.reset();
  return angle = target;
}

void Player::SetAnimationTimeScale(float scale) {
  for (const Ref<CharacterAnimation>& animation : {charAni, ride ? ride->charAni : nullptr}) {
    if (animation && animation->GetNowSkelAni()) animation->GetNowSkelAni()->timeScale = scale;
  }
}

void Player::SetPlayerAlphaColor(float alpha) {
  if (charAni && charAni->GetNowSkelAni()->color.a != alpha) charAni->SetBaseColor({alpha, alpha, alpha, alpha});
  if (ride && ride->charAni) ride->charAni->SetAlphaColor(alpha, false);
  SetJumpSecondEffectColor(alpha);
}

void Player::ChangeCharAniObject(Ref<CharacterAnimation> animation) {
  if (!animation) return;
  StopRotatingAnimationEffect();
  FieldCharacter::ChangeCharAniObject(animation, true);
  charAni->Init();
  charAni->GetNode().ResetLocalPose();
  // It goes with the old character.
  emoticonAni = {};
  CheckCharAnimationNames();
  if (GameData::Get().IsTestPlay()) InitRunEffect();
  // Lets TestSkillSetting run again for the new character.
  testskillFlag = false;
}

void Player::CheckCharAnimationNames() {
  if (!charAni) return;
  // With no last move on record, the next slide draws its variant afresh.
  lastAnimationName.clear();
  baseCharCode = GetCharAniName();
}

std::string Player::GetCharAniName() const { return charAni ? charAni->GetNode().Name().substr(0, 4) : ""; }

}  // namespace tambrel
