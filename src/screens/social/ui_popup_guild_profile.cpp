/*
 * Shows one guild's details with a sortable member list, and sends a join request once the player
 * confirms it. Open stores the guild and resets the sort; the guild pointer, sort type and sort
 * mode are then shared by the refresh methods and the click handlers. A change of sort goes
 * through RefreshAllGuildMemebers, which reorders the members and restarts the task that sets up
 * the scroll list, and the list calls back to have its rows filled. A join that succeeds ends in
 * OnJoined, which closes the popup and takes the lobby to the guild.
 */
#include "screens/social/ui_popup_guild_profile.h"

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
#include "screens/social/ui_popup_guild_search.h"
#include "screens/social/ui_popup_inbox.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using SortingType = UIPopupGuildProfile::SortingType;

// The list's pool.
constexpr int kPoolRows = 10;
constexpr char kChosenSortColor[] = "ffffff";
constexpr char kOtherSortColor[] = "FFFFFF4C";

}  // namespace

DEFINE_COMPONENT(UIPopupGuildProfile) {
  FIELDS(lblTitle, sprGuildIcon, lblGuildName, lblGuildLevel, lblGuildLevel2, lblGuildDesc);
  FIELDS(lblGuildMemberCountText, lblGuildMemberCount, lblWeeklyGXPText, lblWeeklyGXP, lblRequireLevelText,
         lblRequireLevel, lblJoinTypeText, lblJoinType, lblGuildIDText, lblGuildID, lblMembersText);
  FIELDS(btnJoinGuild, lblJoinGuild, btnSortingGXP, btnSortingGuildGold, btnSortingDonationCard, btnSortingWeek,
         btnSortingAll, sprSortingGXP, sprSortingGuildGold, sprSortingDonationCard, uiRecycleScroll, uiGuildMembers);
}

void UIPopupGuildProfile::OnStart() {
  Base::OnStart();
  btnJoinGuild->SetDelegateOnClick({this, &Self::OnClickJoin});
  // The three type buttons keep the current mode, while the week and all buttons keep the current
  // type, so the two choices combine freely.
  btnSortingGXP->SetDelegateOnClick({this, [this] { RefreshAllGuildMemebers(SortingType::GXP); }});
  btnSortingGuildGold->SetDelegateOnClick({this, [this] { RefreshAllGuildMemebers(SortingType::GuildGold); }});
  btnSortingDonationCard->SetDelegateOnClick({this, [this] { RefreshAllGuildMemebers(SortingType::DonationCard); }});
  btnSortingWeek->SetDelegateOnClick({this, &Self::OnClickSotrtingWeek});
  btnSortingAll->SetDelegateOnClick({this, &Self::OnClickSotrtingAll});
}

void UIPopupGuildProfile::OnDestroy() {
  Base::OnDestroy();
  uiGuildMembers.clear();
}

void UIPopupGuildProfile::Open(const std::shared_ptr<GuildData>& guild, bool invited) {
  Base::Open();
  if (!guild) return;
  // RefreshDetails dereferences guildData without a check, so it has to be stored before the
  // refreshes below.
  guildData = guild;
  isInvited = invited;
  // Each opening starts from ALL and GXP, so a sort picked for an earlier guild does not carry
  // over.
  sortingMode = SortingTypeAccumulate::ALL;
  RefreshTextDatas();
  RefreshDetails();
  RefreshAllGuildMemebers(SortingType::GXP);
}

void UIPopupGuildProfile::RefreshTextDatas() {
  lblGuildLevel->SetText("Rank.");
  SetCaptions({{lblTitle, "POPUP_GUILD_PROFILE_TITLE"},
               {lblJoinGuild, "POPUP_GUILD_PROFILE_JOIN"},
               {lblGuildMemberCountText, "POPUP_GUILD_PROFILE_GUILD_MEMBER_COUNT"},
               {lblWeeklyGXPText, "POPUP_GUILD_PROFILE_WEEKLY_GXP"},
               {lblRequireLevelText, "POPUP_GUILD_PROFILE_JOIN_CONDITION"},
               {lblJoinTypeText, "POPUP_GUILD_PROFILE_JOIN_TYPE"},
               {lblGuildIDText, "POPUP_GUILD_PROFILE_GUILD_ID"},
               {lblMembersText, "POPUP_GUILD_PROFILE_MEMBER_LIST"}});
  btnSortingWeek->SetBtnText(TextDataManager::GetText("UI_GUILD_INFO_SORTING_WEEK"));
  btnSortingAll->SetBtnText(TextDataManager::GetText("UI_GUILD_INFO_SORTING_ALL"));
}

void UIPopupGuildProfile::RefreshDetails() {
  const GuildData& guild = *guildData;
  const GameData& data = GameData::Get();
  sprGuildIcon->SetSprite(GuildData::GetGuildIconSpriteName(guild.guildIcon));
  lblGuildName->SetText(EscapeMarkup(guild.guildName));
  lblGuildLevel2->SetText(std::to_string(guild.guildLevel));
  // Players' own words, never mark-up.
  lblGuildDesc->SetText(EscapeMarkup(guild.guildDesc));
  lblGuildMemberCount->SetText(Format("{0} / {1}", guild.GetGuildMemberCount(), GuildData::MAX_GUILD_MEMBER_COUNT));
  lblWeeklyGXP->SetText(Util::GetCommaString(guild.weeklyGXP));
  lblRequireLevel->SetText(std::to_string(guild.requireLevel));
  lblJoinType->SetText(guild.GetGuildJoinTypeText());
  lblGuildID->SetText(guild.guildID);

  // An invitation passes over a closed guild and the level, never over a full guild.
  const bool hasRoom = std::ssize(guild.guildMemberDatas) < GuildData::MAX_GUILD_MEMBER_COUNT;
  // For an open guild that asks for level 20, a level 12 player gets false here without an
  // invitation and true with one.
  const bool mayEnter = isInvited || (guild.joinType == GuildData::kJoinOpen && data.level >= guild.requireLevel);
  // A player who is already in a guild has data.guildData set and gets no join button, even with
  // an invitation.
  btnJoinGuild->SetActive(hasRoom && !data.guildData && mayEnter);
}

