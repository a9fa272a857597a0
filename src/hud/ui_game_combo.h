#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Shows a monster combo.
class UIGameCombo : public Component {
 public:
  // PENDING: HUD
  void StartDisplay(int /*comboNum*/) {}
  void ComboUIOff() {}
};

}  // namespace tambrel
