#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tambrel {

// Tints the foreground of the slider on its node by the slider's value. The foreground keeps its alpha.
class SliderColors final : public Component {
  COMPONENT(SliderColors, Component);

 public:
  void LateUpdate() override;

  // Spread evenly from 0 to 1, and blended in between.
  std::vector<Color> colors;
};

}  // namespace tambrel
