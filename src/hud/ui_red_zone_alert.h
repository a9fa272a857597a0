#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Warns that the red zone has come.
class UIRedZoneAlert : public Component {
 public:
  // PENDING: HUD
  void StartRedZoneAlert() {}
};

}  // namespace tambrel
