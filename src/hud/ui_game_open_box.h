#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Opens the box that a boss leaves.
class UIGameOpenBox : public Component {
  COMPONENT(UIGameOpenBox, Component);

 public:
  // PENDING: boss stages
};

}  // namespace tambrel
