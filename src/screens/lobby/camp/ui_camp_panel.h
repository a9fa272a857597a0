#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The camp, where the player looks after characters, rides, pets and capsules.
class UICampPanel : public Component {
 public:
  // PENDING: camp
  struct ScrollOption {
    float maxScale = 30;
    float addMaxScale = 0;
  };
  ScrollOption CurScrollOption() const { return {}; }
};

}  // namespace tambrel
