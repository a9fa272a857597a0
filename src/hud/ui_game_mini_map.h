#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

// Shows how far through the stage the runners are.
class UIGameMiniMap : public Component {
  COMPONENT(UIGameMiniMap, Component);

 public:
  // PENDING: HUD
  void SetStop(bool) {}
  void SetFace(int /*index*/, const std::string& /*charCode*/) {}
  void AddCandyWorldTime(float /*sec*/) {}
  void Init() {}
  void StartNormal() {}
  void RefreshPos(int /*index*/, float /*rate*/) {}
  void RefreshMultiPos(int /*index*/, float /*rate*/) {}
  void SetIconPos(int /*index*/, float /*value*/) {}
  void StartCandyWorld(float /*seconds*/) {}
  void EndCandyWorld() {}
  void StartCalculate(int /*startIndex*/, int /*endIndex*/) {}
};

}  // namespace tambrel
