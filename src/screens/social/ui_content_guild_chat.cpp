/*
 * Shows one line of the guild chat in one of three forms: a member's message, an invitation to a
 * championship room or a notice. RefreshData resets what the row last held and picks the form,
 * which turns the objects of the other two off and sizes the collider to fit. A message is
 * measured a frame after its text is set, so its layout runs as a task. A valid invitation is
 * checked every second and drawn again when it expires. Accepting it looks up the lobby server,
 * then connects through the socket.
 */
#include "screens/social/ui_content_guild_chat.h"

#include <algorithm>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/chat_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/text/markup.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/parsing.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_chat_timer.h"
#include "screens/social/ui_content_friend.h"
#include "screens/social/ui_popup_user_profile.h"
#include "socket/socket_manager.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

using ChatType = ChatData::ChatType;

// The row's own places: faces, bubbles and labels stand where a line of either side reads well.
constexpr float kMyFaceX = 186;
constexpr float kOtherFaceX = -195;
constexpr float kMyBubbleX = 135;
constexpr float kOtherBubbleX = -145;
constexpr float kTextMaxWidth = 210;
constexpr float kGradeY = 15;
// Degrees a second of a valid invitation's turning decoration.
constexpr float kDecorationSpeed = 90;

// Null without guild data. Where a name is shown, callers take null to mean that the member has
// left.
std::shared_ptr<GuildMemberData> OwnGuildMember(const std::string& userId) {
  const auto& guild = GameData::Get().guildData;
  return guild ? guild->GetGuildMemberData(userId) : nullptr;
}

// The parts of a notice's text, and the number of them that its kind needs; 0 for a kind shown as it is.
size_t PartsNeeded(ChatType type) {
  // The count includes the text key in front: a kind with 2 has one argument, a kind with 3 has
  // two.
  switch (type) {
    case ChatType::GuildJoin:
    case ChatType::GuildLeave:
    case ChatType::GuildKickout:
    case ChatType::GuildRankUp:
    case ChatType::WinFirstInThemeRun:
    case ChatType::GuildScrollSuccess: return 2;
    case ChatType::GuildPromotion:
    case ChatType::GuildNotification:
    case ChatType::GuildScrollPurchase:
    case ChatType::GuildMemberGradeChange: return 3;
    default: return 0;
  }
}

// The players' names and words among a notice's parts are shown as written.
std::string SystemText(ChatType type, const std::string& text) {
  // The whole text is a key here, with no arguments to split off.
  if (type == ChatType::GuildCreated) return TextDataManager::GetText(text);
  const size_t needed = PartsNeeded(type);
  if (needed == 0) return fmt::format("[{0}]{1}[-]", UIContentGuildChat::NAME_COLOR, EscapeMarkup(text));
  const std::vector<std::string> parts = Split(text, ',');
  // Any other count gives an empty text, so the indexes used below stay within parts.
  if (parts.size() != needed) return "";
  const std::string& key = parts[0];
  switch (type) {
    case ChatType::GuildPromotion:
      return TextDataManager::GetText(key, EscapeMarkup(parts[1]),
                                      UIUtil::GetChampionshipLeagueText(Util::ParseInt(parts[2])));
    case ChatType::GuildNotification: {
      const bool isEnglish = TextDataManager::GetNowLanguage() == GameOptions::kEnglish;
      const std::string ranking = isEnglish ? UIUtil::GetRankingText(Util::ParseInt(parts[1])) : parts[1];
      return TextDataManager::GetText(key, EscapeMarkup(ranking), EscapeMarkup(parts[2]));
    }
    case ChatType::GuildScrollPurchase:
      return TextDataManager::GetText(key, EscapeMarkup(parts[1]), EscapeMarkup(parts[2]));
    case ChatType::GuildScrollSuccess:
      return TextDataManager::GetText(key, EscapeMarkup(UIContentGuildChat::GetMissionTitle(parts[1])));
    case ChatType::GuildMemberGradeChange:
      // The last part is itself a text key, so it is looked up and not escaped.
      return TextDataManager::GetText(key, EscapeMarkup(parts[1]), TextDataManager::GetText(parts[2]));
    default: return TextDataManager::GetText(key, EscapeMarkup(parts[1]));
  }
}

}  // namespace

DEFINE_COMPONENT(UIContentGuildChat) {
  FIELDS(objChat, btnFace, uiFace, lblName, lblGrade, sprBubble, lblChat, uiChatTimer);
  FIELDS(objSystem, lblSystem);
  FIELDS(objInvite, btnInviteFace, uiInviteFace, lblInviteRank, lblInviteName, lblInviteText, lblInviteStatus,
         btnInviteOk, sprInviteBackground, sprInviteLine, objInviteDecoration, uiInviteTimer, collider);
}

