#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pivot.h"
#include "engine/widgets/ui_root.h"

namespace tambrel {

// Where a toast shows while this node is active, for a screen or popup that has something to read at the usual
// place. The toast's centre sits at the offset from a point of the bottom edge (Bottom, BottomLeft or BottomRight),
// and its text wraps at the width. Of several that are active, the one enabled last counts.
class ToastPlace final : public Component {
  COMPONENT(ToastPlace, Component);

 public:
  // Nothing while no screen has said where its toasts go.
  static const ToastPlace* Current();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  Pivot side = Pivot::Bottom;
  ScreenArea area = ScreenArea::Frame;
  Vec2 offset{0, 136};
  float width = 920;
};

}  // namespace tambrel
