/*
 * Shows three rankings on three tabs, drawing each through a small pool of reused rows. Open takes
 * all three lists from GameData and starts on the championship tab; a tab click goes through
 * RefreshData, which updates the captions and then the chosen list. ShowList decides between the
 * list and the empty notice, and only a list with entries starts a fill. The fill grows the row
 * pool, waits a frame and initialises the scroll, which asks for rows through the OnRefreshContent
 * callbacks. All three fills share one task slot, so a new one replaces the one before.
 */
#include "screens/social/ui_popup_top100.h"

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "engine/widgets/label.h"
#include "screens/social/ui_content_friend.h"
#include "screens/social/ui_content_guild.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_recycle_scroll.h"

namespace tambrel {
namespace {

using State = UIPopupTop100::State;

// Each list's pool.
constexpr int kPoolRows = 10;

// Text keys of one tab: its caption while another tab is chosen, its caption while it is chosen
// itself, the description, and the notice for an empty list.
struct TabTexts {
  const char* disabled;
  const char* enabled;
  const char* desc;
  const char* noContents;
};

// By tab.
constexpr TabTexts kTabTexts[] = {
    {"POPUP_TOP_100_CHAMPIONSHIP_DISABLE", "POPUP_TOP_100_CHAMPIONSHIP_ENABLE", "POPUP_TOP_100_DESC_CHAMPIONSHIP",
     "POPUP_TOP_100_NO_CONTENTS_CHAMPIONSHIP"},
    {"POPUP_TOP_100_CHAMPIONSHIP_SEASON_DISABLE", "POPUP_TOP_100_CHAMPIONSHIP_SEASON_ENABLE",
     "POPUP_TOP_100_DESC_CHAMPIONSHIP_SEASON", "POPUP_TOP_100_NO_CONTENTS_CHAMPIONSHIP_SEASON"},
    {"POPUP_TOP_100_GUILD_DISABLE", "POPUP_TOP_100_GUILD_ENABLE", "POPUP_TOP_100_DESC_GUILD",
     "POPUP_TOP_100_NO_CONTENTS_GUILD"},
};

}  // namespace

DEFINE_COMPONENT(UIPopupTop100) {
  FIELDS(lblTitle, lblDesc, lblNoContents, tgChampionship, tgChampionshipSeason, tgGuild, objNoContents, objUsers,
         objSeasonUsers, objGuilds);
  FIELDS(uiUsersScroll, uiSeasonUsersScroll, uiGuildsScroll, uiUsers, uiSeasonUsers, uiGuilds);
}

void UIPopupTop100::OnStart() {
  Base::OnStart();
  tgChampionship->SetDelegateOnClick({this, &UIPopupTop100::OnClickChampionship});
  tgChampionshipSeason->SetDelegateOnClick({this, &UIPopupTop100::OnClickChampionshipSeason});
  tgGuild->SetDelegateOnClick({this, &UIPopupTop100::OnClickGuild});
}

void UIPopupTop100::OnDestroy() {
  Base::OnDestroy();
  uiUsers.clear();
  uiSeasonUsers.clear();
  uiGuilds.clear();
}

void UIPopupTop100::Open() {
  Base::Open();
  const GameData& data = GameData::Get();
  // Changing tabs draws from these three members without asking GameData again, so a ranking that
  // arrives later shows only after the next Open.
  top100ChampionshipUserDatas = data.GetTop100ChampionshipDatas();
  top100ChampionshipSeasonUserDatas = data.GetTop100ChampionshipSeasonDatas(1);
  top100GuildDatas = data.GetTop100GuildDatas();
  SetCaptions({{lblTitle, "POPUP_TOP_100_TITLE"}});
  RefreshData(State::Championship);
}

void UIPopupTop100::RefreshData(State tab) {
  // Stored first, because RefreshTabs and RefreshDesc read the member and take no argument.
  state = tab;
  RefreshTabs();
  RefreshDesc();
  switch (state) {
    case State::Championship: return RefreshTop100Championship();
    case State::ChampionshipSeason: return RefreshTop100ChampionshipSeason();
    case State::Guild: return RefreshTop100Guild();
  }
}

// Each tab first gets its unselected caption, then the chosen one is overwritten. For Guild, the
// toggle at index 2 is set and ends with the enabled text. The array has to follow the order of
// State.
void UIPopupTop100::RefreshTabs() {
  const Ref<UICustomToggle> tabs[] = {tgChampionship, tgChampionshipSeason, tgGuild};
  for (int tab = 0; tab < std::ssize(tabs); ++tab) {
    tabs[tab]->SetToggle(tab == static_cast<int>(state));
    tabs[tab]->btnText->SetText(TextDataManager::GetText(kTabTexts[tab].disabled));
  }
  tabs[static_cast<int>(state)]->btnText->SetText(TextDataManager::GetText(kTabTexts[static_cast<int>(state)].enabled));
}

// A state outside the table blanks the description and leaves the empty notice's text alone.
void UIPopupTop100::RefreshDesc() {
  const int tab = static_cast<int>(state);
  if (tab < 0 || tab >= std::ssize(kTabTexts)) return lblDesc->SetText("");
  SetCaptions({{lblDesc, kTabTexts[tab].desc}, {lblNoContents, kTabTexts[tab].noContents}});
}

bool UIPopupTop100::ShowList(Ref<Node> holder, bool isEmpty) {
  for (const Ref<Node>& list : {objUsers, objSeasonUsers, objGuilds}) {
    // The chosen holder is skipped, so refreshing the tab already shown does not switch its list
    // off and on again.
    if (list != holder) list->SetActive(false);
  }
  holder->SetActive(!isEmpty);
  objNoContents->SetActive(isEmpty);
  // A fill for the tab just left may still be waiting for its frame. A list with entries replaces
  // it through Restart; an empty one starts nothing, so the old fill has to be stopped here.
  if (isEmpty) filling.Stop();
  return !isEmpty;
}

void UIPopupTop100::RefreshTop100Championship() {
  if (ShowList(objUsers, top100ChampionshipUserDatas.empty())) filling.Restart(RefreshTop100ChampionshipProcess());
}

void UIPopupTop100::RefreshTop100ChampionshipSeason() {
  if (ShowList(objSeasonUsers, top100ChampionshipSeasonUserDatas.empty())) {
    filling.Restart(RefreshTop100ChampionshipSeasonProcess());
  }
}

void UIPopupTop100::RefreshTop100Guild() {
  if (ShowList(objGuilds, top100GuildDatas.empty())) filling.Restart(RefreshTop100GuildProcess());
}

// Ten rows serve the whole list however long it is: the scroll gets the full count and has a row
// refilled through the callback for the entry it should show.
Task UIPopupTop100::RefreshTop100ChampionshipProcess() {
  GrowPool(uiUsers, kPoolRows);
  co_await NextFrame();
  uiUsersScroll->Init(static_cast<int>(top100ChampionshipUserDatas.size()),
                      {this, &UIPopupTop100::OnRefreshContentTop100Championship});
}

Task UIPopupTop100::RefreshTop100ChampionshipSeasonProcess() {
  GrowPool(uiSeasonUsers, kPoolRows);
  co_await NextFrame();
  uiSeasonUsersScroll->Init(static_cast<int>(top100ChampionshipSeasonUserDatas.size()),
                            {this, &UIPopupTop100::OnRefreshContentTop100ChampionshipSeason});
}

Task UIPopupTop100::RefreshTop100GuildProcess() {
  GrowPool(uiGuilds, kPoolRows);
  co_await NextFrame();
  uiGuildsScroll->Init(static_cast<int>(top100GuildDatas.size()), {this, &UIPopupTop100::OnRefreshContentGuild});
}

// The row says which pooled row to fill, dataIndex which entry goes in it. The range check matters
// because Open can put in a shorter list before Init has told the scroll its new length.
void UIPopupTop100::OnRefreshContentTop100Championship(int row, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= std::ssize(top100ChampionshipUserDatas)) return;
  // Places count from one: entry 0 is passed as 1 and entry 99 as 100.
  uiUsersScroll->GetContent<UIContentFriend>(row)->RefreshData(UIContentFriend::RecordType::TOP100_CHAMPIONSHIP,
                                                               top100ChampionshipUserDatas[dataIndex], dataIndex + 1);
}

// Season rows use the same row class as the championship ones; the record type passed here is what
// tells them apart.
void UIPopupTop100::OnRefreshContentTop100ChampionshipSeason(int row, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= std::ssize(top100ChampionshipSeasonUserDatas)) return;
  uiSeasonUsersScroll->GetContent<UIContentFriend>(row)->RefreshData(
      UIContentFriend::RecordType::TOP100_CHAMPIONSHIP_SEASON, top100ChampionshipSeasonUserDatas[dataIndex],
      dataIndex + 1);
}

void UIPopupTop100::OnRefreshContentGuild(int row, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= std::ssize(top100GuildDatas)) return;
  uiGuildsScroll->GetContent<UIContentGuild>(row)->RefreshData(top100GuildDatas[dataIndex], dataIndex + 1);
}

}  // namespace tambrel