void UIContentGuildChat::OnStart() {
  btnFace->SetButtonPressedScale(0);
  btnFace->SetDelegateOnClick({this, &UIContentGuildChat::OnClickFace});
  btnInviteFace->SetDelegateOnClick({this, &UIContentGuildChat::OnClickFace});
  btnInviteOk->SetDelegateOnClick({this, &UIContentGuildChat::OnClickOkInvite});
}

// The flag first brings the face, and on others' messages the name and grade. The flag sameType
// makes the collider of notices and invitations 10 units shorter.
void UIContentGuildChat::RefreshData(std::shared_ptr<ChatData> line, bool first, bool sameType) {
  SetActive(true);
  chatData = std::move(line);
  isFirst = first;
  isSameType = sameType;
  // Emptied, so a click on the face can't use the sender of an earlier invitation.
  inviteId.clear();
  inviteUserId.clear();
  // A reused row drops the last card's check and turning, which would otherwise redraw the new line as a card.
  inviteCheck.Stop();
  spin.Stop();
  isInvite = false;
  if (!chatData) return;
  if (chatData->IsChatMessage()) {
    RefreshChat();
  } else if (chatData->IsInviteMessage()) {
    RefreshInvite();
  } else {
    RefreshSystem();
  }
}

void UIContentGuildChat::Disable() {
  SetActive(false);
  uiChatTimer->Disable();
  uiInviteTimer->Disable();
  inviteCheck.Stop();
}

bool UIContentGuildChat::CheckInvite() const {
  if (!chatData) return false;
  const auto& deleted = GameData::Get().guildChatDeletedRoomNumberList;
  // Compares with inviteId, so RefreshInvite must set that first. A room on the deleted list ends
  // the invitation whatever its age.
  if (std::ranges::find(deleted, inviteId) != deleted.end()) return false;
  return GameData::Get().GetServerTimeMS() - chatData->time < INVITE_VALID_MS;
}

std::string UIContentGuildChat::GetMissionTitle(const std::string& missionId) {
  std::string id = missionId;
  // Swaps the first "GM_" for "M_": GM_12 looks up TEXT_MISSION_TITLE_M_12. An ID without it is
  // used as it is.
  if (const size_t at = id.find("GM_"); at != std::string::npos) id.replace(at, 3, "M_");
  return TextDataManager::GetText("TEXT_MISSION_TITLE_" + id);
}

// ---- A member's message

void UIContentGuildChat::RefreshChat() {
  objChat->SetActive(true);
  objSystem->SetActive(false);
  objInvite->SetActive(false);
  btnFace->SetActive(isFirst);

  const bool isMine = chatData->IsMyChat();
  Node& face = btnFace->GetNode();
  Node& bubble = sprBubble->GetNode();
  if (isMine) {
    face.SetLocalX(kMyFaceX);
    bubble.SetLocalPosition(kMyBubbleX, BACKGROUND_POS_Y);
    bubble.SetLocalScale(Vec3(1));
    sprBubble->color = Util::HexToColor(MY_CHAT_BG_COLOR);
    lblChat->color = Util::HexToColor(MY_CHAT_TEXT_COLOR);
    uiChatTimer->SetRightToLeft();
    lblName->SetActive(false);
    lblGrade->SetActive(false);
    if (const auto me = OwnGuildMember(chatData->userId)) uiFace->SetData(*me);
  } else {
    face.SetLocalX(kOtherFaceX);
    bubble.SetLocalPosition(kOtherBubbleX, BACKGROUND_POS_Y);
    // Mirrored: an own bubble extends left from its place, and this one extends right.
    bubble.SetLocalScale(Vec3(-1, 1, 1));
    sprBubble->color = Util::HexToColor(CHAT_BG_COLOR);
    lblChat->color = Util::HexToColor(CHAT_TEXT_COLOR);
    uiChatTimer->SetLeftToRight();
    lblName->SetActive(isFirst);
    lblGrade->SetActive(isFirst);
    if (!isFirst) {
      lblName->SetText("");
      lblGrade->SetText("");
    } else if (const auto member = OwnGuildMember(chatData->userId)) {
      lblName->SetText(EscapeMarkup(member->userName));
      lblGrade->SetText("• " + TextDataManager::GetText(fmt::format("TEXT_GUILD_GRADE_NAME_{0}", member->grade)));
      uiFace->SetData(*member);
    } else {
      lblName->SetText(TextDataManager::GetText("TEXT_GUILD_GRADE_NAME_QUIT"));
      lblGrade->SetText("");
      uiFace->SetData("", chatData->userId);
    }
    // Follows the name's width, 80 giving 80 - 125 = -45, so it comes after the name's text.
    lblGrade->GetNode().SetLocalPosition(lblName->Width() - 125, kGradeY);
  }
  uiChatTimer->SetTime(chatData->time, false, false);
  layout.Restart(RefreshChatProcess());
}

