#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "hud/hud_parts.h"
#include "stage/stage_clock.h"
#include "support/run_fixture.h"

namespace tambrel {

// A run on flat land, just past its start line, with the HUD shown.
class HudTest : public RunTest {
 protected:
  void SetUp() override {
    Start({.course = "0 |========================================|"});
    driver->Until("btnPause");
  }

  static UIGamePlayCommon& Hud() { return *CommonHud(); }
  static Vec3 RunnerPlace() { return Runner().GetNode().WorldPosition(); }
};

}  // namespace tambrel
