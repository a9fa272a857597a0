#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// A row of a list. A recycling list takes the children that have one as its pool.
class UIContentBase : public Component {
  COMPONENT(UIContentBase, Component);
};

}  // namespace tambrel
