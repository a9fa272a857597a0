#pragma once

#include <string>

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

enum class UserStatus;

// A race's waiting room.
class UIChampWaitingPanel : public UIPanelBase {
 public:
  // PENDING: multiplayer rooms
  void Open() {}
  void GoBack() {}
  void RefreshUserDatas() {}
  void RefreshPartyBonus() {}
  void RefreshLockSlot() {}
  void UIPreviewCharacterStartAni(const std::string& /*playerId*/, const std::string& /*aniName*/) {}
  void RefreshSpeech(const std::string& /*playerId*/, const std::string& /*msg*/) {}
  void RefreshInviteFriendStatus(const std::string& /*friendId*/, UserStatus /*status*/) {}
};

}  // namespace tambrel
