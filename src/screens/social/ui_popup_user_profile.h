#pragma once

#include <memory>

#include "engine/scene/world_state.h"

namespace tambrel {

struct GameUserData;

// A player's profile: level, league, team, guild and records.
class UIPopupUserProfile {
 public:
  // PENDING: player profiles
  static UIPopupUserProfile* Instance() { return &WorldState<UIPopupUserProfile>(); }
  void RefreshData(const std::shared_ptr<GameUserData>& /*user*/) {}
};

}  // namespace tambrel
