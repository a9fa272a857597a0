#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// What a ride through the candy world has earned.
class UIGameCandyWorldResult : public Component {
  COMPONENT(UIGameCandyWorldResult, Component);

 public:
  // PENDING: results
  void Init() {}
  void ShowResult() {}
};

}  // namespace tambrel
