#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// What all result screens share.
class UIResultBase : public Component {
  COMPONENT(UIResultBase, Component);

 public:
  // PENDING: results
  virtual void Open() {}
  virtual void Close() {}
};

}  // namespace tambrel
