#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/world.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {

// One runner on bare land, stepped by the test: there are no objects, no HUD and no main loop.
class LoneRunner : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  // The surface of land on row 0.
  static constexpr float kGround = 3.8f;
  // Where the lead-in ends and a test's own land begins.
  static constexpr float kTrackX = 64;

  // A field of a map's land line, so many times over. Row 0 is flat with "0:1", and "-1" is a tile of gap.
  static std::string Fields(const std::string& field, int count);

  // Leaves the runner running on the lead-in. Beyond `land`, the map goes on flat.
  void Start(const std::string& land = Fields("0:1", 100));
  void Step();
  void Run(float seconds);
  // False when it has not come true within 10 seconds.
  bool RunUntil(const std::function<bool()>& condition);
  bool RunTo(float x);
  bool RunToLanding();

  World world;
  Ref<GamePlay> play;
  Ref<Player> runner;
};

}  // namespace tambrel
