/*
 * Makes the lobby's panels on first use and switches between them. Each getter loads its panel
 * into a member once and returns that same panel afterwards. CurrentPanel finds the member that
 * belongs to menuState without loading anything, and RefreshMenuState uses it to close the old
 * panel before the state changes. Opening the new panel is left to the caller, after
 * RefreshMenuState has returned.
 */
#include <string_view>

#include "core/app/essential_object_manager.h"
#include "core/resources/resource_manager.h"
#include "screens/championship/ui_battle_panel.h"
#include "screens/championship/ui_champ_panel.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_league_select_panel.h"
#include "screens/episode/ui_episode_panel.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/run/lobby_game.h"
#include "screens/lobby/ui_currency_panel.h"
#include "screens/modes/ui_boss_panel.h"
#include "screens/modes/ui_challenge_panel.h"
#include "screens/modes/ui_practice_hurdle_panel.h"
#include "screens/modes/ui_practice_panel.h"
#include "screens/modes/ui_special_panel.h"
#include "screens/modes/ui_thema_panel.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/social/ui_guild_panel.h"
#include "ui/windows/ui_panel_base.h"

namespace tambrel {
namespace {

// The slot is the caller's own member, taken by reference, so the loaded panel stays there for the
// next call. As long as the slot is null, each call loads again.
template <class Panel>
Ref<Panel> MadeOnce(Ref<Panel>& slot, std::string_view path) {
  if (!slot) slot = ResourceManager::LoadResource<Panel>(path);
  return slot;
}

// Goes through the slots in the order given and passes over panels that were not made. The void()
// gives both branches of the conditional the same type. The slots are const here, so this does not
// reset them.
template <class... Panels>
void DestroyAll(const Ref<Panels>&... slots) {
  ((slots ? slots->GetNode().DestroyNow() : void()), ...);
}

}  // namespace

// A getter may load its panel as a side effect, so code that only wants to know what is showing
// should go through CurrentPanel.
Ref<UILobby> Lobby::GetUILobby() { return MadeOnce(uiLobby, "UIPanel/UILobby"); }
Ref<UICampPanel> Lobby::GetUICampPanel() { return MadeOnce(uiCampPanel, "UIPanel/UICampPanel"); }
Ref<UIShopPanel> Lobby::GetUIShopPanel() { return MadeOnce(uiShopPanel, "UIPanel/UIShopPanel"); }
Ref<UIGuildPanel> Lobby::GetUIGuildPanel() { return MadeOnce(uiGuildPanel, "UIPanel/UIGuildPanel"); }
Ref<UIEpisodePanel> Lobby::GetUIEpisodePanel() { return MadeOnce(uiEpisodePanel, "UIPanel/UIEpisodePanel"); }
Ref<UIPracticePanel> Lobby::GetUIPracticePanel() { return MadeOnce(uiPracticePanel, "UIPanel/UIPracticePanel"); }
Ref<UIPracticeHurdlePanel> Lobby::GetUIPracticeHurdlePanel() {
  return MadeOnce(uiPracticeHurdlePanel, "UIPanel/UIPracticeHurdlePanel");
}
Ref<UILeagueSelectPanel> Lobby::GetUILeagueSelectPanel() {
  return MadeOnce(uiLeagueSelectPanel, "UIPanel/UILeagueSelectPanel");
}
Ref<UIThemaPanel> Lobby::GetUIThemaPanel() { return MadeOnce(uiThemaPanel, "UIPanel/UIThemaPanel"); }
Ref<UIChampPanel> Lobby::GetUIChampPanel() { return MadeOnce(uiChampPanel, "UIPanel/UIChampPanel"); }
Ref<UIChampWaitingPanel> Lobby::GetUIChampWaitingPanel() {
  return MadeOnce(uiChampWaitingPanel, "UIPanel/UIChampWaitingPanel");
}
Ref<UISpecialPanel> Lobby::GetUISpecialPanel() { return MadeOnce(uiSpecialPanel, "UIPanel/UISpecialPanel"); }
Ref<UIBattlePanel> Lobby::GetUIBattlePanel() { return MadeOnce(uiBattlePanel, "UIPanel/UIBattlePanel"); }
Ref<UIBossPanel> Lobby::GetUIBossPanel() { return MadeOnce(uiBossPanel, "UIPanel/UIBossPanel"); }
Ref<UIChallengePanel> Lobby::GetUIChallengePanel() { return MadeOnce(uiChallengePanel, "UIPanel/UIChallengePanel"); }

Ref<UIPanelBase> Lobby::CurrentPanel() const {
  // The switch has no default, so a compiler that checks enum switches can point out a state added
  // without a panel. The result is null for None and for a state whose panel has not been made
  // yet, so callers have to test it.
  switch (menuState) {
    case MenuState::None: break;
    case MenuState::Lobby: return uiLobby;
    case MenuState::Camp: return uiCampPanel;
    case MenuState::Shop: return uiShopPanel;
    case MenuState::Guild: return uiGuildPanel;
    case MenuState::Episode: return uiEpisodePanel;
    case MenuState::Practice: return uiPracticePanel;
    case MenuState::PracticeHurdle:
    case MenuState::PracticeCharacter:
    case MenuState::PracticePattern: return uiPracticeHurdlePanel;
    case MenuState::LeagueSelect: return uiLeagueSelectPanel;
    case MenuState::Thema: return uiThemaPanel;
    case MenuState::Championship: return uiChampPanel;
    case MenuState::ChampWating: return uiChampWaitingPanel;
    case MenuState::Special: return uiSpecialPanel;
    case MenuState::Battle: return uiBattlePanel;
    case MenuState::Boss: return uiBossPanel;
    case MenuState::Challenge: return uiChallengePanel;
  }
  return {};
}

void Lobby::RefreshMenuState(MenuState state) {
  // Has to run before menuState changes, since CurrentPanel would otherwise find the new panel and
  // leave the old one open. At the first switch, from None, there is nothing to close.
  if (const Ref<UIPanelBase> panel = CurrentPanel()) panel->Close();
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_LobbyMain();

  menuState = state;
  const bool isHome = state == MenuState::Lobby;
  // The lobby's game runs only while the home menu is showing. The background is active in just
  // the other menus, where the game is paused.
  isHome ? LobbyGame::Instance()->ResumeLobbyGame() : LobbyGame::Instance()->PauseLobbyGame();
  objBackground->SetActive(!isHome);
  // Comes after menuState is set, so a refresh that looks at the state finds the new menu. The
  // currency panel may be absent.
  if (uiCurrencyPanel) uiCurrencyPanel->RefreshPanel();
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_LobbyPopup();
  RefreshTutorial();
  // Ends any block on touches, which GoBack checks before it does anything.
  isTouchable = true;
}

void Lobby::RefreshMenuDatas() {
  if (uiCurrencyPanel) uiCurrencyPanel->RefreshPanel();
  // League selection gets only its currency panel refreshed.
  if (menuState == MenuState::LeagueSelect) return;
  // Refreshes the panel of the present menu alone; the others keep what they show until they are
  // opened or refreshed themselves.
  if (const Ref<UIPanelBase> panel = CurrentPanel()) panel->RefreshPanel();
}

void Lobby::CleanUpPanels() {
  DestroyAll(uiLobby, uiCampPanel, uiEpisodePanel, uiPracticePanel, uiPracticeHurdlePanel, uiChampPanel,
             uiChampWaitingPanel, uiGuildPanel, uiShopPanel, uiSpecialPanel, uiBattlePanel, uiThemaPanel, uiBossPanel);
}

}  // namespace tambrel
