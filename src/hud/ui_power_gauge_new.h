#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Shows the runner's lives.
class UIPowerGaugeNew : public Component {
 public:
  // PENDING: HUD
  void SetShiledUIEffect() {}
};

}  // namespace tambrel
