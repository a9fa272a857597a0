/*
 * Fills the guild page from the guild held in GameData and keeps its members ordered by a chosen
 * figure and period. RefreshData writes the labels, then hands over to RefreshAllGuildMemebers,
 * which the sort buttons call as well. That method sorts the guild's own member list, fills the
 * player's row and restarts the task that fills the scroll. Rows are drawn later by index into
 * that list, so its order, sortingType and sortingMode have to agree.
 */
#include "screens/social/ui_guild_info.h"

#include <algorithm>
#include <string>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/social/guild_member_order.h"
#include "screens/social/ui_content_guild_member.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "screens/social/ui_popup_guild_setting.h"
#include "socket/socket_manager.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using SortingType = UIGuildInfo::SortingType;

// The list's pool.
constexpr int kPoolRows = 10;
constexpr char kChosenSortColor[] = "ffffff";
constexpr char kOtherSortColor[] = "FFFFFF4C";

std::string MyId() { return WebServer::Instance()->UserID(); }

}  // namespace

DEFINE_COMPONENT(UIGuildInfo) {
  FIELDS(sprGuildIcon, lblGuildName, lblGuildMasterUserName, lblGuildLevel, lblGuildLevel2, lblGuildMemberOnline,
         lblGuildMemberOnlineCount, lblGuildDesc, btnGuildSetting, btnGuildLeave, lblGuildSettingText,
         lblGuildLeaveText);
  FIELDS(lblGuildMemberCountText, lblGuildMemberCount, lblWeeklyGXPText, lblWeeklyGXP, lblRequireLevelText,
         lblRequireLevel, lblJoinTypeText, lblJoinType, lblGuildIDText, lblGuildID, lblMembersText);
  FIELDS(btnSortingGXP, btnSortingGuildGold, btnSortingDonationCard, btnSortingWeek, btnSortingAll, sprSortingGXP,
         sprSortingGuildGold, sprSortingDonationCard, uiGuildMember_Me, uiRecycleScroll, uiGuildMembers);
}

void UIGuildInfo::OnStart() {
  btnGuildSetting->SetDelegateOnClick({this, &Self::OnClickSetting});
  btnGuildLeave->SetDelegateOnClick({this, &Self::OnClickLeave});
  btnSortingGXP->SetDelegateOnClick({this, &Self::OnClickSortingGXP});
  btnSortingGuildGold->SetDelegateOnClick({this, &Self::OnClickSortingGuildGold});
  btnSortingDonationCard->SetDelegateOnClick({this, &Self::OnClickSortingDonationCard});
  btnSortingWeek->SetDelegateOnClick({this, &Self::OnClickSotrtingWeek});
  btnSortingAll->SetDelegateOnClick({this, &Self::OnClickSotrtingAll});
}

// Each call goes back to the all-time ranking by GXP, whatever the player had picked before. The
// period buttons are refreshed here because RefreshAllGuildMemebers updates the sort icons but not
// them.
void UIGuildInfo::RefreshData() {
  guildData = GameData::Get().guildData;
  sortingMode = SortingTypeAccumulate::ALL;
  if (!guildData) return;
  RefreshTextDatas();
  RefreshDetails();
  RefreshAccumulateButton();
  RefreshAllGuildMemebers(SortingType::GXP);
}

