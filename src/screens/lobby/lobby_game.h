#pragma once

#include "engine/render/sprite_collection.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// The little run behind the lobby.
class LobbyGame : public Component {
 public:
  // PENDING: lobby background run
  static Ref<LobbyGame> Instance() { return InstanceSlot<LobbyGame>(); }
  void RefreshCameraSizeRateFromUI() {}
  SpriteCollectionPtr GetTileSpriteCollectionData(int /*tileCode*/) { return nullptr; }
};

}  // namespace tambrel
