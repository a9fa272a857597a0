#pragma once

#include <string>
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// The stage's backgrounds and their camera.
class GameBackgroundManager : public Component {
 public:
  // PENDING: stage backgrounds
  static Ref<GameBackgroundManager> Instance() { return InstanceSlot<GameBackgroundManager>(); }
  void Init(bool /*isInGame*/, const std::string& /*mapName*/) {}
  void Refresh(bool /*isInGame*/, float /*cameraPosX*/, float /*cameraPosY*/, float /*scale*/) {}
  void SetBgBikeFade(bool /*isFade*/, float /*sec*/) {}
  void SetColorNormal(float /*sec*/) {}
  Vec3 GetCameraPos() const { return {}; }
  void SetBgEffectWarp() {}
  void SetBgEffectNormal(float /*sec*/) {}
};

}  // namespace tambrel
