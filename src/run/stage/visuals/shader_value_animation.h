#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

// Runs one shader value of the renderer on its node round and round.
class ShaderValueAnimation final : public Component {
  COMPONENT(ShaderValueAnimation, Component);

 public:
  void OnCreate() override;
  void Update() override;

  // Change a second.
  float speed = -0.5f;
  float limit = -1;
  // Past the limit it starts again from `startValue`, instead of wrapping.
  bool useStartValue = false;
  float startValue = -1;
  std::string targetShaderProperty = "_time";
  // Writes to the renderer's material, if it has one, for all that share it.
  bool isShareMaterial = true;

 private:
  void Advance();

  float value = 0;
};

}  // namespace tambrel
