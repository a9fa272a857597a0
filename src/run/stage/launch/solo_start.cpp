/*
 * Starts a solo championship as a chain of callbacks: the transition leads to the server request,
 * and its answer either launches the game or opens a popup.
 */
#include "run/stage/launch/solo_start.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/scene_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "run/stage/game_start_manager.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

void RequestRun(int stage, Callback<> onRefused) {
  GameData& data = GameData::Get();
  // Must come before the request, which sends the current play setting; the launch reads that
  // setting again.
  data.CurPlaySetting().SetRandomRealyChar();
  const auto launch = [stage] {
    GameStartManager::Instance()->StartChampionshipGame(stage, GameData::Get().CurPlaySetting());
  };
  const auto stay = [onRefused](const P_Popup& error) {
    // The transition stays up until the popup's callback runs, and only then does the caller hear
    // of the refusal.
    UISystemPopup::Instance()->Open(error.text, [onRefused] {
      SceneManager::Instance()->HideCubeTransition();
      onRefused();
    });
  };
  // The server is sent stages counted from 1, while the launch keeps counting from 0.
  WebServer::Instance()->SendPlayGame(data.CurPlaySetting().GetPlaySetting(), data.curTeamIndex, "NORMAL", stage + 1,
                                      launch, stay);
}

}  // namespace

void StartSoloChampionship(int stage, AudioManager& music, Callback<> onRefused) {
  SceneManager& scenes = *SceneManager::Instance();
  scenes.SetLoadingTipKeys(SceneManager::LOADING_TIP_CHAMP, SceneManager::LOADING_TIP_CHAMP_SINGLE);
  scenes.ShowCubeTransition({&music, [stage, onRefused] { RequestRun(stage, onRefused); }}, TransitionColorType::BLUE);
  music.StopBgm();
}

}  // namespace tambrel
