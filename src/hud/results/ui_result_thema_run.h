#pragma once

#include "hud/results/ui_result_base.h"

namespace tambrel {

// The result of a thema run.
class UIResultThemaRun : public UIResultBase {
  COMPONENT(UIResultThemaRun, UIResultBase);

 public:
  // PENDING: thema runs
};

}  // namespace tambrel
