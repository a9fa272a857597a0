/*
 * Turns the Escape key into one step back, and settles what happens when the app returns from the
 * background. A press is offered to the overlays first, then to the title, the lobby or the run,
 * and the first that takes it ends the handling. Pausing notes the time, and returning measures
 * the absence against it to choose between a restart, a clock refresh and simply carrying on.
 */
#include "app/input_manager.h"

#include <utility>

#include "app/essential_object_manager.h"
#include "app/scene_manager.h"
#include "app/system_popup_manager.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/single_instance.h"
#include "hud/ui_game_play_base.h"
#include "hud/ui_game_play_common.h"
#include "hud/ui_game_play_pause.h"
#include "resources/text_data_manager.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_match_loading.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/episode/ui_episode_panel.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "stage/game_play.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/global_ui_manager.h"
#include "ui/windows/ui_popup_go_out_game.h"
#include "ui/windows/ui_system_popup.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

// After more seconds in the background than this, the server is asked for the time.
constexpr double kClockRefreshTime = 60;

// The back key for what lies above every scene. False when nothing does.
bool GoBackInOverlays() {
  const SystemPopupManager& popups = *SystemPopupManager::Instance();
  const auto dialogue = DialogueManager::Instance();
  // True without any action swallows the key, so nothing beneath a loading screen reacts.
  if (popups.IsLoading() || SceneManager::Instance()->IsLoading()) return true;
  if (popups.IsExistOpenedPopup()) {
    popups.systemPopup->ClosePopup();
    return true;
  }
  if (popups.IsOpenMatchingPopup()) {
    // Once matched, the search can no longer be cancelled, but the press is still used up here.
    if (!popups.matchPopup->IsMatched()) popups.matchPopup->CancelMatch();
    return true;
  }
  if (dialogue && dialogue->IsDialoguing()) return true;
  if (!GlobalUIManager::Instance()->IsExistOpenedPopup()) return false;
  GlobalUIManager::Instance()->CloseByEscape();
  return true;
}

void GoBackInPause(UIGamePlayPause& pause) {
  if (!pause.IsContinueBtnClickable()) return;
  // An open leave-the-game popup is closed first, so resuming the run takes another press.
  UIPopupGoOutGame::IsShown() ? UIPopupGoOutGame::Instance()->Close() : pause.StartContinue();
}

}  // namespace

DEFINE_COMPONENT(InputManager) {}

Ref<InputManager> InputManager::Instance() { return InstanceSlot<InputManager>(); }

void InputManager::OnCreate() { ClaimInstance(*this); }

void InputManager::Update() {
  if (Input::WasKeyPressed(Key::Escape)) OnBackKey();
}

void InputManager::OnBackKey() {
  if (GoBackInOverlays()) return;
  if (SceneManager::GetSceneName() == SceneManager::TITLE) {
    OpenQuitAppPopup();
  } else if (const Ref<Lobby> lobby = Lobby::Instance()) {
    GoBackInLobby(*lobby);
  } else if (const Ref<GamePlay> run = GamePlay::Instance(); run && !GamePlay::IsBattle()) {
    GoBackInRun(*run);
  }
}

void InputManager::GoBackInLobby(Lobby& lobby) {
  // Goes from the top layer down: popups, then the chat panel, then the menu itself. Each press
  // closes one layer.
  if (lobby.IsExistOpenedPopup()) return lobby.CloseByEscape();
  if (lobby.uiGuildChatPanel && lobby.uiGuildChatPanel->IsOpenPanel()) {
    return lobby.uiGuildChatPanel->OnClickOpenGuildChat();
  }
  switch (lobby.GetMenuState()) {
    case Lobby::MenuState::Lobby: return OpenQuitAppPopup();
    case Lobby::MenuState::ChampWating: return lobby.uiChampWaitingPanel->GoBack();
    case Lobby::MenuState::Episode: return lobby.uiEpisodePanel->GoBack();
    default: return lobby.GoBack();
  }
}

void InputManager::GoBackInRun(GamePlay& run) {
  const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
  if (GamePlay::IsPause()) {
    if (hud) GoBackInPause(*hud->uiCommon->uiPause);
  } else if (hud && hud->uiCommon->btnPause->IsActiveInHierarchy()) {
    run.PauseGamePlay();
  } else {
    // The condition picks the member itself, onEscapeMethod before onEscapeMethodGo, and the
    // exchange empties it before the call. A handler therefore runs once, and a new one that it
    // sets while running is not wiped afterwards.
    std::exchange(onEscapeMethod ? onEscapeMethod : onEscapeMethodGo, {})();
  }
}

void InputManager::InitEscapeMethod() {
  onEscapeMethod = {};
  onEscapeMethodGo = {};
}

void InputManager::OpenQuitAppPopup() {
  UISystemPopup::Instance()->Open(TextDataManager::GetSystemText("TEXT_QUIT_APPLICATION"), {}, &Application::Quit);
}

void InputManager::RestartApp() { SceneManager::Instance()->LoadTitleScene(); }

void InputManager::OnApplicationPause(bool paused) {
  const double now = EssentialObjectManager::Instance()->GetRealtimeSinceStartUp();
  if (paused) {
    isPause = true;
    pauseTime = now;
  } else if (pauseTime > 0) {
    SettleReturn(now - pauseTime);
  }
}

void InputManager::SettleReturn(double secondsAway) {
  // On this path isPause stays true, since the popup leads to a restart and not back into play.
  if (secondsAway > SUSPEND_TIME) {
    UISystemPopup::Instance()->Open(TextDataManager::GetSystemText("SYSTEM_SUSPEND_TIMEOUT"), &RestartApp);
  } else if (WebServer::Instance()->IsLogin() && secondsAway > kClockRefreshTime) {
    // Here isPause falls only when the callback runs, not when the request is sent. The comparison
    // is strict: an absence of exactly 60 seconds asks for nothing.
    WebServer::Instance()->SendRefreshTime({this, [this] { isPause = false; }});
  } else {
    isPause = false;
  }
}

}  // namespace tambrel
