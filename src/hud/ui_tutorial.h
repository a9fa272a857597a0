#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

// The tutorial that is laid over a run.
class UITutorial : public Component {
 public:
  // PENDING: tutorials
  bool IsTutorialPlaying() const { return false; }
  std::string GetConditionCode() const { return {}; }
  void StopTutorialTimerProcess() {}
};

}  // namespace tambrel
