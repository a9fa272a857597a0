#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A hurdle whose top is within these of the land's edge carries on from it.
constexpr float kMaxStepDown = 0.2f;
constexpr float kMaxStepUp = 0.4f;

float TopOf(const Hurdle& hurdle, float x) {
  return hurdle.GetLandingPosY(x - hurdle.GetX()) + hurdle.GetLandingHeight();
}

Ref<Hurdle> NextInChain(const Hurdle& hurdle) {
  const std::string_view code = hurdle.GetLinkedHurdleUniqueCode();
  return code.empty() ? nullptr : GameObjectManager::Instance()->GetUsingHurdle(code, false);
}

// Counted no further than a long slope needs, so a chain that a map links in a circle does no harm.
int CountChain(Ref<Hurdle> hurdle, bool (Hurdle::*test)() const) {
  int count = 0;
  while (hurdle && (*hurdle.*test)() && ++count < PLAYER_HILL_ROTATION_SUBLAND_NUM) hurdle = NextInChain(*hurdle);
  return count;
}

}  // namespace

bool Player::IsLandingOnHurdle() const { return landingHurdle && landingHurdle->IsLandable(); }

float Player::GetLandingGradientByHurdle() const { return landingHurdle ? landingHurdle->GetGradient() : 0; }

float Player::GetLandingPosYByHurdle() const { return landingHurdle ? TopOf(*landingHurdle, GetX()) : 0; }

float Player::GetLandingPosYByHurdleWithFrontX() const {
  return landingHurdle ? TopOf(*landingHurdle, GetFrontX()) : 0;
}

void Player::SetLandingHurdle(Ref<Hurdle> hurdle, float posY) {
  Land(posY);
  AttachToHurdle(hurdle);
  if (hurdle->GetHurdleType() == Hurdle::TYPE::RAINBOWLAND) rainbowLanding.Restart(SetLandPosRainbow(posY));
}

void Player::AttachToHurdle(Ref<Hurdle> hurdle) {
  landingHurdle = hurdle;
  nowLandingIndex.reset();
  hurdleBonus.fadeStartTime.reset();
  if (!IsFlyable()) hurdleBonus.value = hurdle->GetAdditionalValue();
}

void Player::RemoveLandingHurdle(bool isImmediatlySpeedRestore) {
  if (!landingHurdle) return;
  if (IsActiveGameEffect(RunnerEffect::RAINBOW_DUST)) RainbowDustEffectOff();
  if (isControllPlayer && landingHurdle->IsIceRoad()) landingHurdle->SetActionStep(Hurdle::kStepIceRoadBreaking);
  landingHurdle = nullptr;
  // Left running, the easing onto a rainbow road would hold a runner that leaves it within half a second on the
  // road's line in mid-air.
  rainbowLanding.Stop();
  if (isImmediatlySpeedRestore) {
    hurdleBonus = {};
  } else if (IsLandingHurdleAdditionalValue()) {
    hurdleBonus.fadeStartTime = StageClock::Get().time;
  }
}

bool Player::StepOntoHurdleAtEdge() {
  const Ref<Hurdle> hurdle = GameObjectManager::Instance()->FindLandableHurdle(GetBackIndexX(), GetY());
  if (!hurdle) return false;
  const float top = hurdle->GetY() + hurdle->GetLandingHeight();
  if (top < GetY() - kMaxStepDown || top > GetY() + kMaxStepUp) return false;
  SetLandingHurdle(hurdle, TopOf(*hurdle, GetX()));
  return true;
}

void Player::CheckOnHurdle() {
  const Hurdle& hurdle = *landingHurdle;
  const float x = GetX();
  if (hurdle.IsInnerPosX(x) || hurdle.IsInnerHeadPosX(x) || hurdle.IsInnerTailPosX(x)) {
    StandOnHurdle(x);
  } else if (hurdle.IsInnerPosX(GetFrontX())) {
    StandOnHurdle(hurdle.GetX());
  } else {
    LeaveHurdleAtFront();
  }
  if (landingHurdle) CheckHurdleSlope();
}

// On a rainbow road, the task that eases the runner onto it has the height.
void Player::StandOnHurdle(float x) {
  if (landingHurdle->GetHurdleType() != Hurdle::TYPE::RAINBOWLAND) SetY(TopOf(*landingHurdle, x));
}

void Player::LeaveHurdleAtFront() {
  const Ref<Hurdle> next = NextInChain(*landingHurdle);
  Last_landingHurdle = landingHurdle;
  if (isControllPlayer && landingHurdle->IsIceRoad()) {
    landingHurdle->SetActionStep(Hurdle::kStepIceRoadBreaking);
    Last_landingHurdle = nullptr;
  } else if (isControllPlayer && landingHurdle->GetHurdleType() == Hurdle::TYPE::BLOCK) {
    landingHurdle->AquireBlockInSideItem();
  }

  if (next && !next->IsBlockCrashAble()) {
    StepOntoLinkedHurdle(next);
  } else if (!next && CanFrontLand()) {
    LandOnFront();
    RemoveLandingHurdle(false);
  } else if (next || !IsFrontInLand()) {
    RemoveLandingHurdle(false);
    WalkOffEdge();
  }
}

void Player::StepOntoLinkedHurdle(Ref<Hurdle> next) {
  AttachToHurdle(next);
  StandOnHurdle(GetX());
  if (isControllPlayer && next->GetHurdleType() == Hurdle::TYPE::BLOCK) {
    next->BlockHitAniToDown();
    next->AquireBlockInSideItem();
  }
}

// As on land, only a long slope starts a slide or a tilt.
void Player::CheckHurdleSlope() {
  if (landingHurdle->GetHurdleType() != Hurdle::TYPE::SUBLAND) {
    isSlide = false;
    Run();
    return;
  }
  const int down = CountChain(landingHurdle, &Hurdle::IsDownHill);
  const int up = CountChain(landingHurdle, &Hurdle::IsUpHill);
  if (down == 0 || down >= PLAYER_HILL_ROTATION_SUBLAND_NUM) {
    isSlide = down != 0;
    Run();
  }
  if (up == 0 || up >= PLAYER_HILL_ROTATION_SUBLAND_NUM) isUpHillAnimationRotatable = up != 0;
}

}  // namespace tambrel
