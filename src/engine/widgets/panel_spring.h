#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Carries its node to a place, ever more slowly, on the real-time clock. The clip of a panel on the node stays still.
class PanelSpring final : public Component {
  COMPONENT(PanelSpring, Component);

 public:
  static constexpr float kDefaultStrength = 8;

  // The node's spring, added if it has none.
  static PanelSpring& Of(Node& node);

  // A strength of s covers about two thirds of the way in 1/s seconds.
  void Begin(Vec2 localPosition, float withStrength = kDefaultStrength);
  void Stop() { moving = false; }
  bool IsMoving() const { return moving; }
  Vec2 Target() const { return target; }

  void Update() override;

 private:
  Vec2 target;
  float strength = kDefaultStrength;
  bool moving = false;
};

}  // namespace tambrel
