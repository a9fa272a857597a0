#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Skeleton;

// Fades an upturned skeleton away below its own node, as a reflection in a floor.
class SkeletonReflector final : public Component {
  COMPONENT(SkeletonReflector, Component);

 public:
  void Update() override;

  Ref<Skeleton> skelAni;
  // It is whole from this far above the node, and gone from this far. In world units.
  float top = 0;
  float bottom = 0;
  Color color;
};

}  // namespace tambrel
