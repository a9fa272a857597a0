/*
 * Answers the shared scene code's questions about the lobby, the run and the windows above them.
 * The methods look up whichever singletons exist at the moment of the call, so the same object
 * serves every scene. The back key goes through layers: overlays first, then the title, the lobby
 * or the run, and the first layer that claims it ends the search.
 */
#include <utility>

#include "core/app/input_manager.h"
#include "core/app/scene_front_end.h"
#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/runner/previews/render_texture_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_match_loading.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/episode/ui_episode_panel.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/run/lobby_game.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "socket/socket_manager.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/global_ui_manager.h"
#include "ui/windows/ui_popup_go_out_game.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The back key for what lies above every scene. False when nothing does.
bool GoBackInOverlays() {
  const SystemPopupManager& popups = *SystemPopupManager::Instance();
  const auto dialogue = DialogueManager::Instance();
  // Loading comes before every other check, so the key is swallowed and closes nothing while a
  // scene or popup is still loading.
  if (popups.IsLoading() || SceneManager::Instance()->IsLoading()) return true;
  if (popups.IsExistOpenedPopup()) {
    popups.systemPopup->ClosePopup();
    return true;
  }
  if (popups.IsOpenMatchingPopup()) {
    // Once matched, the search is no longer cancelled from here, but the key is still used up so
    // that it does not reach the scene below.
    if (!popups.matchPopup->IsMatched()) popups.matchPopup->CancelMatch();
    return true;
  }
  if (dialogue && dialogue->IsDialoguing()) return true;
  if (!GlobalUIManager::Instance()->IsExistOpenedPopup()) return false;
  GlobalUIManager::Instance()->CloseByEscape();
  return true;
}

void GoBackInLobby(Lobby& lobby) {
  // One press does one thing: with a popup and the guild chat both open, the first press goes to
  // the popup and the chat waits for the next.
  if (lobby.IsExistOpenedPopup()) return lobby.CloseByEscape();
  if (lobby.uiGuildChatPanel && lobby.uiGuildChatPanel->IsOpenPanel()) {
    return lobby.uiGuildChatPanel->OnClickOpenGuildChat();
  }
  switch (lobby.GetMenuState()) {
    case Lobby::MenuState::Lobby: return InputManager::OpenQuitAppPopup();
    case Lobby::MenuState::ChampWating: return lobby.uiChampWaitingPanel->GoBack();
    case Lobby::MenuState::Episode: return lobby.uiEpisodePanel->GoBack();
    default: return lobby.GoBack();
  }
}

void GoBackInPause(UIGamePlayPause& pause) {
  // The key waits for the continue button: until that can be clicked, a press is used up without
  // effect.
  if (!pause.IsContinueBtnClickable()) return;
  // With the leave popup open, the first press closes it and the next one resumes the run.
  UIPopupGoOutGame::IsShown() ? UIPopupGoOutGame::Instance()->Close() : pause.StartContinue();
}

// False when the key falls to the run's one-shot handlers.
bool GoBackInRun(GamePlay& run) {
  const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
  // A paused run claims the key even without a HUD, so it does not fall to the one-shot handlers.
  if (GamePlay::IsPause()) {
    if (hud) GoBackInPause(*hud->uiCommon->uiPause);
  } else if (hud && hud->uiCommon->btnPause->IsActiveInHierarchy()) {
    run.PauseGamePlay();
  } else {
    return false;
  }
  return true;
}

// The game's scenes, for the scene changer, the essentials, the audio and the back key below them.
class GameScenes final : public SceneFrontEnd {
 public:
  void ResetGamePlayProgress() override { GamePlay::ObjectLoadedProgressValue() = 0; }

  std::pair<std::string, std::string> LoadingTipKeysOfReadyRun() override {
    const std::string& mode = GamePlayData::Get().readyPlayMode;
    const GameData& player = GameData::Get();
    // The mode alone does not decide the tip: a battle mode without battle data, or a story run
    // whose boss has no id, ends at the normal tip below.
    const bool isBattle = mode == PlayMode::kSpeedRun || mode == PlayMode::kSurvivor || mode == PlayMode::kHunting;
    if (mode == PlayMode::kChampionship) {
      return {SceneManager::LOADING_TIP_CHAMP, SceneManager::LOADING_TIP_CHAMP_SINGLE};
    } else if (isBattle && player.battleInfoData) {
      return {SceneManager::LOADING_TIP_BATTLE, player.battleInfoData->type};
    } else if (mode == PlayMode::kStory && player.bossData && !player.bossData->id.empty()) {
      return {SceneManager::LOADING_TIP_BOSS, player.bossData->id};
    }
    return {SceneManager::LOADING_TIP_NORMAL, SceneManager::LOADING_TIP_NORMAL_DEFAULT};
  }

  void CleanUpScene(const std::string& targetScene) override {
    if (const auto lobby = Lobby::Instance()) lobby->CleanUpPanels();
    if (const auto popups = SystemPopupManager::Instance()) popups->CleanUpPopups();
    if (const auto overlays = GlobalUIManager::Instance()) overlays->CleanUpPopups();
    // The dialogue manager can exist without a panel, and is cleaned up only when it has one.
    if (const auto dialogue = DialogueManager::Instance(); dialogue && dialogue->dialoguePanel) {
      dialogue->CleanUpDialogue();
    }
    if (const auto views = RenderTextureManager::Instance()) views->CleanUpRenderTextures();
    // Takes the scene about to load, not the one being left.
    if (const auto sockets = SocketManager::Instance()) sockets->ConnectByScene(targetScene);
  }

  bool IsLobbyMainShown() override {
    const Ref<Lobby> lobby = Lobby::Instance();
    return lobby && lobby->GetMenuState() == Lobby::MenuState::Lobby;
  }

  void RefreshSceneCamera() override {
    // The lobby is asked first, so a run's camera is refreshed only when no lobby exists.
    if (Lobby::Instance()) {
      if (const auto background = LobbyGame::Instance()) background->RefreshCameraSizeRateFromUI();
    } else if (GamePlay::Instance()) {
      if (const auto camera = GameCameraManager::Instance()) camera->RefreshCameraSizeRateFromUI();
    }
  }

  float BgmPitch() override {
    const Ref<GamePlay> run = GamePlay::Instance();
    // Outside a run the music plays at its normal pitch.
    return run ? run->GetGamePlaySoundPicth() : 1.0f;
  }

  bool TakeBackKey() override {
    if (GoBackInOverlays()) return true;
    if (SceneManager::GetSceneName() == SceneManager::TITLE) {
      InputManager::OpenQuitAppPopup();
    } else if (const Ref<Lobby> lobby = Lobby::Instance()) {
      GoBackInLobby(*lobby);
    } else if (const Ref<GamePlay> run = GamePlay::Instance(); run && !GamePlay::IsBattle()) {
      return GoBackInRun(*run);
    }
    // Reached by a battle run too, which the branch above leaves out: the key is used up there
    // without pausing anything. Only a run outside battle can hand the key on.
    return true;
  }
};

const SceneFrontEnd::GameOwn<GameScenes> kGameScenes;

}  // namespace
}  // namespace tambrel
