#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

// Shows how far through the stage the runners are.
class UIGameMiniMap : public Component {
 public:
  // PENDING: HUD
  void SetStop(bool) {}
  void SetFace(int /*index*/, const std::string& /*charCode*/) {}
  void AddCandyWorldTime(float /*sec*/) {}
};

}  // namespace tambrel
