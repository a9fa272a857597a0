#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Image;

// A costume's rarity as a centred row of stars.
class UICostumeRarity final : public Component {
  COMPONENT(UICostumeRarity, Component);

 public:
  // As many stars as the rarity; none for 0.
  void Reposition(int rarity);
  // The rarity of the costume's row, or none for a costume without one.
  void Reposition(std::string_view costumeID);

  std::vector<Ref<Image>> sprStars;
  // Between two shown stars.
  float space = 0;
};

}  // namespace tambrel
