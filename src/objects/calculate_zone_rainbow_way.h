#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Player;

// The rainbow that is laid under the runner between two stages.
class CalculateZoneRainbowWay : public Component {
 public:
  // PENDING: calculate zone
  void Init() {}
  void SetLeftSide(int /*index*/) {}
  void SetRightSide(int /*index*/) {}
  void RefreshWay(Player&) {}
};

}  // namespace tambrel
