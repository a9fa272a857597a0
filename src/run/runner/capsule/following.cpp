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
constexpr float TOTAL_MOVE_SEC = 0.65f;
// A move to a new height starts this far in, so that each frame covers 0.12 / 0.65 of the way.
constexpr float kMoveLeadSec = 0.12f;
// Four radians a second, in degrees.
constexpr float kWaveSpeed = 229.18312f;
constexpr float kWaveHeight = 0.15f;

}  // namespace

void Capsule::ResetPlace() {
  // FollowHeight writes the height from nowY even when no move is running, so nowY has to start at
  // the present height.
  nowY = GetY();
  offset = {GamePlay::IsChampionshipMulti() ? kBehindOnStartLine : kBehind, GamePlay::IsChampionShip() ? 6.5f : 3.5f};
}

void Capsule::Refresh() {
  if (!owner) return;
  // X goes first, because FollowHeight looks up the ground below the new X.
  SetX(owner->GetX() + offset.x);
  if (charAni) charAni->RefreshEffectFollowingBone(0);
  if (owner->GetControllPlayer()) FollowHeight();
  RenderPos();
}

void Capsule::SetTargetY(float targetY) {
  // The move starts from the height shown now, bobbing included, and replaces a move still under
  // way.
  heightMove = {.from = GetY(), .to = targetY, .startTime = StageClock::Get().time - kMoveLeadSec};
}

void Capsule::FollowHeight() {
  const float now = StageClock::Get().time;
  const float aboveGround = MapDataManager::Instance()->GetLandingPosY(GetX()) + kAboveGround;
  // Over ground so low that the sum is not above 0, the ground sets no target.
  if (aboveGround > 0 && aboveGround != GetY()) SetTargetY(aboveGround);
  // The higher of the two targets wins, since this one replaces the first when the ground's is
  // lower.
  if (const float besideOwner = owner->GetY() + offset.y; aboveGround < besideOwner) SetTargetY(besideOwner);
  if (now <= heightMove.startTime + TOTAL_MOVE_SEC) {
    // A target set this frame gives 0.12 / 0.65, about 0.18: from 2 towards 4.3, nowY becomes
    // about 2.42. Targets set anew each frame therefore make an easing approach. With no new
    // target, the last move runs on to its end.
    const float rate = std::clamp((now - heightMove.startTime) / TOTAL_MOVE_SEC, 0.0f, 1.0f);
    nowY = std::lerp(heightMove.from, heightMove.to, rate);
  }
  // The bobbing is added to the written height and not to nowY, or it would pile up.
  SetY(nowY + MathDatas::Sin(now * kWaveSpeed) * kWaveHeight);
}

void Capsule::StartChampMultiEffect() { StartTask(ChampMultiSlideProcess()); }

Task Capsule::ChampMultiSlideProcess() {
  movingXTimeObject.StartTime(1.5f, kBehind - kBehindOnStartLine, kBehindOnStartLine);
  while (!movingXTimeObject.IsEndTime()) {
    offset.x = movingXTimeObject.GetEaseInOutValue(1);
    co_await NextFrame();
  }
  // Sets the exact resting offset, whatever value the last eased step gave.
  offset.x = kBehind;
  HideEnergy();
}

}  // namespace tambrel
