#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Advice that follows a result.
class UIGuidePopup : public Component {
  COMPONENT(UIGuidePopup, Component);

 public:
  // PENDING: guides
  void Init() {}
};

}  // namespace tambrel
