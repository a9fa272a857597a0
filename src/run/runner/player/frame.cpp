/*
 * Sets a runner up and carries it through each frame. Init clears what an earlier run left and
 * puts the runner at the start in its opening state. From then on Refresh first lets Advance
 * settle the movement and all that follows from it, and then lets Render draw the result. Run
 * chooses the animation from the slide, wall, slope and debuff state that the other steps leave
 * behind.
 */
#include <stdexcept>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "run/objects/hurdle.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/run_front_end.h"

namespace tambrel {
namespace {

constexpr float kStartSpeed = 30;
constexpr float kEndingSpeedGain = 0.3f;
constexpr float kMarkLiftOnRide = 1.5f;

}  // namespace

DEFINE_COMPONENT(Player) {
  FIELDS(aniBody, effectBody, shieldRoot, controllPlayerMark, gameEffects);
  // Made as they are needed; a copy of the runner must know its own.
  OPTIONAL_FIELDS(giantSkillEffect, bubbleSkillEffect, runEffect, costumeTrail, guideTrail, trailEffect);
}

// EffectSlot indexes the list by enum value without a check of its own, so a list of any other
// length is refused here.
void Player::CheckContent() {
  if (gameEffects.size() != kRunnerEffectCount) {
    throw std::invalid_argument(Format("a runner has {0} gameEffects", kRunnerEffectCount));
  }
}

void Player::Init() {
  FieldCharacter::Init();
  ResetMotion();
  SetX(PLAYER_START_X);
  SetY(0);

  InitRideTransforms();
  InitEffects();
  ResetSkillDatas();
  RemoveRide(true);
  SetMarginNormal();

  // Has to come before Run: the opening flag that it sets makes Run return before it picks an
  // animation.
  ResetStatus();
  controllPlayerMark->SetActive(false);
  InitKeepItems();
  Run();
  // The map check lifts it onto the first land.
  SetAir();
  SetShieldVisible(true);
  abilityData.Init();
  abilityData.SetPlayer(this);
  isHitStopTrigger = isEndTriggerAnimation = false;
  baseCharCode.clear();
  InitGiantSkillEffect();
}

void Player::ResetMotion() {
  baseSpeed = kStartSpeed;
  rankValue = 0;
  speedStatus = SPEED_STATUS::RESTORE;
  landSpeedRate = {};
  hurdleBonus = {};
  landingHurdle = Last_landingHurdle = nullptr;
  landingEnvironment = ENVIRONMENT::DUST;
  expectedDropDownDy = 0;
  isSlide = isUpHillAnimationRotatable = false;

  jumpNum = headingMonsterNum = 0;
  lastJumpTime = 0;
  jumpLockTime.reset();
  hasGlided = hasMadeRainbow = isGlide = isFly = isWarp = false;

  wallBumpedIndex.reset();
  approachedWallHurdle = nullptr;
  approachedWallMonster = nullptr;
  launcherObject = launcherObjectForJumping = nullptr;
  isBossHeld = false;
  scrollDamage = 0;
  isScrollDamage = true;
}

// This also takes control away, so whoever marks the runner as the controlled one has to do so
// after Init.
void Player::ResetStatus() {
  isOpeningStatus = true;
  isControllPlayer = isEndingStatus = isDieProcessing = false;
  dieType = DIE_TYPE::NONE;
  ghostDebuffMonster = nullptr;
  shieldNum = 0;
}

void Player::Refresh() {
  // Such a runner is neither moved nor drawn here, which is why SetLauncher draws the position
  // once itself.
  if (IsLaunched() || isBossHeld) return;
  // Dying and warping move the runner by tasks of their own.
  if (!isDieProcessing && !isWarp) Advance();
  Render();
}

void Player::Advance() {
  // Cleared before the checks below can deal scroll damage, because the recovery near the end is
  // skipped in a frame that dealt some.
  isScrollDamagedThisFrame = false;
  if (launcherObjectForJumping) {
    // The launcher is handed the runner to place it, so the runner's own forward step must be zero
    // or the two would add up.
    SetMoveDx(0);
    launcherObjectForJumping->MSG_SetPosX(*this);
  } else {
    // Once a frame, and only while the bike's factor is what gives the speed.
    if (IsCandyBikeSpeed()) RefreshCandyBikeSpeedRate();
    SetMoveDx(GetNowSpeed());
  }
  RefreshMovingDatas();
  if (IsGhostDebuff()) AddScrollDamagePerFrameGhost();
  PushBackAtWallMonster();
  PushBackAtWallHurdle();
  CheckMapMoving();
  CheckSkills();
  // Has to follow the steps that may deal scroll damage, or a runner could be hurt and recover in
  // the same frame.
  if (!isScrollDamagedThisFrame && !GamePlay::IsSurvivorRedZoneMode()) RecoveryScrollDamagePerFrame();
  CheckDieFromCameraRange();
  CheckSpeedStatus();
}

void Player::Render() {
  RenderShieldPos();
  RenderPos();
  RefreshAnimations();
  RefreshRideTransforms();
  RefreshTrailEffect();
}

// The speed is set even during the opening, but no animation is chosen until SetOpeningToRunStatus
// has cleared the flag. A hit stop keeps the speed it has.
void Player::Run() {
  if (!isHitStopTrigger) SetSpeed(baseSpeed);
  rideSpeedRate = isRide ? 0.8f : 0.85f;
  if (isOpeningStatus) return;

  if (IsWallBumped()) {
    StartAnimation("run", true, rideSpeedRate);
  } else if (isSlide) {
    // The sound belongs to the start of a slide only. The status becomes SLIDE and the early
    // return keeps it from turning to RUN below, so the next call finds it and stays quiet.
    if (aniStatus != STATUS::SLIDE) PlaySound_SLIP();
    StartAnimation("slide", true, speed / CHAR_ANI_SPEED_BASE);
    aniStatus = STATUS::SLIDE;
    return;
  } else if (!IsFlyable() && !isHitStopTrigger) {
    // A slope alone does not slow the animation: the speed must also have dropped to the uphill
    // share of the normal speed or below.
    const bool isToiling = IsClimbing() && GetNowSpeed() <= PLAYER_UPHILL_ANIMATION_SPEED_RATE * speed;
    if (isToiling || IsGhostDebuff() || IsSlowDebuff()) {
      StartAnimation("run_slow", true, rideSpeedRate);
    } else if (lastAnimationName != "boomerang") {
      // A boomerang animation is left to play on, though the status still becomes RUN.
      StartAnimation("run", true, speed / CHAR_ANI_SPEED_BASE * rideSpeedRate);
    }
  }
  aniStatus = STATUS::RUN;
}

// A level conveyor counts too, since it may run against the runner.
bool Player::IsClimbing() const {
  // The land's slope counts only while no hurdle is underfoot.
  if (!landingHurdle) return IsUpHill();
  const float gradient = GetLandingGradientByHurdle();
  return gradient > 0 || (gradient == 0 && landingHurdle->GetHurdleType() == Hurdle::TYPE::ACCELLAND);
}

void Player::SetOpeningToRunStatus() {
  // Nothing changes during a dialogue, so the call has to be made again once it is over.
  if (RunFrontEnd::Current().IsDialoguing()) return;
  isOpeningStatus = false;
  swell.Stop();
  emoticon.Stop();
  if (charAni) charAni->GetNode().SetLocalScale(Vec3(1));
  if (emoticonAni) emoticonAni->GetNode().Destroy();
}

void Player::SetEndingStatus() {
  isEndingStatus = true;
  StartAnimation("run", true, rideSpeedRate);
  const float stageSpeed = MapDataManager::Instance()->GetNowSpeed();
  // The gain is added to the stage's own speed, so a stage speed of 30 gives 39.
  SetSpeed(stageSpeed + kEndingSpeedGain * stageSpeed);
}

void Player::ControllMarkPosChange(bool riding) {
  controllPlayerMark->Child(0).SetLocalPosition(0, riding ? kMarkLiftOnRide : 0);
}

bool Player::IsSocketDataSendable() const { return isControllPlayer && GamePlayData::Get().IsMultiPlay(); }

// Compares addresses, so a copy with equal values is not the first runner.
bool Player::IsFirstRunner() const { return &GamePlay::Instance()->LocalRunner() == this; }

void Player::PlayOwnSound(std::string_view name) const {
  if (isControllPlayer) GamePlay::Instance()->audioManager->PlaySound(name);
}

}  // namespace tambrel
