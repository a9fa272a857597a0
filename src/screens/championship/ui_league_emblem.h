#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;

// A league's emblem, with the numeral of the league within its step.
class UILeagueEmblem final : public Component {
  COMPONENT(UILeagueEmblem, Component);

 public:
  void Show(int league);

 private:
  // All show the same sprite: the emblem and its glow, or its two halves.
  std::vector<Ref<Image>> sprIcons;
  Ref<Label> lblNumber;
  // The numeral's y on the emblem of each step, from the first.
  std::vector<float> numberHeights;
};

}  // namespace tambrel
