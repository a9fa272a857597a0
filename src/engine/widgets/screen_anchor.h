#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pivot.h"
#include "engine/widgets/ui_root.h"

namespace tambrel {

// Keeps its node at a side or corner of the screen. The parent's origin counts as the screen's centre, so that anchored
// parts travel with a window that slides in. The node is moved only when that point changes.
class ScreenAnchor final : public Component {
  COMPONENT(ScreenAnchor, Component);

 public:
  void Apply();

  void OnEnable() override { Apply(); }
  void Update() override;

  Pivot side = Pivot::Center;
  ScreenArea area = ScreenArea::Frame;
  Vec2 offset;

 private:
  Vec2 Point() const { return PointAt(UiRoot::Area(area), side) + offset; }

  Vec2 appliedPoint;
};

}  // namespace tambrel
