/*
 * Fills three kinds of rows in the friend screens from shared records: ranked players, recommended
 * players and received requests. Each RefreshData keeps the record for later clicks, hides the row
 * when there is none, and otherwise writes the labels before placing what stands beside them, as
 * positions come from label widths. Clicks send a request through WebServer; its callback then
 * reads the reply from GameData or has the friend popup redraw. Rows are refilled in place, so
 * state that one record sets must be undone for the next.
 */
#include "screens/social/ui_content_friend.h"

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/math.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/social/ui_popup_friend.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_face.h"
#include "ui/widgets/ui_timer.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using RecordType = UIContentFriend::RecordType;

// The first three places stand out.
constexpr int kTopRanks = 3;

struct RowColors {
  const char* background;
  const char* background2;
  const char* ranking;
  const char* background3;
};

struct RecordLook {
  RowColors top, other;
};

// By record type.
constexpr RecordLook kLooks[] = {
    {{"4ED3F0", "26BEDA", "9892F6", "99F8FF"}, {"84A7C7", "7693B0", "776FF2", "ffffff"}},
    {{"4CC6F3", "3BA4E7", "4CC6F3", "A6E4F8"}, {"84A7C7", "7693B0", "84A7C7", "ffffff"}},
    {{"776FF2", "645CDD", "776FF2", "BDB9F5"}, {"84A7C7", "7693B0", "84A7C7", "ffffff"}},
};

constexpr char kTransparent[] = "00000000";
constexpr float kNameLeft = -348;
constexpr float kNameGap = 5;
constexpr float kLineY = 16;
constexpr float kMarkerGap = 2;
constexpr float kTimerGap = 15;
constexpr float kTimerY = 35;

// Friend kinds that a gift names.
constexpr int8_t kGiftToFriend = 0;
constexpr int8_t kGiftToNpc = 1;
constexpr int8_t kGiftToSocialFriend = 2;

// Only the type is captured; the profile is read from GameData when the callback runs, after the
// request.
void OpenProfileOf(const Component& owner, const std::string& userId, RecordType type) {
  const auto open = [type] { UIPopupUserProfile::Instance()->Open(GameData::Get().userDetailData, false, type); };
  WebServer::Instance()->SendRequestUserDetail("CHAMPIONSHIP", userId, {&owner, open});
}

std::string RankText(int level) { return Format("Rank.{0}", level); }

}  // namespace

// ---- A ranked player

DEFINE_COMPONENT(UIContentFriend) {
  FIELDS(sprBackground, sprBackground2, sprBackground3, sprBackground4, uiFace, btnFace, lblLevel, lblName, lblGuild);
  FIELDS(lblLeague, lblScore, lblRanking, sprLeague);
  // Either may be missing from a row, so test both before use.
  OPTIONAL_FIELDS(btnGift, sprFriend);
}

void UIContentFriend::OnStart() {
  btnFace->SetDelegateOnClick({this, &UIContentFriend::OnClickFace});
  if (btnGift) {
    btnGift->SetPlaySound("SFX_COMMON_SEND");
    btnGift->SetDelegateOnClick({this, &UIContentFriend::OnClickGift});
  }
}

bool UIContentFriend::IsMine() const { return userData && userData->userID == WebServer::Instance()->UserID(); }

void UIContentFriend::Disable() { SetActive(false); }

void UIContentFriend::RefreshData(RecordType type, std::shared_ptr<GameUserData> record, int ranking) {
  SetActive(true);
  recordType = type;
  userData = std::move(record);
  // The rest reads userData freely, so a missing record must leave here.
  if (!userData) return Disable();
  // Set before the lines below, which use it for the face button and the guild text; the gift code
  // reads it later.
  isNpcFriend = userData->userID.starts_with("NPC_");

  uiFace->SetData(userData.get());
  lblLevel->SetText(RankText(userData->userLevel));
  lblName->SetText(EscapeMarkup(userData->nickName));
  btnFace->SetButtonEnabled(!isNpcFriend);
  lblGuild->SetText(isNpcFriend ? TextDataManager::GetText("POPUP_FRIEND_NPC_GUILD_" + userData->userID)
                                : EscapeMarkup(userData->GetGuildName()));
  RefreshScore();

  // The name starts where the rank text ends: for a width of 80, at 80 - 348 + 5 = -263. The level
  // label needs its text first.
  lblName->GetNode().SetLocalPosition(lblLevel->Width() + kNameLeft + kNameGap, kLineY);
  if (sprFriend) {
    const bool hasAsked = GameData::Get().IsConnectedFriend(userData->userID);
    sprFriend->SetActive(hasAsked);
    const Vec3 name = lblName->GetNode().LocalPosition();
    // With the name at -263 and 120 wide, the marker goes to -263 + 120 + 2 = -141.
    if (hasAsked) sprFriend->GetNode().SetLocalPosition(name.x + lblName->Width() + kMarkerGap, kLineY);
  }

  const bool isSeason = type == RecordType::TOP100_CHAMPIONSHIP_SEASON;
  const int64_t score = isSeason ? userData->GetSeasonScore(1) : userData->score;
  if (type == RecordType::FRIEND) {
    RefreshGiftButton();
    lblRanking->SetActive(false);
    // Must follow RefreshGiftButton, which could have turned the button on for the player's own
    // row.
    if (btnGift && IsMine()) btnGift->SetActive(false);
  } else {
    lblRanking->SetActive(true);
    // Below one point the label shows a dash, whatever ranking came in.
    lblRanking->SetText(score < 1 ? "-" : std::to_string(ranking));
    if (btnGift) btnGift->SetActive(false);
  }
  RefreshColors(ranking);
}

