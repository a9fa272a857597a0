#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

// The pause popup.
class UIGamePlayPause : public Component {
 public:
  // PENDING: HUD
  bool IsContinueBtnClickable() const { return false; }
  void StartContinue() {}
  void GuidePauseOpen(const std::string& /*guideId*/, Ref<Node> /*guideObject*/) {}
};

}  // namespace tambrel
