#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// The result screen of a boss stage.
class UIResultBoss : public Component {
 public:
  // PENDING: boss stages
  void InitBossFinishAni() {}
};

}  // namespace tambrel
