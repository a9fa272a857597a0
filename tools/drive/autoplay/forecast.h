#pragma once

#include <vector>

#include "drive/autoplay/outlook.h"
#include "run/stage/stage_constants.h"

namespace tambrel {

// A runner as a forecast carries it along.
struct Figure {
  float x = 0;
  float y = 0;
  float dy = 0;
  // What slopes and belts make of its speed.
  float pace = 1;
  bool isAir = false;
  bool hasSecondLeap = true;
  // Where its fall began.
  float peakY = 0;

  // Prizes, less hits.
  float gain = 0;
  bool isHurt = false;
  // It has fallen, or run into a wall.
  bool isLost = false;
};

// What a ride changes.
struct LeapPowers {
  float first = PLAYER_JUMP_POWER;
  float second = PLAYER_JUMP_2ND_POWER;
  float bounce = PLAYER_MONSTER_JUMP_POWER;
};

// A rough and slightly wary copy of the runner's motion, cheap enough to try every way of tapping.
class Forecast {
 public:
  // A tap can come only on a beat. That is about as exactly as a player can time one.
  static constexpr float kBeatSec = 1.0f / 15;

  explicit Forecast(const Outlook& outlook, LeapPowers powers = {}) : outlook(outlook), powers(powers) {}

  // Until the next call, only what a runner between these places can meet in one beat is looked at.
  void Focus(float fromX, float toX);
  static bool CanTap(const Figure& figure) { return !figure.isAir || figure.hasSecondLeap; }
  Figure AfterBeat(Figure figure, bool taps) const;

 private:
  using Thing = Outlook::Thing;

  void Step(Figure& figure) const;
  void Support(Figure& figure, const Figure& last) const;
  void Meet(Figure& figure, const Figure& last, const Thing& thing) const;
  bool IsUnderMace(const Figure& figure, const Thing& mace) const;

  const Outlook& outlook;
  LeapPowers powers;
  std::vector<Thing> floors;
  std::vector<Thing> others;
};

}  // namespace tambrel
