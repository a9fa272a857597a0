#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Shown while the members of a race get ready.
class UIGameWaitingInfo : public Component {
  COMPONENT(UIGameWaitingInfo, Component);

 public:
  // PENDING: races
  void Init() {}
};

}  // namespace tambrel
