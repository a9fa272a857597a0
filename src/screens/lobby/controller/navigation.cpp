/*
 * Moves the lobby from menu to menu. A Go method first checks whether the move is needed and
 * allowed, asks the server for data where the menu depends on it, then calls RefreshMenuState and
 * opens the new panel. Where there is a request, the switch sits in its callback, so the old menu
 * stays in place until the reply. Arguments needed by then are kept in members, and GoBack sends
 * each menu to its parent.
 */
#include <string>
#include <string_view>

#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "screens/championship/ui_battle_panel.h"
#include "screens/championship/ui_champ_panel.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/episode/ui_episode_panel.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/controller/entry_timing.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_boss_panel.h"
#include "screens/modes/ui_challenge_panel.h"
#include "screens/modes/ui_practice_hurdle_panel.h"
#include "screens/modes/ui_practice_panel.h"
#include "screens/modes/ui_special_panel.h"
#include "screens/modes/ui_thema_panel.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/social/ui_guild_panel.h"
#include "screens/social/ui_popup_guild_search.h"
#include "socket/socket_manager.h"
#include "ui/overlays/ui_global_notice.h"

namespace tambrel {
namespace {

// Tells the player when the mode is still locked.
bool HasLevel(int unlockLevel, std::string_view refusalKey) {
  // Reaching the unlock level exactly is enough.
  if (GameData::Get().level >= unlockLevel) return true;
  UIGlobalNotice::Instance()->Open(TextDataManager::GetText(refusalKey));
  return false;
}

// Friends see where the player is.
void ReportStatus(const std::string& status) {
  // Without a socket manager the status is dropped and navigation goes on.
  if (const auto sockets = SocketManager::Instance()) sockets->RequestUpdateStatus(status);
}

}  // namespace

void Lobby::GoLobby() {
  if (menuState == MenuState::Lobby) return;
  RefreshMenuState(MenuState::Lobby);
  GetUILobby()->Open(false);
}

void Lobby::GoCamp(const std::string& option) {
  if (menuState == MenuState::Camp) return;
  RefreshMenuState(MenuState::Camp);
  GetUICampPanel()->Open(option);
}

void Lobby::GoShop(const std::string& shopType) {
  // The tutorial takes place on the card page.
  const std::string page = GameData::Get().IsCompletedTutorial("TUTO_SHOP") ? shopType : "CARD";
  // Within the shop only the page changes, without a new request for prices.
  if (menuState == MenuState::Shop) return GetUIShopPanel()->Open(page);
  // The callback captures only this, so the page has to outlive the call in the member. The
  // parameter has the same name, hence the explicit this->.
  this->shopType = page;
  const auto open = [this] {
    RefreshMenuState(MenuState::Shop);
    GetUIShopPanel()->Open(this->shopType);
  };
  WebServer::Instance()->SendRefreshPriceData({this, open});
}

void Lobby::GoGuild() {
  // A player without a guild gets the search popup over the present menu, and menuState does not
  // change.
  if (!GameData::Get().guildData) {
    if (menuState == MenuState::Guild) return;
    return WebServer::Instance()->SendRequestGuildSearch("", {this, [] { UIPopupGuildSearch::Instance()->Open(); }});
  }
  const auto open = [this] {
    // Checked again because the reply may have left the player without a guild. The present menu
    // then stays.
    if (!GameData::Get().guildData) return;
    ReportStatus("GR");
    // GoGuild has no early return for a player with a guild, so a call from within the guild menu
    // closes the panel here and opens it again on the info tab.
    RefreshMenuState(MenuState::Guild);
    GetUIGuildPanel()->Open(UIGuildPanel::GuildTabType::GUILD_INFO);
  };
  WebServer::Instance()->SendRequestMyGuildInfo({this, open});
}

void Lobby::GoEpisode(const std::string& option) {
  if (menuState == MenuState::Episode) return;
  RefreshMenuState(MenuState::Episode);
  GetUIEpisodePanel()->Open(option);
}

void Lobby::GoPractice(bool isAnimation) {
  if (menuState == MenuState::Practice) return;
  // Kept in a member for the callback, which runs after this call has returned.
  isPracticeAnimation = isAnimation;
  const auto open = [this] {
    RefreshMenuState(MenuState::Practice);
    GetUIPracticePanel()->Open(isPracticeAnimation);
  };
  WebServer::Instance()->SendRequestPracticeDatas({this, open});
}

void Lobby::GoPracticeHurdle(bool isAnimation, bool isRequest) {
  GoPracticeKind(MenuState::PracticeHurdle, isAnimation, isRequest);
}

void Lobby::GoPracticeCharacter(bool isAnimation, bool isRequest) {
  GoPracticeKind(MenuState::PracticeCharacter, isAnimation, isRequest);
}

void Lobby::GoPracticePattern(bool isAnimation, bool isRequest) {
  GoPracticeKind(MenuState::PracticePattern, isAnimation, isRequest);
}

// The three kinds share one panel and differ only in the menuState they set. Moving from one kind
// to another therefore closes and reopens the same panel.
void Lobby::GoPracticeKind(MenuState kind, bool isAnimation, bool isRequest) {
  if (menuState == kind) return;
  isPracticeAnimation = isAnimation;
  const auto open = [this, kind] {
    // Has to come before Open: between two practice kinds it closes the very panel that is opened
    // next, and in the reverse order the panel would end up closed.
    RefreshMenuState(kind);
    GetUIPracticeHurdlePanel()->Open(isPracticeAnimation);
  };
  // Without a request the same lambda runs at once, so the switch is complete when this method
  // returns.
  isRequest ? WebServer::Instance()->SendRequestPracticeDatas({this, open}) : open();
}

void Lobby::GoThema() {
  if (menuState == MenuState::Thema) return;
  const auto open = [this] {
    RefreshMenuState(MenuState::Thema);
    const Ref<UIThemaPanel> panel = GetUIThemaPanel();
    panel->Open();
    // The ranking list is filled from the callback given to the entry animation, not together with
    // Open. The delay is 0, unlike in the three special modes.
    panel->UIAnimationStart(0, kEntrySeconds, [panel] { panel->RefreshRankingList(); });
  };
  WebServer::Instance()->SendRequestThemaRunHistoryData({this, open});
}

void Lobby::GoChampionship() {
  if (menuState == MenuState::Championship) return;
  RefreshMenuState(MenuState::Championship);
  const Ref<UIChampPanel> panel = GetUIChampPanel();
  panel->Open();
  panel->UIAnimationStart(0, kEntrySeconds, [panel] { panel->RefreshRankingList(UIChampPanel::RankingType::League); });
}

void Lobby::GoChampWating() {
  if (menuState == MenuState::ChampWating) return;
  RefreshMenuState(MenuState::ChampWating);
  GetUIChampWaitingPanel()->Open();
}

void Lobby::GoSpecial(bool isAnimation) {
  if (menuState == MenuState::Special) return;
  isSpecialAnimation = isAnimation;
  const auto open = [this] {
    RefreshMenuState(MenuState::Special);
    GetUISpecialPanel()->Open(isSpecialAnimation);
  };
  WebServer::Instance()->SendRequestSpecialData({this, open}, {});
}

void Lobby::GoBattle(bool isRequest) {
  if (menuState == MenuState::Battle) return;
  // The level is checked before anything is sent or closed, so a refused player stays in the
  // present menu with just the notice.
  if (!HasLevel(GameData::BATTLE_UNLOCK_LEVEL, "SYSTEM_NOTICE_FAIL_GOTO_BATTLE")) return;
  const auto open = [this] {
    RefreshMenuState(MenuState::Battle);
    GetUIBattlePanel()->Open();
    // The member can be used directly because GetUIBattlePanel has filled it on first use. GoBoss
    // and GoChallenge rely on the same.
    uiBattlePanel->UIAnimationStart(kModeEntryDelay, kEntrySeconds);
  };
  isRequest ? WebServer::Instance()->SendRequestSpecialData({this, open}, {}) : open();
}

void Lobby::GoBoss() {
  if (menuState == MenuState::Boss) return;
  if (!HasLevel(GameData::BOSS_UNLOCK_LEVEL, "SYSTEM_NOTICE_FAIL_GOTO_BOSS")) return;
  RefreshMenuState(MenuState::Boss);
  GetUIBossPanel()->Open();
  uiBossPanel->UIAnimationStart(kModeEntryDelay, kEntrySeconds);
}

void Lobby::GoChallenge() {
  if (menuState == MenuState::Challenge) return;
  if (!HasLevel(GameData::CHALLENGE_UNLOCK_LEVEL, "SYSTEM_NOTICE_FAIL_GOTO_CHALLENGE")) return;
  RefreshMenuState(MenuState::Challenge);
  GetUIChallengePanel()->Open();
  uiChallengePanel->UIAnimationStart(kModeEntryDelay, kEntrySeconds);
}

void Lobby::GoBack() {
  // RefreshMenuState sets isTouchable again, so a completed switch of menus also lifts this block.
  if (!isTouchable) return;
  switch (menuState) {
    case MenuState::Lobby: SceneManager::Instance()->LoadTitleScene(); break;
    case MenuState::PracticeHurdle:
    case MenuState::PracticeCharacter:
    // GoPractice waits for its request, so menuState still names the old menu when this call
    // returns. The same holds for GoSpecial below.
    case MenuState::PracticePattern: GoPractice(false); break;
    case MenuState::ChampWating: GoChampionship(); break;
    case MenuState::Battle:
    case MenuState::Boss:
    case MenuState::Challenge: GoSpecial(false); break;
    // Every menu without a parent of its own leads home. From Boss the way back is Special, then
    // Lobby, then the title scene.
    default: GoLobby();
  }
  // Sent after each branch, whichever menu was left, but not when the touch check above has
  // returned early.
  ReportStatus("LB");
}

}  // namespace tambrel
