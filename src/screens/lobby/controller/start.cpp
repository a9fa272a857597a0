/*
 * Brings the lobby scene up in one long chain of callbacks. OnStart sends a player who is not
 * logged in back to the title; otherwise it prepares the background, sounds and options and starts
 * the lobby's run. When that reports back, three server requests go out one after another: term
 * record, message list, friends. Each is sent from the success callback of the one before, and a
 * failed one is repeated by itself through RetryOnOk. The last answer starts the music and
 * RemoveLoadingProcess, which uncovers the scene and builds its panels.
 */
#include <string>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/scene_manager.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/pointer_listener.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/run/lobby_game.h"
#include "screens/lobby/ui_currency_panel.h"
#include "screens/social/ui_global_invite_game.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "ui/effects/ui_effect.h"
#include "ui/windows/retry_popup.h"
#include "ui/windows/window_instance.h"

namespace tambrel {

DEFINE_COMPONENT(Lobby) {
  FIELDS(audioManager, lobbyMainCamera, popupStack, anchorRightGuid, objBackground, uiEffectBackground, btnTouchScreen,
         lobbyCurrencyCamera, lobbyGuildChatCamera);
}

void Lobby::OnStart() {
  Time::SetScale(1);
  // Leaves before anything else is set up, since the requests further down the chain are made for
  // a logged-in player.
  if (!WebServer::Instance()->IsLogin()) return SceneManager::Instance()->LoadTitleScene();

  objBackground->SetActive(true);
  uiEffectBackground->StartEffect(false);
  PointerListener::Of(*btnTouchScreen).onPress = {this, [this](Ref<Node>, bool pressed) { OnPressScreen(pressed); }};
  LoadSounds();
  GameOptions::SetAlwaysGamePerformancelLevelZero(false);
  GameOptions::ResetEpisodeRestartCount();
  LobbyGame::Instance()->StartLobbyGame({this, [this] {
                                           RequestTermRecord();
                                           ResourceManager::Instance()->ClearGourpMapNameList();
                                           AppsFlyerManager::Instance()->SendRunningPartner(
                                               GameData::Get().inviteFriendId);
                                         }});
  // The effect was started above whatever the level; here it is switched off again unless the
  // level is high.
  RefreshGamePerformanceLevel();
}

void Lobby::RefreshGamePerformanceLevel() {
  uiEffectBackground->SetActive(GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_HIGH);
}

// The old music stops before the lists are loaded, and Init comes after both of them. No music
// starts here: BGM_Lobby waits for the friend list.
void Lobby::LoadSounds() {
  using enum ResourceManager::DownloadAudio;
  audioManager->StopBgm_Immediate();
  // The using enum makes Lobby mean the audio list inside this function, not the class.
  for (const auto list : {Lobby, Voice})
    audioManager->LoadAudioData(ResourceManager::Instance()->GetDownloadAudioList(list));
  audioManager->Init();
}

// The retry names this same method, so a failure repeats this request alone and the chain goes on
// from here.
void Lobby::RequestTermRecord() {
  WebServer::Instance()->SendRefreshTermRecordData({this, &Lobby::RequestMessageList},
                                                   RetryOnOk({this, &Lobby::RequestTermRecord}));
}

void Lobby::RequestMessageList() {
  WebServer::Instance()->SendRequestMessageList({this, &Lobby::RequestFriends},
                                                RetryOnOk({this, &Lobby::RequestMessageList}));
}

void Lobby::RequestFriends() {
  const auto reveal = [this] {
    audioManager->PlayBgm("BGM_Lobby");
    StartTask(RemoveLoadingProcess());
  };
  // Without a way to ask again, a friend list that fails leaves the lobby behind its loading screen for good, with
  // nothing that the player can do but quit.
  WebServer::Instance()->SendFriendDatas(0, {this, reveal}, RetryOnOk({this, &Lobby::RequestFriends}));
}

Task Lobby::RemoveLoadingProcess() {
  // The loading screen stays one more second after the last answer, and InitLobbyUI runs only once
  // it has been told to hide.
  co_await Seconds(1);
  SceneManager::Instance()->HideLoading();
  InitLobbyUI();
  // The exchange empties the stored message as it reads it, so the next start of the lobby does
  // not open the same invitation again.
  if (const std::string invitation = std::exchange(GameData::Get().championshipInviteMsg, {}); !invitation.empty()) {
    UIGlobalInviteGame::Instance()->Open(invitation);
  }
  CheckTakeGuildMasterPopup();
}

void Lobby::InitLobbyUI() {
  menuState = MenuState::None;
  // Both panels are made once and kept. The currency panel is opened at each call, while the chat
  // panel gets its Init only when it is made.
  if (!uiCurrencyPanel) {
    uiCurrencyPanel = ResourceManager::LoadResource<UICurrencyPanel>("UIPanel/UICurrencyPanel");
    ShowUnder(uiCurrencyPanel->GetNode(), lobbyCurrencyCamera->GetNode());
  }
  uiCurrencyPanel->Open();
  if (!uiGuildChatPanel) {
    uiGuildChatPanel = ResourceManager::LoadResource<UIGuildChatPanel>("UIPanel/UIGuildChatPanel");
    ShowUnder(uiGuildChatPanel->GetNode(), lobbyGuildChatCamera->GetNode());
    uiGuildChatPanel->Init();
  }

  // A menu asked for in advance takes the place of the home screen. It is cleared as it is read,
  // so it works once; a value such as SHOP goes straight to GoShop and the home screen is not
  // opened here.
  if (const std::string action = std::exchange(GameData::Get().targetMenu, {}); !action.empty()) {
    ExecuteSystemAction(action, "");
  } else {
    RefreshMenuState(MenuState::Lobby);
    GetUILobby()->Open(true);
  }
}

}  // namespace tambrel
