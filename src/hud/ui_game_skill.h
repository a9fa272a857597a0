#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

// The skill button.
class UIGameSkill : public Component {
 public:
  // PENDING: HUD
  void ChangeRelayRunSkillBtn(const std::string& /*skillCode*/, float /*gauge*/) {}
};

}  // namespace tambrel
