#pragma once

#include "hud/results/ui_result_base.h"

namespace tambrel {

// The result of a trial run.
class UIResultExperience : public UIResultBase {
  COMPONENT(UIResultExperience, UIResultBase);

 public:
  // PENDING: trial runs
};

}  // namespace tambrel
