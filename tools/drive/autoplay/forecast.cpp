/*
 * Carries a Figure through the boxes and ground of an Outlook, one beat at a time, and keeps
 * account of what the way was worth. Focus sorts the things within reach into floors and others,
 * and AfterBeat reads just those lists, so it needs a Focus that covers the figure's place. A beat
 * is an optional tap and two steps; each step moves the figure, lets Support settle what it stands
 * on, and then lets Meet charge or reward it. Figures go by value, so one figure can be tried both
 * with a tap and without.
 */
#include "drive/autoplay/forecast.h"

#include <cmath>

#include "engine/base/math.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

using enum Outlook::Thing::Kind;

// 1/30 s. AfterBeat takes two steps, so the two must change together.
constexpr float kStepSec = Forecast::kBeatSec / 2;

// The runner's box, from its feet. Only monsters and solids meet its legs.
constexpr float kBack = -1;
constexpr float kFront = 1.5f;
constexpr float kKnees = 1.15f;
constexpr float kHead = 5.14f;
// Kept from whatever hurts, and from the edge of whatever must be hit.
constexpr float kMargin = 0.7f;
// The most that a slope rises or falls in one step, or under the body.
constexpr float kSlopeStep = 1.9f;
constexpr float kIceBreakingFall = 4.5f;
constexpr float kLostBelowY = -2;
// The furthest that a runner reaches in one beat.
constexpr float kBeatReach = 9;
// Each step closes (1/30) / 0.8 = 1/24 of the gap between the present pace and the one aimed at.
constexpr float kPaceSec = 0.8f;

// A tap costs just enough to settle a tie in favour of fewer taps; a hit outweighs twenty stomps.
constexpr float kTapCost = 1;
constexpr float kStompWorth = 250;
constexpr float kHitCost = 5000;

void Throw(Figure& figure, float power) {
  figure.dy = power;
  figure.isAir = figure.hasSecondLeap = true;
}

// Charged in every step that touches the thing, so a long overlap costs more than a brush.
void Hurt(Figure& figure) {
  figure.isHurt = true;
  figure.gain -= kHitCost;
}

}  // namespace

void Forecast::Focus(float fromX, float toX) {
  floors.clear();
  others.clear();
  for (const Thing& thing : outlook.things) {
    // A drifting thing is shifted as seen from `fromX` alone, so it gets a wider reach. From 100
    // to 110, a still thing counts between 97 and 119, a drifting one up to 138.
    const float reach = thing.drift == 0 ? kBeatReach : 2 * kBeatReach + toX - fromX;
    const float shift = thing.ShiftAt(fromX);
    if (thing.left + shift > toX + reach || thing.right + shift < fromX - reach / 3) continue;
    const bool isFloor = thing.kind == Platform || thing.kind == Ice;
    // A solid goes into both lists: Support lets it bear the runner, and Meet makes its side hurt.
    if (isFloor || thing.kind == Solid) floors.push_back(thing);
    if (!isFloor) others.push_back(thing);
  }
}

Figure Forecast::AfterBeat(Figure figure, bool taps) const {
  if (taps) {
    // Read before Throw, which sets both flags. The caller checks CanTap; here a third leap would
    // go through.
    const bool isSecond = figure.isAir;
    Throw(figure, isSecond ? powers.second : powers.first);
    figure.hasSecondLeap = !isSecond;
    figure.gain -= kTapCost;
  }
  Step(figure);
  Step(figure);
  return figure;
}

void Forecast::Step(Figure& figure) const {
  const Figure last = figure;
  figure.x += outlook.speed * figure.pace * kStepSec;
  if (figure.isAir) {
    // Height before speed: the formula wants the speed at the start of the step, and is then exact
    // under constant gravity.
    figure.y += (figure.dy - GRAVITY * kStepSec / 2) * kStepSec;
    figure.dy -= GRAVITY * kStepSec;
  }
  if (figure.dy >= 0) figure.peakY = figure.y;
  Support(figure, last);
  for (const Thing& thing : others) Meet(figure, last, thing);
}

