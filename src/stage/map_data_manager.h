#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// The stage's land and elements, by column.
class MapDataManager : public Component {
 public:
  // PENDING: map model
  static Ref<MapDataManager> Instance() { return InstanceSlot<MapDataManager>(); }
  void LoadMapData() {}
  void SetThemeEmptyGameLandData() {}
  void RefreshGameOption(int /*indexX*/) {}
  void SetNowSpeed(float /*speed*/) {}
  int GetMapEndIndexX() const { return 0; }
  float GetLandingPosY(float /*posX*/) const { return 0; }
  float GetGradient(int /*indexX*/) const { return 0; }
  float GetDistanceRate(int /*nowIndexX*/) const { return 0; }
};

}  // namespace tambrel
