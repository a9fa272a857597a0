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
  // How far the node follows its side into the width that a window has beyond 16:9: 1 to the edge, 0.5 halfway, so
  // that what stands between two sides shares that width with the margins at the edges.
  float reach = 1;

 private:
  Vec2 Point() const;

  Vec2 appliedPoint;
};

}  // namespace tambrel
