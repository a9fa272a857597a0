#include "screens/social/ui_guild_panel.h"

#include <string>

#include "engine/widgets/label.h"
#include "resources/resource_manager.h"
#include "resources/text_data_manager.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_guild_info.h"
#include "screens/social/ui_guild_tab.h"
#include "ui/widgets/captions.h"
#include "web/state/game_data.h"
#include "web/state/guild_data.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

using GuildTabType = UIGuildPanel::GuildTabType;

// The tabs hang down from the first; the chosen one is taller, so the next starts further down.
constexpr float kFirstTabY = 245;
constexpr float kChosenTabStep = 132;
constexpr float kTabStep = 100;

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
Ref<Page> ShownPage(Ref<Page>& slot, Node& holder, std::string_view path) {
  if (!slot) {
    slot = ResourceManager::LoadResource<Page>(path);
    Node& node = slot->GetNode();
    node.SetParent(holder);
    node.ResetLocalPose();
  }
  slot->SetActive(true);
  return slot;
}

Ref<Node> ShownPage(Ref<Node>& slot, Node& holder, std::string_view path) {
  if (!slot) {
    slot = ResourceManager::LoadResource(path);
    slot->SetParent(holder);
    slot->ResetLocalPose();
  }
  slot->SetActive(true);
  return slot;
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
  const Ref<UIGuildTab> tabs[] = {tabGuildInfo, tabGuildMission, tabGuildFairy, tabGuildWeekly};
  for (int tab = 0; tab < std::ssize(tabs); ++tab) {
    const TabLook& look = kTabLooks[tab];
    tabs[tab]->Init(look.icon, TextDataManager::GetText(look.onText), TextDataManager::GetText(look.offText));
  }
}

void UIGuildPanel::RefreshTabs() {
  const Ref<UIGuildTab> tabs[] = {tabGuildInfo, tabGuildMission, tabGuildFairy, tabGuildWeekly};
  float y = kFirstTabY;
  for (int tab = 0; tab < std::ssize(tabs); ++tab) {
    const bool isOn = tab == static_cast<int>(tabType);
    tabs[tab]->GetNode().SetLocalPosition(0, y);
    y -= isOn ? kChosenTabStep : kTabStep;
    tabs[tab]->SetToggle(isOn);
  }
  const auto& guild = GameData::Get().guildData;
  if (const int receptible = guild ? guild->GetReceptibleGuildMissionCount() : 0; receptible > 0) {
    tabGuildMission->SetBadge(std::to_string(receptible));
  }
}

void UIGuildPanel::RefreshUI(bool isInit) {
  if (uiGuildInfo) uiGuildInfo->SetActive(false);
  for (const Ref<Node>& page : {uiGuildMission, uiGuildFairy, uiGuildWeekly}) {
    if (page) page->SetActive(false);
  }
  switch (tabType) {
    case GuildTabType::GUILD_INFO: ShownPage(uiGuildInfo, *objUI, "UIPanel/UIGuildInfo")->RefreshData(); break;
    // PENDING: guild missions, fairies and the weekly ranking, whose pages refresh themselves once they join here
    case GuildTabType::GUILD_MISSION: ShownPage(uiGuildMission, *objUI, "UIPanel/UIGuildMission"); break;
    case GuildTabType::GUILD_FAIRY: ShownPage(uiGuildFairy, *objUI, "UIPanel/UIGuildFairy"); break;
    case GuildTabType::GUILD_WEELKY: ShownPage(uiGuildWeekly, *objUI, "UIPanel/UIGuildWeekly"); break;
  }
  (void)isInit;
}

void UIGuildPanel::RefreshGuildMissionAfterReceive(const MissionData& /*mission*/) {
  if (const auto lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
}

void UIGuildPanel::StartDonatedAnimation() {}

void UIGuildPanel::OnClickGuildInfo() {
  if (tabType != GuildTabType::GUILD_INFO) Open(GuildTabType::GUILD_INFO);
}

void UIGuildPanel::OnClickGuildMission() {
  if (tabType != GuildTabType::GUILD_MISSION) Open(GuildTabType::GUILD_MISSION);
}

void UIGuildPanel::OnClickGuildFairy() {
  if (tabType == GuildTabType::GUILD_FAIRY) return;
  WebServer::Instance()->SendRequestGuildFairyInfo({this, [this] { Open(GuildTabType::GUILD_FAIRY); }});
}

void UIGuildPanel::OnClickGuildWeekly() {
  if (tabType == GuildTabType::GUILD_WEELKY) return;
  WebServer::Instance()->SendRequestWeeklyGuildDatas("", {this, [this] { Open(GuildTabType::GUILD_WEELKY); }});
}

}  // namespace tambrel
