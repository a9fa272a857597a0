#pragma once

#include <memory>

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"

namespace tambrel {

struct GameUserData;

// A player's profile: level, league, team, guild and records.
class UIPopupUserProfile {
 public:
  // PENDING: player profiles
  static UIPopupUserProfile* Instance() { return &WorldState<UIPopupUserProfile>(); }
  enum class RecordType { FRIEND, TOP100_CHAMPIONSHIP, TOP100_CHAMPIONSHIP_SEASON };
  void Open(const std::shared_ptr<GameUserData>& /*user*/, bool /*isThema*/, RecordType) { ShowNotOpenYet(); }
  void RefreshData(const std::shared_ptr<GameUserData>& /*user*/) {}
};

}  // namespace tambrel
