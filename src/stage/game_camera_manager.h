#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// The run's cameras.
class GameCameraManager : public Component {
 public:
  // PENDING: stage camera
  static Ref<GameCameraManager> Instance() { return InstanceSlot<GameCameraManager>(); }
  void RefreshCameraSizeRateFromUI() {}
  Vec3 GetViewPoint(Vec3) const { return {}; }
};

}  // namespace tambrel
