#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/stage_clock.h"
#include "support/run_fixture.h"

namespace tambrel {

// How the shown renderers of one part of the HUD stand to those of the rest.
struct HudOrder {
  bool isOnTop = false;  // Every one of the part is drawn after all the others.
  int raised = 0;        // Of the others, those lifted into a sorting order of their own.
};

inline HudOrder OrderOf(const Node& part) {
  std::optional<DrawOrder> partFirst, restLast;
  HudOrder result;
  for (const Ref<Renderer>& renderer : UIGamePlayBase::Instance()->GetNode().GetComponentsInChildren<Renderer>()) {
    if (!renderer->WorldBounds()) continue;
    const DrawOrder order = renderer->Order();
    if (renderer->GetNode().IsWithin(part)) {
      partFirst = std::min(partFirst.value_or(order), order);
    } else {
      restLast = std::max(restLast.value_or(order), order);
      result.raised += order.sortingOrder > 0;
    }
  }
  result.isOnTop = partFirst && restLast && *restLast < *partFirst;
  return result;
}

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
