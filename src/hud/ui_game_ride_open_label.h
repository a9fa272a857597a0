#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Says how to get a ride that the player does not own.
class UIGameRideOpenLabel : public Component {
  COMPONENT(UIGameRideOpenLabel, Component);

 public:
  // PENDING: HUD gauges
  void Init() {}
  void Refresh() {}
};

}  // namespace tambrel
