#pragma once

#include <memory>

#include "engine/scene/world_state.h"
#include "web/state/game_user_data.h"

namespace tambrel {

// Where a guild member's grade is changed, the master's grade handed over among them.
class UIPopupGuildGrade {
 public:
  // PENDING: guilds
  static UIPopupGuildGrade* Instance() { return &WorldState<UIPopupGuildGrade>(); }
  void Open(const std::shared_ptr<GameUserData>& /*member*/) {}
};

}  // namespace tambrel
