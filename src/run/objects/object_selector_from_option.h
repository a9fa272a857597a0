#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

// Shows one of two looks by the performance level, each time it is enabled.
class ObjectSelectorFromOption final : public Component {
  COMPONENT(ObjectSelectorFromOption, Component);

 public:
  void OnEnable() override;

  // The plain look, then the detailed one.
  std::vector<Ref<Node>> objs;
};

}  // namespace tambrel
