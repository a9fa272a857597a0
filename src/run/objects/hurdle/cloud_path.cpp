// The way that a cloud takes: from point to point, or in a straight drift.

#include <algorithm>

#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/element_options.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Reads a cloud's path from its options and works out where the cloud is on it. The path is a
// chain of timed legs: StartLeg sets one up, FollowPath reads a position from it, and a finished
// leg leads through SetNextLauncherMoving to the next or to EndPath. A cloud with a drift speed
// uses a single leg for its height alone, while its X comes from the shared motion of moving
// objects.
constexpr int kMostPoints = 100;
constexpr float kDefaultLegSec = 2;
constexpr float kDefaultSide = 40;
// How long a cloud lasts on an endless path, and at the end of any other.
constexpr float kEndlessSec = 10;
constexpr float kRestSec = 6;

}  // namespace

// Points are tile offsets from the cloud's starting place, numbered from 0, and reading stops at
// the first gap: with 0, 1 and 3 given, the path has two points. With none, the cloud goes round a
// square of side 40. An unknown MT means a path taken once.
void Hurdle::ReadCloudPath() {
  using enum MOVING_TYPE;
  const std::string_view moving = GetOptionValueNotNull("MT");
  path.movingType = moving == "P" ? PINGPONG : moving == "L" ? LOOP : moving == "J" ? JUMP : ONCE;

  const Vec2 origin = GetPosVec();
  const auto pointAt = [&](const std::string& n) {
    return origin + Vec2(FloatOption(options, "TX_" + n, 0), FloatOption(options, "TY_" + n, 0)) * kTileSize;
  };
  path.driftSpeed = optionDx;
  path.driftTarget = pointAt("1");
  for (int i = 0; i < kMostPoints; ++i) {
    const std::string n = std::to_string(i);
    if (!options.contains("TX_" + n) || !options.contains("TY_" + n)) break;
    path.points.push_back({pointAt(n), FloatOption(options, "TS_" + n, kDefaultLegSec)});
  }
  if (!path.points.empty()) return;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    path.points.push_back({origin + corner * kDefaultSide, kDefaultLegSec});
  }
}

bool Hurdle::IsPathEndless() const {
  return path.movingType == MOVING_TYPE::PINGPONG || path.movingType == MOVING_TYPE::LOOP;
}

void Hurdle::StartLauncherMoving() {
  // Tested before isStarted is set, so starting an endless path again does not lengthen its life.
  if (IsPathEndless() && !path.isStarted) cloud.lastTimer.StartTime(kEndlessSec, 1);
  path.isStarted = true;
  path.isEnded = false;
  if (path.driftSpeed > 0) {
    isMovingObject = true;
    SetMoveDx(path.driftSpeed);
    const float runnerSpeed = GamePlay::Instance()->LocalRunner().GetNowSpeed();
    // A runner that stands still would give the leg no end, and the cloud no height.
    const float seconds = (path.driftTarget.x - GetX()) / (runnerSpeed > 0 ? runnerSpeed : path.driftSpeed);
    path.leg = {GetPosVec(), path.driftTarget, seconds, StageClock::Get().time + seconds};
  } else {
    path.index = 0;
    StartLeg();
  }
}

// path.index is the point that the next leg starts from. With three points, a ping-pong path
// starts its legs at 0, 1, 2, 1 and 0. The turn must come before StartLeg, since a reversed leg
// from point 0 would look up point -1.
void Hurdle::SetNextLauncherMoving() {
  const int last = static_cast<int>(path.points.size()) - 1;
  if (path.movingType == MOVING_TYPE::LOOP) {
    path.index = path.index < last ? path.index + 1 : 0;
  } else {
    path.index = std::clamp(path.index + (path.isReversed ? -1 : 1), 0, last);
    const bool isAtEnd = path.index == (path.isReversed ? 0 : last);
    if (isAtEnd && path.movingType != MOVING_TYPE::PINGPONG) return EndPath();
    if (isAtEnd) path.isReversed = !path.isReversed;
  }
  StartLeg();
}

void Hurdle::StartLeg() {
  if (path.points.size() < 2) return EndPath();
  const auto count = static_cast<int>(path.points.size());
  const CloudPath::Point& from = path.points.at(path.index);
  const CloudPath::Point& to = path.points.at(path.isReversed ? path.index - 1 : (path.index + 1) % count);
  // A point's seconds are the time of the leg that leads to it going forward, so the way back over
  // the same leg takes equally long.
  const float seconds = path.isReversed ? from.seconds : to.seconds;
  path.leg = {from.at, to.at, seconds, StageClock::Get().time + seconds};
}

void Hurdle::EndPath() {
  path.isEnded = true;
  isMovingObject = false;
  cloud.lastTimer.StartTime(kRestSec, 1);
  StopCloudSound();
}

// Interpolates by the time left: with 0.5 of 2 seconds to go, a quarter of the way remains. Empty
// once the time has passed, and a leg of no length in time gives its target without dividing by 0.
std::optional<Vec2> Hurdle::CloudPath::Leg::Position() const {
  const float left = endTime - StageClock::Get().time;
  if (left < 0) return std::nullopt;
  return totalSec > 0 ? Lerp(to, from, left / totalSec) : to;
}

void Hurdle::FollowPath() {
  const auto position = path.leg.Position();
  // The cloud keeps its old position for this frame; the new leg is timed from now.
  if (!position) return SetNextLauncherMoving();
  SetX(position->x);
  SetY(position->y);
}

void Hurdle::Drift() {
  if (GetX() > path.driftTarget.x) EndPath();
  // If the leg runs out before the cloud has passed its target, the height stays as last set.
  if (const auto position = path.leg.Position()) SetY(position->y);
}

}  // namespace tambrel
