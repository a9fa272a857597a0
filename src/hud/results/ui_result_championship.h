#pragma once

#include "hud/results/ui_result_base.h"

namespace tambrel {

// The result of a championship run.
class UIResultChampionship : public UIResultBase {
  COMPONENT(UIResultChampionship, UIResultBase);

 public:
  // PENDING: results
};

}  // namespace tambrel