Task UIContentGuildChat::RefreshChatProcess() {
  // Hidden until the bubble has its new size, so the old one is not seen around the new text.
  objChat->SetActive(false);
  lblChat->maxWidth = kTextMaxWidth;
  lblChat->SetText(EscapeMarkup(chatData->text));
  co_await NextFrame();

  const bool isMine = chatData->IsMyChat();
  const Vec2 text = lblChat->Size();
  const float bubbleX = sprBubble->GetNode().LocalPosition().x;
  const float bubbleY = sprBubble->GetNode().LocalPosition().y;
  Vec2 bubble;
  if (isMine) {
    bubble = {text.x + 45, text.y + 34};
  } else {
    const float heading = lblName->Width() + lblGrade->Width();
    // The bubble must also hold the heading. Text 100 by 20 under a heading of 140 gives 140 + 35
    // = 175 by 68; on a later line the same text gives 145 by 54.
    bubble.x = isFirst && text.x < heading ? heading + 35 : text.x + 45;
    bubble.y = text.y + (isFirst ? 48 : 34);
  }
  sprBubble->SetSize(bubble);

  // Own text 100 wide starts at 135 - 100 - 23 = 12 and its time at -20, left of the bubble.
  // Another's text starts at -145 + 15 = -130, and its time stands 12 beyond the bubble's right
  // edge.
  const float textX = isMine ? bubbleX - text.x - 23 : bubbleX + 15;
  const float textY = !isMine && isFirst ? -4 : 14;
  lblChat->GetNode().SetLocalPosition(textX, textY);
  const float timeX = isMine ? textX - 32 : bubbleX + bubble.x + 12;
  uiChatTimer->GetNode().SetLocalPosition(timeX, bubbleY - bubble.y + 20);

  // A first line gains 10 units, all at the top: with a bubble 54 high, a later line spans 32 down
  // to -22 and a first one 42 down to -22.
  const float centreY = bubble.y * -0.5f + (isFirst ? 37 : 32);
  collider->SetCenter(Vec2(0, centreY));
  collider->SetSize(Vec2(300, bubble.y + (isFirst ? 10 : 0)));

  objChat->SetActive(true);
  uiChatTimer->SetTime(chatData->time, false, false);
}

// ---- An invitation into a championship room

void UIContentGuildChat::RefreshInvite() {
  objChat->SetActive(false);
  objSystem->SetActive(false);
  // Hidden until the text proves readable, so a malformed one leaves no card.
  objInvite->SetActive(false);
  // The sender's ID and the room's, joined by an underscore: 77_1234 is room 1234 from user 77.
  // Any other number of parts shows nothing.
  const std::vector<std::string> parts = Split(chatData->text, '_');
  if (chatData->text.empty() || parts.size() != 2) return;
  inviteUserId = parts[0];
  inviteId = parts[1];
  // CheckInvite reads inviteId, so this can't move above the lines that set it.
  isInvite = CheckInvite();
  objInvite->SetActive(true);

  // A card from someone who has left shows that, and no face of a row that showed another line before.
  if (const auto member = OwnGuildMember(inviteUserId)) {
    lblInviteRank->SetText(fmt::format("Rank.{0}", member->level));
    lblInviteName->SetText(EscapeMarkup(member->userName));
    uiInviteFace->SetData(*member);
  } else {
    lblInviteRank->SetText("");
    lblInviteName->SetText(TextDataManager::GetText("TEXT_GUILD_GRADE_NAME_QUIT"));
    uiInviteFace->SetData("", "");
  }
  const Node& rank = lblInviteRank->GetNode();
  // Without a rank text the name takes the rank's place; with a rank at -100 and 60 wide it goes
  // to -100 + 60 + 10 = -30.
  const float nameX =
      lblInviteRank->Text().empty() ? rank.LocalPosition().x : rank.LocalPosition().x + lblInviteRank->Width() + 10;
  lblInviteName->GetNode().SetLocalX(nameX);

  lblInviteText->SetText(TextDataManager::GetText("UI_GUILD_CHAT_INVITE_CHAMPIONSHIP"));
  uiInviteTimer->SetLeftToRight();
  uiInviteTimer->SetTime(chatData->time, false, true);

  inviteCheck.Stop();
  if (isInvite) {
    lblInviteStatus->SetText(TextDataManager::GetText("UI_GUILD_CHAT_INVITE_YES"));
    lblInviteStatus->color = Util::HexToColor(ON_BTN_TEXT_COLOR);
    sprInviteBackground->color = Util::HexToColor(ON_BTN_BACKGROUND_COLOR);
    sprInviteLine->color = Util::HexToColor(ON_BTN_BACKGROUND_LINE_COLOR);
    spin.Restart(SpinDecoration());
    // Only a valid card is watched. An expired one has nothing left to change into.
    inviteCheck.Restart(UpdateTimer());
  } else {
    lblInviteStatus->SetText(TextDataManager::GetText("UI_GUILD_CHAT_INVITE_NO"));
    lblInviteStatus->color = Util::HexToColor(OFF_BTN_TEXT_COLOR);
    sprInviteBackground->color = Util::HexToColor(OFF_BTN_BACKGROUND_COLOR);
    sprInviteLine->color = Util::HexToColor(OFF_BTN_BACKGROUND_LINE_COLOR);
    spin.Stop();
    // SpinDecoration stops at whatever angle it had reached.
    objInviteDecoration->SetLocalAngle(0);
  }

  // The extra 10 units lie at the top: 80 high about 0 spans -40 to 40, 90 high about 5 spans -40
  // to 50.
  collider->SetCenter(isSameType ? Vec2(-6, 0) : Vec2(-6, 5));
  collider->SetSize(isSameType ? Vec2(500, 80) : Vec2(500, 90));
}

