#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

class UIGamePlayCommon;

// The root of the run's HUD.
class UIGamePlayBase : public Component {
 public:
  // PENDING: HUD
  static Ref<UIGamePlayBase> Instance() { return InstanceSlot<UIGamePlayBase>(); }
  Ref<UIGamePlayCommon> uiCommon;
};

}  // namespace tambrel
