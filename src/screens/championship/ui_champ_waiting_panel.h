#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// A race's waiting room.
class UIChampWaitingPanel : public Component {
 public:
  // PENDING: multiplayer rooms
  void GoBack() {}
};

}  // namespace tambrel
