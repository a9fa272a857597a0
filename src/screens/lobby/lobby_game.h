#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// The little run behind the lobby.
class LobbyGame : public Component {
 public:
  // PENDING: lobby background run
  static Ref<LobbyGame> Instance() { return InstanceSlot<LobbyGame>(); }
  void RefreshCameraSizeRateFromUI() {}
};

}  // namespace tambrel
