#pragma once

#include <memory>

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"
#include "screens/social/ui_content_friend.h"

namespace tambrel {

struct GameUserData;

// A player's profile: level, league, team, guild and records.
class UIPopupUserProfile {
 public:
  // PENDING: player profiles
  static UIPopupUserProfile* Instance() { return &WorldState<UIPopupUserProfile>(); }
  void Open(const std::shared_ptr<GameUserData>& /*user*/, bool /*isThema*/, UIContentFriend::RecordType) {
    ShowNotOpenYet();
  }
  void RefreshData(const std::shared_ptr<GameUserData>& /*user*/) {}
  void Close() {}
};

}  // namespace tambrel
