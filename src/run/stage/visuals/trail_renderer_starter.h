#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Makes the trail on its node begin where the node is first shown.
class TrailRendererStarter final : public Component {
  COMPONENT(TrailRendererStarter, Component);

 public:
  void OnStart() override;
};

}  // namespace tambrel