Task UIContentGuildChat::UpdateTimer() {
  while (true) {
    if (!CheckInvite()) {
      // CheckInvite fails again inside, so the card is drawn as expired and no new check starts.
      RefreshInvite();
      co_return;
    }
    co_await RealSeconds(1);
  }
}

Task UIContentGuildChat::SpinDecoration() {
  while (true) {
    // Scaled by the frame's time: 0.02 seconds turn it by 90 * 0.02 = 1.8 degrees.
    objInviteDecoration->SetLocalAngle(objInviteDecoration->LocalEuler().z - kDecorationSpeed * Time::RealDelta());
    co_await NextFrame();
  }
}

void UIContentGuildChat::OnClickOkInvite() {
  // Checked again at the click, since up to a second can pass before UpdateTimer notices the
  // expiry.
  if (!isInvite || !CheckInvite()) return;
  const auto lobby = Lobby::Instance();
  if (lobby && lobby->GetMenuState() == Lobby::MenuState::ChampWating) {
    UIGlobalNotice::Instance()->Open(TextDataManager::GetText("SYSTEM_NOTICE_CHAMPIONSHIP_INVITE_ACCEPT_FAIL"));
    return;
  }
  if (GameData::Get().championshipLeague <= 0) {
    UIGlobalNotice::Instance()->Open(TextDataManager::GetText("SYSTEM_NOTICE_CHAMPIONSHIP_INVITE_ACCEPT_LIMIT"));
    return;
  }
  WebServer::Instance()->SendFindLobbyServer("COOP", inviteId,
                                             {this, &UIContentGuildChat::OnCompleteRequestFindLobbyServer}, {});
}

void UIContentGuildChat::OnCompleteRequestFindLobbyServer() {
  if (const auto sockets = SocketManager::Instance()) sockets->RequestConnectLobby(inviteId);
}

void UIContentGuildChat::OnClickFace() {
  if (!chatData) return;
  // An invitation names its sender in the text, so the ID parsed from there is used; it is empty
  // if the text was malformed.
  const std::string userId = chatData->IsInviteMessage() ? inviteUserId : chatData->userId;
  if (userId.empty()) return;
  WebServer::Instance()->SendRequestUserDetail(
      "GUILD", userId, {this, [] {
                          UIPopupUserProfile::Instance()->Open(GameData::Get().userDetailData, false,
                                                               UIContentFriend::RecordType::TOP100_CHAMPIONSHIP);
                        }});
}

// ---- A notice of the guild

void UIContentGuildChat::RefreshSystem() {
  objChat->SetActive(false);
  objSystem->SetActive(true);
  objInvite->SetActive(false);
  spin.Stop();
  lblSystem->SetText(SystemText(chatData->chatType, chatData->text));
  // As with a card, the extra 10 units lie at the top: -20 to 20 becomes -20 to 30.
  collider->SetCenter(isSameType ? Vec2(-6, 0) : Vec2(-6, 5));
  collider->SetSize(isSameType ? Vec2(500, 40) : Vec2(500, 50));
}

}  // namespace tambrel
