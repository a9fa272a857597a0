#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

class GameRedZone;

// The run's cameras.
class GameCameraManager : public Component {
 public:
  // PENDING: stage camera
  static Ref<GameCameraManager> Instance() { return InstanceSlot<GameCameraManager>(); }
  void RefreshCameraSizeRateFromUI() {}
  Vec3 GetViewPoint(Vec3) const { return {}; }
  static constexpr int EFFECT_ALLKILL = 0;
  void Init() {}
  void Refresh(Vec3 /*targetPos*/, bool /*isAirMoving*/, bool /*isFalling*/, float /*scrollDamage*/) {}
  float GetX() const { return 0; }
  float GetY() const { return 0; }
  void SetLimitRangeLock(bool) {}
  void SetFixPosY(bool, float /*dy*/) {}
  void SetGlobalCameraZoom(float) {}
  void SetCameraSize(float /*size*/, float /*totalSec*/) {}
  void SetCameraTechOffset(float /*x*/, float /*y*/, float /*totalSec*/) {}
  float GetCameraTechOffsetX() const { return 0; }
  void SetSomeTarget(Ref<Node>, float /*offsetX*/, float /*offsetY*/, float /*cameraSize*/, float /*totalSec*/) {}
  void RemoveSomeTarget(float /*totalSec*/) {}
  void SetCameraRedZone(int /*redzoneStep*/, float /*totalSec*/) {}
  Vec3 GetRedZoneOffset() const { return {}; }
  float GetRedZoneDistanceRate() const { return 0; }
  void StartEffect(int /*effectIndex*/, float /*durationSec*/) {}
  float GetCameraSize() const { return 15; }
  float GetCameraSizeRate() const { return 1; }
  float GetCameraTotalOffSetX() const { return 0; }
  void SetCameraSizeToLast(float /*totalSec*/) {}
  void ShakeCamera(float /*powX*/, float /*powY*/, float /*duration*/, float /*waveHz*/) {}
  void ShowDieEffect() {}
  void HideDieEffect() {}
  bool IsRedZoneActivated() const { return false; }
  Ref<GameRedZone> redZone;
};

}  // namespace tambrel