void UIPopupGuildProfile::RefreshButtons() {
  // Of the two mode buttons, the visible one names the mode in use. Pressing it switches to the
  // other mode, so the pair works as a single toggle.
  btnSortingWeek->SetActive(sortingMode == SortingTypeAccumulate::WEEK);
  btnSortingAll->SetActive(sortingMode == SortingTypeAccumulate::ALL);
  const std::pair<SortingType, Ref<Image>> icons[] = {{SortingType::GXP, sprSortingGXP},
                                                      {SortingType::GuildGold, sprSortingGuildGold},
                                                      {SortingType::DonationCard, sprSortingDonationCard}};
  for (const auto& [type, icon] : icons) {
    // With GuildGold chosen, its icon gets the chosen colour while the GXP and DonationCard icons
    // turn grey and take the other colour.
    const bool isChosen = type == sortingType;
    icon->SetGrey(!isChosen);
    icon->color = Util::HexToColor(isChosen ? kChosenSortColor : kOtherSortColor);
  }
}

void UIPopupGuildProfile::RefreshAllGuildMemebers(SortingType type) {
  if (!guildData) return;
  // Stored before RefreshButtons, which reads it to pick the highlighted icon, and kept for
  // OnRefreshContent, which runs later.
  sortingType = type;
  RefreshButtons();
  // Reorders the guild's own member list in place. GuildData is shared, so other holders of this
  // guild see the new order too.
  SortGuildMembers(guildData->guildMemberDatas, sortingType, sortingMode);
  // The fill comes after the sort because rows are looked up by their position in the sorted list.
  filling.Restart(RefreshGuildMembersProcess());
}

Task UIPopupGuildProfile::RefreshGuildMembersProcess() {
  GrowPool(uiGuildMembers, kPoolRows);
  co_await NextFrame();
  // The list is told the full member count, not the pool size: with 30 members it gets 30, though
  // the pool is asked for 10 rows. The count is read after the wait, so it belongs to the guild
  // held at that moment.
  uiRecycleScroll->Init(static_cast<int>(guildData->guildMemberDatas.size()), {this, &Self::OnRefreshContent});
}

// Fills one pooled row: row picks the widget, index picks the member in sorted order. An index
// outside the list leaves the row as it was.
void UIPopupGuildProfile::OnRefreshContent(int row, int index) {
  const auto& members = guildData->guildMemberDatas;
  if (index < 0 || index >= std::ssize(members)) return;
  uiRecycleScroll->GetContent<UIContentGuildMember>(row)->RefreshData(
      members[index], GetDenseRank(members, index, sortingType, sortingMode), sortingType, sortingMode, true);
}

// Reachable while the mode is WEEK, since that is when this button is visible, so the press moves
// on to ALL.
void UIPopupGuildProfile::OnClickSotrtingWeek() {
  sortingMode = SortingTypeAccumulate::ALL;
  RefreshLastSortingGuildMembers();
}

// The counterpart of the week handler: visible under ALL, it switches to WEEK and sorts again by
// the same type.
void UIPopupGuildProfile::OnClickSotrtingAll() {
  sortingMode = SortingTypeAccumulate::WEEK;
  RefreshLastSortingGuildMembers();
}

void UIPopupGuildProfile::OnClickJoin() {
  if (!guildData) return;
  // Copied so that the confirmation joins the guild the question was asked about, even if the
  // popup has been given another guild since.
  const std::string guildId = guildData->guildID;
  // The first callback does nothing; the request is sent from the second one.
  UISystemPopup::Instance()->Open(
      TextDataManager::GetText("POPUP_GUILD_PROFILE_ASK_JOIN"), [] {},
      {this, [this, guildId] { WebServer::Instance()->SendRequestJoinGuild(guildId, {this, &Self::OnJoined}); }});
}

void UIPopupGuildProfile::OnJoined() {
  // This is the player's own guild from the game state, not the guild on display. While it is null
  // the join has not taken hold, and the popup stays open.
  const auto& guild = GameData::Get().guildData;
  if (!guild) return;
  Close();
  // InstanceSlot can yield null, so a search popup that does not exist is passed over, as is one
  // that is not showing.
  if (const auto search = InstanceSlot<UIPopupGuildSearch>(); search && search->IsActivated()) search->Close();
  if (const auto inbox = InstanceSlot<UIPopupInbox>(); inbox && inbox->IsActivated()) {
    // Accepts the invitation that led here, if the inbox holds one for this guild. Passing true
    // makes the inbox and the menu close once the server has answered.
    inbox->RemoveInviteMessage(guild->guildID, true);
  }
  const auto lobby = Lobby::Instance();
  if (!lobby) return;
  // The chat panel is optional, but the move to the guild happens with or without it.
  if (lobby->uiGuildChatPanel) lobby->uiGuildChatPanel->RefreshStatus(UIGuildChatPanel::Status::Show);
  lobby->GoGuild();
}

}  // namespace tambrel
