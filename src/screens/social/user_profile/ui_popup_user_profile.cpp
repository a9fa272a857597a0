/*
 * Shows a player's profile in one popup that has two arrangements, one for the viewer's own
 * profile and one for anybody else's. Open settles which of them applies and which list the player
 * came from, then RefreshData keeps the player and redraws part after part. The order counts:
 * RefreshUserInfo hides the guild buttons, RefreshGuildInfo brings back those that apply, and
 * RefreshFriendButtons fits the friend button around them. Play records and bonus groups are
 * filled by tasks that carry on after RefreshData has returned.
 */
#include "screens/social/ui_popup_user_profile.h"

#include <algorithm>
#include <iterator>

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/texture_image.h"
#include "screens/social/ui_content_user_profile_play_record.h"
#include "screens/social/ui_content_user_profile_score_bonus_group.h"
#include "ui/effects/ui_effect.h"
#include "ui/overlays/ui_global_nick_name.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_face.h"
#include "ui/windows/ui_popup_tooltip.h"

namespace tambrel {
namespace {

constexpr Vec3 kMyCloseAt{488, 238, 0};
constexpr Vec3 kOtherCloseAt{246, 238, 0};
constexpr Vec3 kMyUserInfoAt{-531, 99, 0};
constexpr Vec3 kOtherUserInfoAt{-287, 99, 0};
constexpr char kMyFaceFrameColor[] = "FDC62EFF";
constexpr char kOtherFaceFrameColor[] = "50c3d8";

// The first letter of an object's id names its place in the team.
constexpr char kSlotLetters[] = {'C', 'R', 'P', 'K'};
// Where each place's tooltip points: on another player's profile, and on the player's own.
constexpr float kTooltipX[][2] = {{-48, -292}, {26, -217}, {101, -143}, {175, -68}};
// The height is the same for all four places; only the horizontal position differs by place and by
// whose profile it is.
constexpr float kTooltipY = 70;
constexpr float kTooltipSeconds = 5;

}  // namespace

DEFINE_COMPONENT(UIPopupUserProfile) {
  FIELDS(lblTitle, objMyBackground, objOtherBackground, objUserInfo, uiFace, sprFaceFrame, uiEffectTop100);
  FIELDS(sprGuildIcon, lblLevel, lblName, lblGuild, sprLeague, sprThemaRun);
  FIELDS(slotFaces, slotDefaults, slotLevels, slotAwakens, slotAwakenCounts, slotButtons, btnChangeNickname);
  FIELDS(btnGuildInvite, btnGuildKick, btnGuildChangeGrade, sprGuildKick, sprGuildChangeGrade, lblGuildInvite,
         lblGuildKick, lblGuildChangeGrade);
  FIELDS(objFriendButtons, btnAddFriendBig, btnAddFriendSmall, btnDeleteFriendBig, btnDeleteFriendSmall, btnSocialBig,
         btnSocialSmall);
  FIELDS(objPlayRecord, lblPlayRecordTitle, scrollPlayRecord, uiPlayRecords);
  FIELDS(objBonusDetails, lblBonusDetailsTitle, lblRideOff, lblRideOn, tgBoardRide, scrollBonus, uiScoreBonusGroups);
}

void UIPopupUserProfile::OnStart() {
  Base::OnStart();
  for (int slot = 0; slot < SlotCount; ++slot) {
    // The slot is captured by value, so each button keeps its own number after the loop has moved
    // on.
    slotButtons[slot]->SetDelegateOnClick({this, [this, slot] { OnClickTooltip(static_cast<Slot>(slot)); }});
  }
  btnChangeNickname->SetDelegateOnClick({this, &Self::OnClickChangeNickname});
  btnGuildKick->SetDelegateOnClick({this, &Self::OnClickKick});
  btnGuildChangeGrade->SetDelegateOnClick({this, &Self::OnClickChangeGrade});
  btnGuildInvite->SetDelegateOnClick({this, &Self::OnClickInvite});
  // The new side is worked out from isRideOn and not from the toggle, so ToggleRide is what brings
  // the flag, the toggle, the colours and the amounts into line.
  tgBoardRide->SetDelegateOnClick({this, [this] { ToggleRide(!isRideOn); }});
  // The big and small buttons differ only in size and place, so they share handler and text.
  // RefreshFriendButtons later shows at most one of the six.
  for (const Ref<UICustomButton>& add : {btnAddFriendBig, btnAddFriendSmall}) {
    add->SetDelegateOnClick({this, &Self::OnClickAddFriend});
    add->btnText->SetText(TextDataManager::GetText("POPUP_PROFILE_FRIEND_ADD"));
  }
  for (const Ref<UICustomButton>& remove : {btnDeleteFriendBig, btnDeleteFriendSmall}) {
    remove->SetDelegateOnClick({this, &Self::OnClickDeleteFriend});
    remove->btnText->SetText(TextDataManager::GetText("POPUP_PROFILE_FRIEND_DELETE"));
  }
  // Nothing here links to a social network, so these only say which kind of friend it is.
  for (const Ref<UICustomButton>& social : {btnSocialBig, btnSocialSmall}) {
    social->btnText->SetText(TextDataManager::GetText("POPUP_PROFILE_FACEBOOK"));
  }
}

void UIPopupUserProfile::OnDestroy() {
  // The lists hold the rows from the layout as well as the copies made while filling, and both are
  // let go before the base class finishes.
  uiPlayRecords.clear();
  uiScoreBonusGroups.clear();
  Base::OnDestroy();
}

void UIPopupUserProfile::Open(const std::shared_ptr<GameUserData>& user, bool isThema,
                              UIContentFriend::RecordType type) {
  Base::Open();
  if (!user) return;
  // An entry of a season's top 100 is shown like another player's even if it is the viewer's own.
  // RefreshLoadout then reads that season's loadout instead of the current one, and the bonus
  // details, which describe the current team, stay hidden.
  isMyProfile = type != UIContentFriend::RecordType::TOP100_CHAMPIONSHIP_SEASON &&
                user->userID == WebServer::Instance()->UserID();
  // These fields have to be set before RefreshData, whose steps read them to choose the layout,
  // the loadout and the friend button.
  friendType = GameData::Get().GetFriendType(user->userID);
  recordType = type;
  isThemaProfile = isThema;
  RefreshData(user);
}

// Besides Open, the nickname popup's callback comes through here. It redraws with the type, friend
// state and layout that the last Open settled, so only the player's data may change on this path.
void UIPopupUserProfile::RefreshData(const std::shared_ptr<GameUserData>& user) {
  if (!user) return;
  userData = user;
  RefreshTexts();
  RefreshBackground();
  RefreshUserInfo();
  RefreshLoadout();
  RefreshPlayRecord();
  RefreshBonusDetails();
  RefreshGuildInfo();
  RefreshFriendButtons();
}

void UIPopupUserProfile::RefreshTexts() {
  SetCaptions({{lblTitle, "POPUP_PROFILE_TITLE"},
               {lblGuildInvite, "POPUP_PROFILE_GUILD_INVITE"},
               {lblGuildKick, "POPUP_PROFILE_GUILD_KICK"},
               {lblGuildChangeGrade, "POPUP_PROFILE_GUILD_CHANGE_GRADE"},
               {lblPlayRecordTitle, "POPUP_PROFILE_PLAY_RECORD"},
               {lblBonusDetailsTitle, "POPUP_PROFILE_BONUS_DETAILS"},
               {lblRideOff, "POPUP_PROFILE_BONUS_DETAILS_RIDE_OFF"},
               {lblRideOn, "POPUP_PROFILE_BONUS_DETAILS_RIDE_ON"}});
}

void UIPopupUserProfile::RefreshBackground() {
  objMyBackground->SetActive(isMyProfile);
  objOtherBackground->SetActive(!isMyProfile);
  btnClose->GetNode().SetLocalPosition(isMyProfile ? kMyCloseAt : kOtherCloseAt);
}

void UIPopupUserProfile::RefreshUserInfo() {
  // RefreshGuildInfo only switches buttons on, so without this a guild button from the previous
  // profile would stay on this one.
  for (const Ref<UICustomButton>& button : {btnChangeNickname, btnGuildKick, btnGuildChangeGrade, btnGuildInvite}) {
    button->SetActive(false);
  }
  lblLevel->SetText(Format("Rank.{0}", userData->userLevel));
  // The nickname is the player's own text, so it is escaped to be shown as written and not read as
  // formatting.
  lblName->SetText(EscapeMarkup(userData->nickName));
  uiFace->SetData(userData.get());
  uiEffectTop100->Init();

  objUserInfo->SetLocalPosition(isMyProfile ? kMyUserInfoAt : kOtherUserInfoAt);
  sprFaceFrame->color = Util::HexToColor(isMyProfile ? kMyFaceFrameColor : kOtherFaceFrameColor);
  btnChangeNickname->SetActive(isMyProfile);

  // A user without an id is not looked up and gets the plain frame. The frame and the effect
  // exclude each other, and both are set each time because the previous profile may have had the
  // other one.
  const bool isTop100 = !userData->userID.empty() && GameData::Get().IsTop100User(userData->userID);
  sprFaceFrame->SetActive(!isTop100);
  if (isTop100) {
    uiEffectTop100->StartEffect(false);
  } else {
    uiEffectTop100->StopEffect();
  }
}

void UIPopupUserProfile::RefreshLoadout() {
  // A loadout need not name every place, so each one first goes back to its empty look. Otherwise
  // the previous player's object would stay where this one has none.
  for (int slot = 0; slot < SlotCount; ++slot) {
    slotFaces[slot]->SetActive(false);
    slotDefaults[slot]->SetActive(true);
    slotLevels[slot]->SetActive(false);
    slotAwakens[slot]->SetActive(false);
    slotAwakenCounts[slot]->SetActive(false);
    tooltipTexts[slot].clear();
  }

  sprLeague->SetActive(!isThemaProfile);
  sprThemaRun->SetActive(isThemaProfile);
  std::string loadout;
  if (isThemaProfile) {
    // The loadout comes from one of three texts: the one for the thema run, the one for a season
    // term for top 100 entries, or the player's current one. The league icon is set only when it
    // is shown.
    loadout = userData->themaOption;
  } else {
    sprLeague->SetSprite(UIUtil::GetChampionshipLeagueIconSpriteName(userData->league));
    loadout = recordType == UIContentFriend::RecordType::TOP100_CHAMPIONSHIP_SEASON ? userData->GetSeasonTermOption(1)
                                                                                    : userData->option;
  }

  // Entries are separated by commas, each being an id, a level and an awakening count. "C1:30:2"
  // fills the first place with "Lv.30" and an awakening count of 2. Missing numbers count as 0, so
  // "R1" fills the second place with "Lv.0" and no awakening mark.
  for (const std::string& entry : Split(loadout, ',')) {
    const std::vector<std::string> pieces = Split(entry, ':');
    // An empty loadout or a stray comma gives an entry without an id, which must be dropped before
    // its first letter is read below.
    if (pieces.empty() || pieces[0].empty()) continue;
    const std::string& id = pieces[0];
    const int level = pieces.size() > 1 ? Util::ParseInt(pieces[1]) : 0;
    const int awakenings = pieces.size() > 2 ? Util::ParseInt(pieces[2]) : 0;
    const auto letter = std::ranges::find(kSlotLetters, id[0]);
    // An id with a letter outside the four has no place in the team and is passed over, without
    // disturbing the entries around it.
    if (letter == std::end(kSlotLetters)) continue;
    // The letter's position is the slot, so 'K' gives 3. The letters, the rows of kTooltipX and
    // the popup's slot lists must therefore keep the same order.
    const auto slot = static_cast<int>(letter - std::begin(kSlotLetters));

    slotFaces[slot]->SetActive(true);
    slotFaces[slot]->texture = ResourceManager::GetFaceImage(id);
    slotDefaults[slot]->SetActive(false);
    slotLevels[slot]->SetActive(true);
    slotLevels[slot]->SetText(Format("Lv.{0}", level));
    // A later entry for the same place replaces the earlier one, its awakening mark included.
    slotAwakens[slot]->SetActive(awakenings > 0);
    slotAwakenCounts[slot]->SetActive(awakenings > 0);
    if (awakenings > 0) slotAwakenCounts[slot]->SetText(std::to_string(awakenings));
    tooltipTexts[slot] = Format("Lv.{0} {1}", level, UIUtil::GetCostumeNameText(id));
  }
}

void UIPopupUserProfile::OnClickTooltip(Slot slot) {
  // RefreshLoadout clears the text of every place it does not fill, so a click on an empty place
  // does nothing.
  if (tooltipTexts[slot].empty()) return;
  // The team sits further left on the player's own profile. The third place's tooltip points to
  // -143 there and to 101 on another player's.
  const float x = kTooltipX[slot][isMyProfile ? 1 : 0];
  UIPopupTooltip::Instance()->Open(tooltipTexts[slot], UIPopupTooltip::ArrowType::BottomLeft, {x, kTooltipY, 0},
                                   kTooltipSeconds);
}

void UIPopupUserProfile::OnClickChangeNickname() {
  // The player is taken from GameData when the callback runs and not from userData, so the popup
  // moves on to whatever record is held there by then.
  UIGlobalNickName::Instance()->Open(false, {this, [this] { RefreshData(GameData::Get().userDetailData); }});
}

}  // namespace tambrel
