#pragma once

#include <string>

#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Label;
class UIFace;

// Slides down from the top when a friend invites the player into a race's room: the inviter's face, the server's
// words and a button to join. It goes by itself after a few seconds.
class UIGlobalInviteGame final : public UIGlobalBase {
  COMPONENT(UIGlobalInviteGame, UIGlobalBase);

 public:
  static Ref<UIGlobalInviteGame> Instance() { return WindowInstance<UIGlobalInviteGame>(); }

  static constexpr float NOTICE_APPEAR_SEC = 0.5f;
  static constexpr float NOTICE_WAIT_SEC = 5.0f;

  // "room number|inviter's photo|text". Anything shorter is ignored. A second invitation replaces the first.
  void Open(const std::string& data);
  // Sends it away early, when a room or a run begins.
  void StartDisappear();
  const std::string& GetRoomNumber() const { return roomNumber; }

  void OnStart() override;
  void OnDestroy() override;
  // The back key leaves it: it goes by itself.
  void CloseByEscape() override {}

 private:
  void OnClickInvite();
  void OnCompleteRequestFindLobbyServer();
  Task AppearProcess();
  Task DisappearProcess();

  Ref<Node> objSlide;
  Ref<Label> lblText;
  Ref<UICustomButton> btnInvite;
  Ref<Label> lblJoin;
  Ref<UIFace> uiFace;
  std::string roomNumber;
  TaskSlot appearing{this};
  TaskSlot disappearing{this};
};

}  // namespace tambrel