// Reads recordType and userData, so RefreshData sets both before calling it. A score below 1
// leaves the label empty.
void UIContentFriend::RefreshScore() {
  const bool isSeason = recordType == RecordType::TOP100_CHAMPIONSHIP_SEASON;
  const int64_t score = isSeason ? userData->GetSeasonScore(1) : userData->score;
  const int league = isSeason ? userData->GetSeasonLeague(1) : userData->league;
  sprLeague->SetSprite(UIUtil::GetChampionshipLeagueIconSpriteName(league));
  lblLeague->SetText(UIUtil::GetChampionshipLeagueText(league));
  lblScore->SetText(score < 1 ? "" : Util::GetCommaString(score));
}

void UIContentFriend::RefreshColors(int ranking) {
  // The enum value is the index, so a new RecordType needs its own entry in kLooks, in the same
  // order.
  const RecordLook& look = kLooks[static_cast<int>(recordType)];
  // Ranking 3 takes the top colours; 4 takes the others, and so does 0.
  const RowColors& colors = ranking >= 1 && ranking <= kTopRanks ? look.top : look.other;
  sprBackground->color = Util::HexToColor(colors.background);
  sprBackground2->color = Util::HexToColor(colors.background2);
  lblRanking->color = Util::HexToColor(colors.ranking);
  sprBackground3->color = Util::HexToColor(colors.background3);
  // The player's own row overrides two of the colours just set, so this comes last. Both branches
  // set sprBackground4, or a reused row would keep the mark of the own one.
  if (IsMine()) {
    sprBackground->color = Util::HexToColor(kTransparent);
    sprBackground2->color = Util::HexToColor("E6A425");
    sprBackground4->color = Util::HexToColor("F1C033");
  } else {
    sprBackground4->color = Util::HexToColor(kTransparent);
  }
}

void UIContentFriend::RefreshGiftButton() {
  if (!btnGift) return;
  // The result is applied either way, so a later call can also hide a button shown before.
  const bool isPossible = userData && GameData::Get().IsPossibleSendMessageFriend(userData->userID, isNpcFriend);
  btnGift->SetActive(isPossible);
  btnGift->SetButtonEnabled(isPossible);
}

void UIContentFriend::OnClickGift() {
  if (!userData || userData->userID.empty()) return;
  const bool isSocial = userData->friendType == FriendType::FACEBOOK;
  // The NPC test comes first, so an NPC goes out as one whatever its friendType.
  const int8_t kind = isNpcFriend ? kGiftToNpc : isSocial ? kGiftToSocialFriend : kGiftToFriend;
  const std::string id = isNpcFriend ? Util::RemoveStringName(userData->userID) : userData->userID;
  WebServer::Instance()->SendPresentToFriend(kind, id, {this, &UIContentFriend::OnSentGift});
}

void UIContentFriend::OnSentGift() {
  if (userData && userData->friendType == FriendType::FACEBOOK) GameOptions::SetInvalidFriend(userData->userID);
  UIPopupFriend::Instance()->RefreshAfterSendGameMessage();
}

void UIContentFriend::OnClickFace() {
  if (userData) OpenProfileOf(*this, userData->userID, recordType);
}

// ---- A recommended player

DEFINE_COMPONENT(UIContentFriendAdd) { FIELDS(uiFace, btnFace, btnAdd, lblLevel, lblGuild, lblNickname, sprLeague); }

void UIContentFriendAdd::OnStart() {
  btnFace->SetDelegateOnClick({this, &UIContentFriendAdd::OnClickProfile});
  btnAdd->SetDelegateOnClick({this, &UIContentFriendAdd::OnClickProfile});
}

void UIContentFriendAdd::Disable() { SetActive(false); }

void UIContentFriendAdd::RefreshData(std::shared_ptr<GameUserData> record) {
  userData = std::move(record);
  if (!userData) return Disable();
  SetActive(true);
  uiFace->SetData(userData.get());
  lblLevel->SetText(RankText(userData->userLevel));
  lblNickname->SetText(EscapeMarkup(userData->nickName));
  lblGuild->SetText(EscapeMarkup(userData->GetGuildName()));
  sprLeague->SetSprite(UIUtil::GetChampionshipLeagueIconSpriteName(userData->league));
}

