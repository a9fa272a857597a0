#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Renderer;

// Turns the background grey but for the surroundings of one point.
class GameStageGrayer final : public Component {
  COMPONENT(GameStageGrayer, Component);

 public:
  void RefreshShader();

  bool isGray = false;
  bool isColorReverse = false;
  float curveGrayValue = 0.1f;
  float curveGrayWeight = 0.826f;
  // The local runner's shield unless given.
  Ref<Node> grayObj;
  std::vector<Ref<Renderer>> targetRenderers;
};

}  // namespace tambrel