void UIGuildInfo::RefreshTextDatas() {
  lblGuildLevel->SetText("Rank.");
  SetCaptions({{lblGuildSettingText, "UI_GUILD_INFO_SETTING"},
               {lblGuildMemberOnline, "UI_GUILD_INFO_ONLINE_MEMBER"},
               {lblGuildLeaveText, "UI_GUILD_INFO_ONLINE_LEAVE"},
               {lblGuildMemberCountText, "POPUP_GUILD_PROFILE_GUILD_MEMBER_COUNT"},
               {lblWeeklyGXPText, "POPUP_GUILD_PROFILE_WEEKLY_GXP"},
               {lblRequireLevelText, "POPUP_GUILD_PROFILE_JOIN_CONDITION"},
               {lblJoinTypeText, "POPUP_GUILD_PROFILE_JOIN_TYPE"},
               {lblGuildIDText, "POPUP_GUILD_PROFILE_GUILD_ID"},
               {lblMembersText, "POPUP_GUILD_PROFILE_MEMBER_LIST"}});
  btnSortingWeek->SetBtnText(TextDataManager::GetText("UI_GUILD_INFO_SORTING_WEEK"));
  btnSortingAll->SetBtnText(TextDataManager::GetText("UI_GUILD_INFO_SORTING_ALL"));
}

void UIGuildInfo::RefreshDetails() {
  const GuildData& guild = *guildData;
  sprGuildIcon->SetSprite(GuildData::GetGuildIconSpriteName(guild.guildIcon));
  lblGuildName->SetText(EscapeMarkup(guild.guildName));
  const auto master = guild.GetGuildMasterData();
  lblGuildMasterUserName->SetText(master ? EscapeMarkup(master->userName) : "");
  lblGuildLevel2->SetText(std::to_string(guild.guildLevel));
  // Players' own words, never mark-up.
  lblGuildDesc->SetText(EscapeMarkup(guild.guildDesc));
  RefreshOnlineCount();
  const auto me = guild.GetGuildMemberData(MyId());
  // A player missing from the member list gives null here, which hides the button just as a
  // regular grade does.
  btnGuildSetting->SetActive(me && me->grade > GuildMemberData::GUILD_GRADE_REGULAR);
  lblGuildMemberCount->SetText(Format("{0} / {1}", guild.GetGuildMemberCount(), GuildData::MAX_GUILD_MEMBER_COUNT));
  lblWeeklyGXP->SetText(Util::GetCommaString(guild.weeklyGXP));
  lblRequireLevel->SetText(std::to_string(guild.requireLevel));
  lblJoinType->SetText(guild.GetGuildJoinTypeText());
  lblGuildID->SetText(guild.guildID);
}

void UIGuildInfo::RefreshOnlineCount() {
  const Ref<SocketManager> sockets = SocketManager::Instance();
  // The count in GameData is shown only while the community socket is connected. Otherwise the
  // label reads a dash, so that an unknown count doesn't look like zero.
  lblGuildMemberOnlineCount->SetText(sockets && sockets->IsCommConnected()
                                         ? std::to_string(GameData::Get().guildConnectedMemberCount)
                                         : std::string("-"));
}

// The visible button names the current period and a click on it switches to the other, so the pair
// works as one toggle. In ALL, btnSortingAll is shown; clicking it sets WEEK and brings up
// btnSortingWeek.
void UIGuildInfo::RefreshAccumulateButton() {
  btnSortingWeek->SetActive(sortingMode == SortingTypeAccumulate::WEEK);
  btnSortingAll->SetActive(sortingMode == SortingTypeAccumulate::ALL);
}

void UIGuildInfo::RefreshSortingButton() {
  const std::pair<SortingType, Ref<Image>> icons[] = {{SortingType::GXP, sprSortingGXP},
                                                      {SortingType::GuildGold, sprSortingGuildGold},
                                                      {SortingType::DonationCard, sprSortingDonationCard}};
  for (const auto& [type, icon] : icons) {
    const bool isChosen = type == sortingType;
    icon->SetGrey(!isChosen);
    icon->color = Util::HexToColor(isChosen ? kChosenSortColor : kOtherSortColor);
  }
}

void UIGuildInfo::RefreshAllGuildMemebers(SortingType type) {
  if (!guildData) return;
  sortingType = type;
  RefreshSortingButton();
  // Sorting comes before both fills, because the scroll's data index is a position in the sorted
  // list. The list belongs to the shared GuildData, so anything else holding that guild sees the
  // new order too.
  SortGuildMembers(guildData->guildMemberDatas, sortingType, sortingMode);
  RefreshMyRow();
  // Restarting replaces a fill still waiting for its frame, so quick clicks on the sort buttons
  // end in one Init.
  filling.Restart(RefreshGuildMembersProcess());
}

