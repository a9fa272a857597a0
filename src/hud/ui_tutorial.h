#pragma once

#include <string>
#include "engine/scene/component.h"
#include "resources/tables/parsing.h"

namespace tambrel {

// The tutorial that is laid over a run.
class UITutorial : public Component {
  COMPONENT(UITutorial, Component);

 public:
  // PENDING: tutorials
  bool IsTutorialPlaying() const { return false; }
  void StopTutorialTimerProcess() {}
  bool IsTutorialJumpLock() const { return false; }
  void SetTouchingValue(bool) {}
  std::string GetTutorialConditionCode() const { return {}; }
  std::string GetTutorialType() const { return {}; }
  void StartTutorial(const std::string& /*textID*/, const OptionDictionary&) {}
  void SetTutorialJumpLock() {}
  void StopTutorialRainbow() {}
};

}  // namespace tambrel
