/*
 * Leaves the title once the account is complete. A player who has finished the start tutorial goes
 * straight to the lobby; another sees the opening movie and is sent into the first stage. That
 * second path is a chain of callbacks: movie, record refresh, play request, transition, game
 * start. The playSetting member ties its last steps together.
 */
#include "core/app/audio/audio_manager.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/movie_library.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/fault.h"
#include "run/stage/game_start_manager.h"
#include "shell/title/title.h"

namespace tambrel {
namespace {

constexpr char kFirstStage[] = "1_1_1";
constexpr int kNormalStageType = 0;

}  // namespace

void Title::FinishTitle() {
  GameData& player = GameData::Get();
  player.isTestTutorial = false;
  // Stored ahead of the branch, so both ways out of the title leave the same local account data.
  GameData::SaveLocalAccountData(WebServer::Instance()->UserID(), player.level, player.myNickname);
  if (player.IsCompletedTutorial("TUTO_START")) return SceneManager::Instance()->LoadLobbyScene();

  AppsFlyerManager::Instance()->SendEventTrack("13_intromovie_start");
  audioManager->StopBgm_Immediate();
  MovieLibrary::PlayStreamingAssetMovie("Opening.mp4", false, {this, &Title::OnIntroMovieEnd});
}

void Title::OnIntroMovieEnd() {
  AppsFlyerManager::Instance()->SendEventTrack("14_intromovie_finish");
  WebServer::Instance()->SendRefreshTermRecordData({this, &Title::OnRefreshTermRecordData}, {});
}

void Title::OnRefreshTermRecordData() {
  // Kept in a member, not a local, because OnCompleteCubeTransition starts the game with the very
  // setting that the server was told about here.
  playSetting.InitDatas();
  playSetting.character = kDefaultCostume;
  WebServer::Instance()->SendPlayEpisodeGame(kFirstStage, kNormalStageType, playSetting.GetPlaySetting(),
                                             {this, &Title::OnCompleteSendPlayEpisodeGame}, {});
}

void Title::OnCompleteSendPlayEpisodeGame() {
  SceneManager& scenes = *SceneManager::Instance();
  scenes.SetLoadingTipKeys(SceneManager::LOADING_TIP_NORMAL, SceneManager::LOADING_TIP_NORMAL_DEFAULT);
  scenes.ShowCubeTransition({this, &Title::OnCompleteCubeTransition}, TransitionColorType::GREEN);
}

void Title::OnCompleteCubeTransition() {
  const EpisodeStageDetailData* stage = Tables().GetEpisodeStageData(kFirstStage);
  // Without a table row there is nothing to start, so the gap is reported and no game begins.
  if (!stage) return ReportMissing("episode stage", kFirstStage);
  GameStartManager::Instance()->StartEpisodeModeGame(*stage, playSetting);
}

}  // namespace tambrel
