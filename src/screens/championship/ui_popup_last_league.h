#pragma once

#include <string>

#include "engine/scene/world_state.h"
#include "web/state/game_data.h"

namespace tambrel {

// The results of the term that has ended.
class UIPopupLastLeague {
 public:
  // PENDING: championship screens
  static UIPopupLastLeague* Instance() { return &WorldState<UIPopupLastLeague>(); }
  void Open(const SharedList<GameUserData>& /*userDatas*/, const SharedList<GameUserData>& /*friendDatas*/,
            const std::string& /*type*/) {}
};

}  // namespace tambrel
