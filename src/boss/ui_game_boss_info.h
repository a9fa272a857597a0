#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The first boss's name and gauges.
class UIGameBossInfo : public Component {
 public:
  // PENDING: boss stages
  void Init() {}
};

}  // namespace tambrel
