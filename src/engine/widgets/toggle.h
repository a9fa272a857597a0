#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer_target.h"

namespace tambrel {

// A switch that flips when its node's collider is clicked.
class Toggle final : public Component, public PointerTarget {
  COMPONENT(Toggle, Component);

 public:
  bool IsOn() const { return on; }
  void SetOn(bool value);

  void OnEnable() override { Refresh(); }
  void OnClick(const Touch&) override { SetOn(!on); }

  // Shown while it is on.
  Ref<Node> checkmark;
  Callback<bool> onChange;

 private:
  void Refresh();

  bool on = false;
};

}  // namespace tambrel