void Forecast::Support(Figure& figure, const Figure& last) const {
  const float ground = outlook.GroundAt(figure.x);
  // Looks 2.2 ahead of the feet. With flat ground at 0 and a ledge of 4 ahead, the wall is 2.1:
  // feet at 1 are lost, feet at 3 get over.
  const float wall = outlook.GroundAt(figure.x + kFront + kMargin) - kSlopeStep;
  if (figure.y < kLostBelowY || (wall > ground && wall > figure.y)) figure.isLost = true;

  float floor = ground;
  float beltPace = 1;
  for (const Thing& thing : floors) {
    if (figure.x < thing.left || figure.x > thing.right) continue;
    const float top = thing.top + thing.gradient * (figure.x - thing.left);
    // The highest floor wins. In the air, the feet must have been at or above the top one step
    // ago, so a leap passes up through a platform; on foot, a rise of 1.9 is still climbed.
    if (top < floor || top > last.y + (last.isAir ? 0 : kSlopeStep)) continue;
    if (thing.kind == Ice && figure.peakY - top > kIceBreakingFall) continue;
    floor = top;
    beltPace = thing.value;
  }

  // A rising figure never lands, or a leap would end in its first step. One on foot is drawn down
  // by up to 1.9, which keeps it on a falling slope.
  const bool stands = figure.isAir ? figure.dy < 0 && figure.y <= floor : figure.y - floor < kSlopeStep;
  float pace = 1;
  if (stands) {
    if (!last.isAir && floor > last.y + 0.05f) pace = PLAYER_UPHILL_SPEED_RATE;
    if (!last.isAir && floor < last.y - 0.05f) pace = PLAYER_DOWNHILL_SPEED_RATE;
    // A belt sets the pace at once; slopes, and the return to 1, come in gradually below.
    if (beltPace != 1) figure.pace = pace = beltPace;
    figure.y = floor;
    figure.dy = 0;
    figure.hasSecondLeap = true;
  }
  figure.isAir = !stands;
  figure.pace += (pace - figure.pace) * kStepSec / kPaceSec;
}

void Forecast::Meet(Figure& figure, const Figure& last, const Thing& thing) const {
  if (thing.kind == Prize) {
    // Counts in the one step that crosses the left edge, so a prize is not paid twice.
    const bool passes = last.x < thing.left && thing.left <= figure.x;
    if (passes && figure.y + kKnees < thing.top && figure.y + kHead > thing.bottom) figure.gain += thing.value;
    return;
  }

  // How far the runner is inside the box, sideways.
  const float shift = thing.ShiftAt(figure.x);
  const float depth = std::fmin(figure.x + kFront - thing.left - shift, thing.right + shift - figure.x - kBack);
  if (depth < -kMargin || figure.y > thing.top + kMargin || figure.y + kHead < thing.bottom - kMargin) return;
  // Feet up to 1 below the top still count as above, since a step may carry them past it.
  const bool isFromAbove = last.y > thing.top - 1;
  const bool comesDownOnIt = isFromAbove && figure.dy < 0 && figure.y <= thing.top && depth > kMargin;

  switch (thing.kind) {
    case Danger:
      if (figure.y + kKnees < thing.top + kMargin) Hurt(figure);
      break;
    case Mace:
      if (IsUnderMace(figure, thing)) Hurt(figure);
      break;
    case Solid:
      if (!isFromAbove) Hurt(figure);
      break;
    case Foe:
      if (!isFromAbove) Hurt(figure);
      if (!comesDownOnIt) break;
      figure.y = thing.top;
      figure.gain += kStompWorth;
      Throw(figure, powers.bounce);
      break;
    case Drum:
      if (comesDownOnIt) Throw(figure, thing.value);
      break;
    case Springboard:
      if (last.x < thing.right && figure.x >= thing.right && figure.y + kKnees < thing.top) Throw(figure, thing.value);
      break;
    default: break;
  }
}

// The ball starts at the bottom when the mace is placed, and circles clockwise.
bool Forecast::IsUnderMace(const Figure& figure, const Thing& mace) const {
  constexpr float kTurnSec = 2.4f;
  constexpr float kArm = 7;
  // With room for the doubt about its timing.
  constexpr float kBallRange = 1.5f + 2 * kMargin;
  const float hubX = (mace.left + mace.right) / 2;
  // Time is taken from distance: the age is 0 where the runner stands as the mace comes into the
  // drawn stretch.
  const float age = (figure.x - hubX + MAP_PREDRAW_NORMAL * MapDataManager::TILE_SIZE) / outlook.speed;
  const float angle = 2 * kPi * age / kTurnSec;
  const float x = hubX - kArm * std::sin(angle) - figure.x;
  const float y = (mace.bottom + mace.top) / 2 - kArm * std::cos(angle) - figure.y;
  return x > kBack - kBallRange && x < kFront + kBallRange && y > kKnees - kBallRange && y < kHead + kBallRange;
}

}  // namespace tambrel