// The player's entry is found by user ID because each sort may move it. Its rank is taken with the
// same type and period as the list, so both places agree. With no match the row is left as it was.
void UIGuildInfo::RefreshMyRow() {
  const auto& members = guildData->guildMemberDatas;
  const std::string me = MyId();
  const auto mine = std::ranges::find(members, me, [](const auto& member) { return member->userID; });
  if (mine == members.end()) return;
  uiGuildMember_Me->RefreshData(*mine, GetCompetitionRank(members, **mine, sortingType, sortingMode), sortingType,
                                sortingMode, false);
}

Task UIGuildInfo::RefreshGuildMembersProcess() {
  GrowPool(uiGuildMembers, kPoolRows);
  co_await NextFrame();
  // The member count is read after the wait, not when the task starts. With 25 members the scroll
  // is given a length of 25, while the pool is grown for 10 rows.
  uiRecycleScroll->Init(static_cast<int>(guildData->guildMemberDatas.size()), {this, &Self::OnRefreshContent});
}

// uiIndex picks the pooled row and dataIndex the member. Indexes outside the list are ignored:
// with 4 members, 0 to 3 fill a row and 4 returns at once.
void UIGuildInfo::OnRefreshContent(int uiIndex, int dataIndex) {
  const auto& members = guildData->guildMemberDatas;
  if (dataIndex < 0 || dataIndex >= std::ssize(members)) return;
  const auto& member = members[dataIndex];
  uiRecycleScroll->GetContent<UIContentGuildMember>(uiIndex)->RefreshData(
      member, GetCompetitionRank(members, *member, sortingType, sortingMode), sortingType, sortingMode, false);
}

void UIGuildInfo::OnClickSotrtingWeek() {
  // This button is visible while the weekly ranking is shown, so a click on it moves on to ALL.
  // The sort type is kept.
  sortingMode = SortingTypeAccumulate::ALL;
  RefreshAccumulateButton();
  RefreshAllGuildMemebers(sortingType);
}

void UIGuildInfo::OnClickSotrtingAll() {
  sortingMode = SortingTypeAccumulate::WEEK;
  RefreshAccumulateButton();
  RefreshAllGuildMemebers(sortingType);
}

void UIGuildInfo::OnClickSetting() {
  if (guildData) UIPopupGuildSetting::instance()->OpenGuildSetting(guildData);
}

void UIGuildInfo::OnClickLeave() {
  if (!guildData) return;
  // A master can leave only as the last member: with 1 member the question opens, with 2 the
  // refusal is shown and no request is sent.
  if (guildData->IsGuildMaster(MyId()) && guildData->guildMemberDatas.size() != 1) {
    return UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_GUILD_PROFILE_CANT_LEAVE_GUILD_MASTER"));
  }
  UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_GUILD_PROFILE_ASK_LEAVE"), [] {},
                                  {this, &Self::LeaveGuild});
}

void UIGuildInfo::LeaveGuild() { WebServer::Instance()->SendRequestQuitGuild({this, &Self::OnLeftGuild}); }

// The chat panel is disabled and the new status sent before GoLobby changes the screen. The lobby
// and the socket manager are tested separately, so a missing one skips its own steps and not the
// other's.
void UIGuildInfo::OnLeftGuild() {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (lobby && lobby->uiGuildChatPanel) lobby->uiGuildChatPanel->RefreshStatus(UIGuildChatPanel::Status::Disable);
  if (const auto sockets = SocketManager::Instance()) sockets->RequestUpdateStatus("LB");
  if (lobby) lobby->GoLobby();
}

}  // namespace tambrel