void UIContentFriendAdd::OnClickProfile() {
  // These rows have no record type of their own, so the profile opens on the championship record.
  if (userData) OpenProfileOf(*this, userData->userID, RecordType::TOP100_CHAMPIONSHIP);
}

// ---- A received request

DEFINE_COMPONENT(UIContentFriendReceivedRequest) {
  FIELDS(uiFace, lblInfo, lblInfo2, lblName, btnFace, btnYes, btnNo, btnDelete, uiTimer);
}

void UIContentFriendReceivedRequest::OnStart() {
  btnFace->SetDelegateOnClick({this, &UIContentFriendReceivedRequest::OnClickFace});
  btnYes->SetDelegateOnClick({this, &UIContentFriendReceivedRequest::OnClickYes});
  btnNo->SetDelegateOnClick({this, &UIContentFriendReceivedRequest::OnClickNo});
  // Deleting takes the same path as refusing: the request is marked handled and nobody is added.
  btnDelete->SetDelegateOnClick({this, &UIContentFriendReceivedRequest::OnClickNo});
}

void UIContentFriendReceivedRequest::Disable() { SetActive(false); }

void UIContentFriendReceivedRequest::RefreshData(std::shared_ptr<AddFriendData> request) {
  addFriendData = std::move(request);
  if (!addFriendData) return Disable();
  // A request carries only the requester's picture, so no frame of the top 100 is looked for.
  uiFace->SetData(addFriendData->picture, "");
  SetActive(true);
  // All three buttons start hidden, so a reused row shows just those that its state turns on
  // below.
  btnDelete->SetActive(false);
  btnYes->SetActive(false);
  btnNo->SetActive(false);

  // Escaped once for the label and the messages, or brackets in a nickname could be read as
  // markup.
  const std::string name = EscapeMarkup(addFriendData->nickName);
  lblName->SetText(name);
  // Already friends: there is nothing left to accept, so delete is the one answer offered and the
  // timer is hidden.
  if (GameData::Get().GetFriendType(addFriendData->userID) != FriendType::None) {
    lblInfo->SetText(TextDataManager::GetText("POPUP_FRIEND_ADD_COMMENT_3", name));
    lblInfo2->SetText(TextDataManager::GetText("POPUP_FRIEND_ADD_COMMENT_4"));
    uiTimer->SetActive(false);
    btnDelete->SetActive(true);
    btnDelete->SetBtnText(TextDataManager::GetText("TEXT_COMMON_DELETE"));
    return;
  }
  lblInfo->SetText(TextDataManager::GetText("POPUP_FRIEND_ADD_COMMENT_1", name));
  lblInfo2->SetText(TextDataManager::GetText("POPUP_FRIEND_ADD_COMMENT_2", name));
  uiTimer->SetActive(true);
  const Vec3 namePlace = lblName->GetNode().LocalPosition();
  // Needs the name's text set above: a name at -200 and 90 wide puts the timer at -200 + 90 + 15 =
  // -95.
  uiTimer->GetNode().SetLocalPosition(namePlace.x + lblName->Width() + kTimerGap, kTimerY);
  const TimeSpan ago = GameData::Get().GetNowDateTime() - addFriendData->sendTime;
  // The cast drops part seconds, 90.7 becoming 90, and the wider count is then narrowed to int by
  // Saturate.
  uiTimer->RefreshAgoTimeOnce(Saturate<int>(std::chrono::duration_cast<std::chrono::seconds>(ago).count()));
  btnYes->SetActive(true);
  btnNo->SetActive(true);
}

// The request is marked handled, and then the requester added.
void UIContentFriendReceivedRequest::OnClickYes() {
  if (!addFriendData) return;
  GameData& data = GameData::Get();
  // Tested before anything is sent, so with a full list the request stays unanswered for a later
  // try.
  if (data.GetFriendCount() >= data.maxFriendCount) {
    UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_FRIEND_MAX", data.maxFriendCount));
    return;
  }
  // Copied, since the row may hold another request by the time the first reply comes.
  const std::string id = addFriendData->userID;
  WebServer::Instance()->SendChangeAddFriend(id, {this, [this, id] {
                                                    WebServer::Instance()->SendAddFriend(
                                                        id, {this, &UIContentFriendReceivedRequest::SendHandled});
                                                  }});
}

void UIContentFriendReceivedRequest::OnClickNo() {
  if (!addFriendData) return;
  WebServer::Instance()->SendChangeAddFriend(addFriendData->userID,
                                             {this, &UIContentFriendReceivedRequest::SendHandled});
}

void UIContentFriendReceivedRequest::SendHandled() {
  // Both answers end here, after SendChangeAddFriend has marked the request. This only reloads the
  // friend data and redraws the popup once it has arrived.
  WebServer::Instance()->SendFriendDatas(0, {this, [] { UIPopupFriend::Instance()->RefreshFriends(); }});
}

void UIContentFriendReceivedRequest::OnClickFace() {
  if (addFriendData) OpenProfileOf(*this, addFriendData->userID, RecordType::TOP100_CHAMPIONSHIP);
}

}  // namespace tambrel
