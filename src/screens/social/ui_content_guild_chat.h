#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class BoxCollider;
class Image;
class Label;
class UIChatTimer;
class UICustomButton;
class UIFace;
struct ChatData;

// One row of the guild chat: a member's speech bubble, a notice of the guild, or an invitation into a championship
// room that may be taken for ten minutes.
class UIContentGuildChat final : public Component {
  COMPONENT(UIContentGuildChat, Component);

 public:
  // Eight hexadecimal digits, red, green, blue and alpha.
  static constexpr char CHAT_BG_COLOR[] = "FFFFFFFF";
  static constexpr char CHAT_TEXT_COLOR[] = "6A6170FF";
  static constexpr char MY_CHAT_BG_COLOR[] = "6C63FFFF";
  static constexpr char MY_CHAT_TEXT_COLOR[] = "FFFFFFFF";
  static constexpr float BACKGROUND_POS_Y = 32.0f;
  static constexpr char NAME_COLOR[] = "8590A6FF";
  static constexpr char ON_BTN_TEXT_COLOR[] = "FFFFFFFF";
  static constexpr char ON_BTN_BACKGROUND_COLOR[] = "2E96EDFF";
  static constexpr char ON_BTN_BACKGROUND_LINE_COLOR[] = "00000019";
  static constexpr char OFF_BTN_TEXT_COLOR[] = "7C8391FF";
  static constexpr char OFF_BTN_BACKGROUND_COLOR[] = "9DA6B8FF";
  static constexpr char OFF_BTN_BACKGROUND_LINE_COLOR[] = "00000019";
  // How long an invitation may be taken, in milliseconds.
  static constexpr int64_t INVITE_VALID_MS = 600000;

  // `isFirst`: the line opens a group, with the sender's name and face. `isSameType`: the line before is of the same
  // look, so the rows stand closer.
  void RefreshData(std::shared_ptr<ChatData> line, bool isFirst, bool isSameType);
  void Disable();
  // Whether the invitation may still be taken.
  bool CheckInvite() const;
  static std::string GetMissionTitle(const std::string& missionId);

  void OnStart() override;

  const std::shared_ptr<ChatData>& GetChatData() const { return chatData; }
  bool IsInvite() const { return isInvite; }

  // The speech bubble.
  Ref<Node> objChat;
  Ref<UICustomButton> btnFace;
  Ref<UIFace> uiFace;
  Ref<Label> lblName;
  Ref<Label> lblGrade;
  Ref<Image> sprBubble;
  Ref<Label> lblChat;
  Ref<UIChatTimer> uiChatTimer;
  // The notice.
  Ref<Node> objSystem;
  Ref<Label> lblSystem;
  // The invitation.
  Ref<Node> objInvite;
  Ref<UICustomButton> btnInviteFace;
  Ref<UIFace> uiInviteFace;
  Ref<Label> lblInviteRank;
  Ref<Label> lblInviteName;
  Ref<Label> lblInviteText;
  Ref<Label> lblInviteStatus;
  Ref<UICustomButton> btnInviteOk;
  Ref<Image> sprInviteBackground;
  Ref<Image> sprInviteLine;
  Ref<Node> objInviteDecoration;
  Ref<UIChatTimer> uiInviteTimer;
  Ref<BoxCollider> collider;

 private:
  void RefreshChat();
  void RefreshInvite();
  void RefreshSystem();
  Task RefreshChatProcess();
  Task UpdateTimer();
  Task SpinDecoration();
  void OnClickFace();
  void OnClickOkInvite();
  void OnCompleteRequestFindLobbyServer();

  std::shared_ptr<ChatData> chatData;
  bool isFirst = false;
  bool isSameType = false;
  std::string inviteId;
  std::string inviteUserId;
  bool isInvite = false;
  TaskSlot layout{this};
  TaskSlot inviteCheck{this};
  TaskSlot spin{this};
};

}  // namespace tambrel
