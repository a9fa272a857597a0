// How a capsule keeps up with its runner.

#include <algorithm>
#include <cmath>

#include "core/app/math_datas.h"
#include "run/runner/capsule.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kBehind = -6.5f;
constexpr float kBehindOnStartLine = -3;
constexpr float kAboveGround = 4.3f;
// The share of the way to its height that each frame covers: 0.12 s of a move of 0.65 s.
constexpr float kApproachRate = 0.12f / 0.65f;
// Four radians a second, in degrees.
constexpr float kWaveSpeed = 229.18312f;
constexpr float kWaveHeight = 0.15f;

}  // namespace

void Capsule::ResetPlace() {
  nowY = GetY();
  offset = {GamePlay::IsChampionshipMulti() ? kBehindOnStartLine : kBehind, GamePlay::IsChampionShip() ? 6.5f : 3.5f};
}

void Capsule::Refresh() {
  if (!owner) return;
  SetX(owner->GetX() + offset.x);
  if (charAni) charAni->RefreshEffectFollowingBone(0);
  if (owner->GetControllPlayer()) FollowHeight();
  RenderPos();
}

void Capsule::FollowHeight() {
  const float aboveGround = MapDataManager::Instance()->GetLandingPosY(GetX()) + kAboveGround;
  const float target = std::max(aboveGround, owner->GetY() + offset.y);
  // It stays where it is while ground and runner are both far below the stage.
  const bool hasTarget = aboveGround > 0 || target > aboveGround;
  if (hasTarget) nowY = std::lerp(GetY(), target, kApproachRate);
  SetY(nowY + MathDatas::Sin(StageClock::Get().time * kWaveSpeed) * kWaveHeight);
}

void Capsule::StartChampMultiEffect() { StartTask(ChampMultiSlideProcess()); }

Task Capsule::ChampMultiSlideProcess() {
  movingXTimeObject.StartTime(1.5f, kBehind - kBehindOnStartLine, kBehindOnStartLine);
  while (!movingXTimeObject.IsEndTime()) {
    offset.x = movingXTimeObject.GetEaseInOutValue(1);
    co_await NextFrame();
  }
  offset.x = kBehind;
  HideEnergy();
}

}  // namespace tambrel
