#pragma once

#include <string_view>
#include "engine/scene/component.h"

namespace tambrel {

// Shows the seconds that the runner has left in a boss stage.
class UIRideSecGauge : public Component {
 public:
  // PENDING: boss stages
  void SetSpriteRide(std::string_view /*spriteName*/) {}
};

}  // namespace tambrel
