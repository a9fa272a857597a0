#pragma once

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"
#include "web/state/game_data.h"

namespace tambrel {

// Shows what the league's box holds, and opens it.
class UIPopupChampionshipBox {
 public:
  // PENDING: championship box
  static UIPopupChampionshipBox* Instance() { return &WorldState<UIPopupChampionshipBox>(); }
  void Open(int /*league*/) {
    GameData::Get().isShowChampionshipBoxAtLogin = false;
    ShowNotOpenYet();
  }
};

}  // namespace tambrel
