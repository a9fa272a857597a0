/*
 * Shows one guild page at a time beneath four tabs and loads a page only when its tab is first
 * shown. Tabs are changed through Open, which records the tab, writes the texts, places the tabs
 * and then shows the page; a panel refresh repeats only the last two steps. The info and mission
 * tabs open at once, while the fairy and weekly tabs first ask the server and open when it
 * answers. The recorded tab is the state that both the layout and the choice of page read.
 */
#include "screens/social/ui_guild_panel.h"

#include <string>

#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_guild_fairy.h"
#include "screens/social/ui_guild_info.h"
#include "screens/social/ui_guild_mission.h"
#include "screens/social/ui_guild_tab.h"
#include "screens/social/ui_guild_weekly.h"
#include "ui/widgets/captions.h"

namespace tambrel {
namespace {

using GuildTabType = UIGuildPanel::GuildTabType;

// The tabs hang down from the first; the chosen one is taller, so the next starts further down.
constexpr float kFirstTabY = 245;
constexpr float kChosenTabStep = 132;
constexpr float kTabStep = 100;

// Both texts are keys looked up in TextDataManager when the tabs are set up; the one icon serves
// the on and the off look.
struct TabLook {
  const char* icon;
  const char* onText;
  const char* offText;
};

// By tab.
constexpr TabLook kTabLooks[] = {
    {"Icon_Guild_Lobby_Tab_01", "UI_GUILD_TAB_INFO_ON", "UI_GUILD_TAB_INFO_OFF"},
    {"Icon_Guild_Lobby_Tab_02", "UI_GUILD_TAB_MISSION_ON", "UI_GUILD_TAB_MISSION_OFF"},
    {"Icon_Guild_Lobby_Tab_03", "UI_GUILD_TAB_FAIRY_ON", "UI_GUILD_TAB_FAIRY_OFF"},
    {"Icon_Guild_Lobby_Tab_04", "UI_GUILD_TAB_WEEKLY_ON", "UI_GUILD_TAB_WEEKLY_OFF"},
};

// Made on first use under the holder, in its place, and shown.
template <class Page>
Ref<Page> ShownPage(Ref<Page>& slot, const Ref<Node>& holder, std::string_view path) {
  if (!slot) {
    slot = ResourceManager::LoadResource<Page>(path);
    Node& node = slot->GetNode();
    // The parent is set before the pose is reset, because a local pose is relative to the parent:
    // the page then lies at the holder's origin.
    node.SetParent(holder);
    node.ResetLocalPose();
  }
  slot->SetActive(true);
  return slot;
}

// Hides a page that has been made.
template <class Page>
void HidePage(const Ref<Page>& page) {
  if (page) page->SetActive(false);
}

}  // namespace

DEFINE_COMPONENT(UIGuildPanel) {
  FIELDS(lblTitle, tabGuildInfo, tabGuildMission, tabGuildFairy, tabGuildWeekly, objUI);
}

void UIGuildPanel::OnStart() {
  Base::OnStart();
  tabGuildInfo->SetDelegateOnClick({this, &Self::OnClickGuildInfo});
  tabGuildMission->SetDelegateOnClick({this, &Self::OnClickGuildMission});
  tabGuildFairy->SetDelegateOnClick({this, &Self::OnClickGuildFairy});
  tabGuildWeekly->SetDelegateOnClick({this, &Self::OnClickGuildWeekly});
}

void UIGuildPanel::Open(GuildTabType tab) {
  Init();
  // The tab is recorded first because RefreshTabs and RefreshUI read it. The texts come before the
  // tabs because UIGuildTab::Init hides the badge that RefreshTabs may show.
  tabType = tab;
  RefreshTextDatas();
  RefreshTabs();
  RefreshUI(true);
}

void UIGuildPanel::RefreshPanel() {
  Base::RefreshPanel();
  RefreshTabs();
  RefreshUI(false);
}

void UIGuildPanel::Close() { Base::Close(); }

void UIGuildPanel::RefreshTextDatas() {
  SetCaptions({{lblTitle, "UI_GUILD_TITLE"}});
  // The order here must match both kTabLooks and the values of GuildTabType, since one index
  // serves all three.
  const Ref<UIGuildTab> tabs[] = {tabGuildInfo, tabGuildMission, tabGuildFairy, tabGuildWeekly};
  for (int tab = 0; tab < std::ssize(tabs); ++tab) {
    const TabLook& look = kTabLooks[tab];
    tabs[tab]->Init(look.icon, TextDataManager::GetText(look.onText), TextDataManager::GetText(look.offText));
  }
}

void UIGuildPanel::RefreshTabs() {
  const Ref<UIGuildTab> tabs[] = {tabGuildInfo, tabGuildMission, tabGuildFairy, tabGuildWeekly};
  // With the mission tab chosen, the tabs land at 245, 145, 13 and -87: only the step after the
  // chosen one is 132.
  float y = kFirstTabY;
  for (int tab = 0; tab < std::ssize(tabs); ++tab) {
    const bool isOn = tab == static_cast<int>(tabType);
    tabs[tab]->GetNode().SetLocalPosition(0, y);
    y -= isOn ? kChosenTabStep : kTabStep;
    tabs[tab]->SetToggle(isOn);
  }
  const auto& guild = GameData::Get().guildData;
  // SetToggle has just hidden the badge, so this must follow the loop, and a count of zero or a
  // player without a guild needs no further step.
  if (const int receptible = guild ? guild->GetReceptibleGuildMissionCount() : 0; receptible > 0) {
    tabGuildMission->SetBadge(std::to_string(receptible));
  }
}

// Hides the pages made so far, then shows the one for the current tab. isInit matters only to the
// fairy page.
void UIGuildPanel::RefreshUI(bool isInit) {
  HidePage(uiGuildInfo);
  HidePage(uiGuildMission);
  HidePage(uiGuildFairy);
  HidePage(uiGuildWeekly);
  switch (tabType) {
    case GuildTabType::GUILD_INFO: return ShownPage(uiGuildInfo, objUI, "UIPanel/UIGuildInfo")->RefreshData();
    case GuildTabType::GUILD_MISSION: return ShownPage(uiGuildMission, objUI, "UIPanel/UIGuildMission")->RefreshData();
    case GuildTabType::GUILD_FAIRY: {
      // The first showing turns the ring to the first fairy; a refresh keeps the one in front.
      const Ref<UIGuildFairy> page = ShownPage(uiGuildFairy, objUI, "UIPanel/UIGuildFairy");
      return isInit ? page->RefreshData() : page->RefreshDetails();
    }
    // An opening and a refresh alike empty the search box here before the list is drawn again.
    case GuildTabType::GUILD_WEELKY: {
      const Ref<UIGuildWeekly> page = ShownPage(uiGuildWeekly, objUI, "UIPanel/UIGuildWeekly");
      page->RefreshTextDatas();
      page->ClearSearchGuild();
      return page->RefreshGuildDatas();
    }
  }
}

void UIGuildPanel::RefreshGuildMissionAfterReceive(const std::shared_ptr<MissionData>& mission) {
  // The mission page leaves its list as it is while the scroll closes over the mission.
  if (uiGuildMission) uiGuildMission->SetScrolling(true);
  // The lobby is refreshed even if the mission page was never made, which is why the page is
  // tested separately before and after.
  if (const auto lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  if (uiGuildMission) uiGuildMission->StartScrollCloseAnimation(mission);
}

void UIGuildPanel::StartDonatedAnimation() {
  if (uiGuildFairy) uiGuildFairy->StartDonatedAnimation();
}

void UIGuildPanel::OnClickGuildInfo() {
  if (tabType != GuildTabType::GUILD_INFO) Open(GuildTabType::GUILD_INFO);
}

void UIGuildPanel::OnClickGuildMission() {
  if (tabType != GuildTabType::GUILD_MISSION) Open(GuildTabType::GUILD_MISSION);
}

void UIGuildPanel::OnClickGuildFairy() {
  // Pressing the open tab sends nothing. Otherwise the old page stays up until the answer arrives,
  // and only then does Open change the tab.
  if (tabType == GuildTabType::GUILD_FAIRY) return;
  WebServer::Instance()->SendRequestGuildFairyInfo({this, [this] { Open(GuildTabType::GUILD_FAIRY); }});
}

void UIGuildPanel::OnClickGuildWeekly() {
  if (tabType == GuildTabType::GUILD_WEELKY) return;
  WebServer::Instance()->SendRequestWeeklyGuildDatas("", {this, [this] { Open(GuildTabType::GUILD_WEELKY); }});
}

}  // namespace tambrel
