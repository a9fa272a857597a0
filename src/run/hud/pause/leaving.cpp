// The ways out of a stopped run: to the lobby, or into the same stage again.
#include "run/hud/ui_game_play_pause.h"

#include <string>

#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/scene/time.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "ui/windows/ui_popup_go_out_game.h"

namespace tambrel {
namespace {

// A championship against others or in experience mode doesn't count, so it can't be restarted from
// the menu.
bool IsSoloChampionship() {
  return GamePlay::IsChampionShip() && !GamePlay::IsChampionshipMulti() && !GamePlay::IsExperienceMode();
}

// The ticket is looked at on each call, so a challenge stops being restartable as soon as the last
// one is spent.
bool IsChallengeWithTicket() { return GamePlay::IsChallengeMode() && GameData::Get().specialTicket > 0; }

UIPopupGoOutGame::GoOutType GoOutTypeOfRun() {
  using enum UIPopupGoOutGame::GoOutType;
  const GamePlayData& play = GamePlayData::Get();
  // Boss is tested first, so a run marked as both boss and bonus counts as Boss.
  if (play.isBossPlay) return Boss;
  return play.isBonusPlay ? Bonus : Normal;
}

// Empty for what the player does not own.
std::string SelectedCostume(const std::string& objectId) {
  const auto object = GameData::Get().GetObjectData(objectId);
  return object ? object->GetCurrentSelectedCostume() : "";
}

// The stage decides who takes part and the player's own selection decides the costume. A slot
// whose object the player doesn't own gets an empty string from SelectedCostume.
PlaySetting TeamOf(const EpisodeStageDetailData& stage) {
  PlaySetting team;
  team.character = SelectedCostume(stage.character);
  team.ride = SelectedCostume(stage.ride);
  team.pet = SelectedCostume(stage.pet);
  team.capsule = SelectedCostume(stage.capsule);
  return team;
}

}  // namespace

// The next scene starts at its own pace, whatever the run had reached.
void UIGamePlayPause::OnDestroy() { Time::SetScale(1); }

void UIGamePlayPause::OnClickGotoMain() {
  // This only opens the question. The run is left in LeaveToLobby, which the popup gets as its
  // callback.
  UIPopupGoOutGame::Instance()->Open(GoOutTypeOfRun(), {this, &UIGamePlayPause::LeaveToLobby}, {});
}

// Nothing is sent: the run is dropped. Its time goes on again, so that the menu's check closes the popup meanwhile.
void UIGamePlayPause::LeaveToLobby() {
  const Ref<GamePlay> run = GamePlay::Instance();
  const Ref<SceneManager> scenes = SceneManager::Instance();
  // Checked before time is touched: if either is gone, the run stays stopped behind the menu
  // instead of moving on with no scene to follow.
  if (!run || !scenes) return;
  Time::SetScale(run->GetGamePlayTimeScale());
  run->SetLobbyTargetMenu();
  scenes->LoadLobbyScene();
}

// Differs from LeaveToLobby in setting no target menu for the lobby.
void UIGamePlayPause::OnClickStoryFailOk() {
  const Ref<GamePlay> run = GamePlay::Instance();
  const Ref<SceneManager> scenes = SceneManager::Instance();
  if (!run || !scenes) return;
  Time::SetScale(run->GetGamePlayTimeScale());
  scenes->LoadLobbyScene();
}

// ShowFailureForm puts this on the escape key. It leaves the time scale alone, since OnDestroy
// resets it when the scene goes.
void UIGamePlayPause::OnClickNext() { SceneManager::Instance()->LoadLobbyScene(); }

void UIGamePlayPause::OnClickTutorialRePlay() { SceneManager::Instance()->LoadGamePlayScene(); }

// Keep this in step with the branches of OnClickRestart. A mode allowed here but without a branch
// there would show a button that only stops time again.
bool UIGamePlayPause::IsRestartable() {
  return IsSoloChampionship() || GamePlay::IsPracticeRunMode() || GamePlay::IsEpisodeMode() || IsChallengeWithTicket();
}

// The run goes on while the request is under way; a failed one is the web client's to offer again.
void UIGamePlayPause::OnClickRestart() {
  if (const auto run = GamePlay::Instance()) Time::SetScale(run->GetGamePlayTimeScale());
  if (IsSoloChampionship()) {
    RestartChampionship();
  } else if (GamePlay::IsPracticeRunMode()) {
    RestartPractice();
  } else if (IsChallengeWithTicket()) {
    RestartChallenge();
  } else if (GamePlay::IsEpisodeMode()) {
    RestartEpisode();
  } else {
    // No mode matched and no request was sent, so the time released at the top is stopped again.
    Time::SetScale(0);
  }
}

void UIGamePlayPause::RestartChampionship() {
  GameData& user = GameData::Get();
  // Done before the request, so that the setting sent and the one started with both come after
  // this change.
  user.CurPlaySetting().SetRandomRealyChar();
  const auto start = [&user] {
    GameStartManager::Instance()->StartChampionshipGame(user.championshipSeletedStage, user.CurPlaySetting());
  };
  // The request counts stages from 1 and the client from 0: index 0 is sent as 1, while the
  // callback starts the game with the plain index.
  WebServer::Instance()->SendPlayGame(user.CurPlaySetting().GetPlaySetting(), user.curTeamIndex, "NORMAL",
                                      user.championshipSeletedStage + 1, {this, start}, {});
}

void UIGamePlayPause::RestartPractice() {
  const std::string id = GamePlayData::Get().practiceID;
  // The closure holds its own copy of the id and looks the stage up when the answer arrives. An id
  // without a row starts nothing.
  const auto start = [id] {
    if (const auto* stage = Tables().GetPracticeData(id)) {
      GameStartManager::Instance()->StartPracticeGame(*stage, GameData::Get().practicePlaySetting);
    }
  };
  WebServer::Instance()->SendPlayPractice(id, GameData::Get().practicePlaySetting, {this, start}, {});
}

void UIGamePlayPause::RestartChallenge() {
  const GameData& user = GameData::Get();
  if (!user.challengeData) return;
  const std::string type = user.challengeData->challengeType;
  // As in RestartPractice, only the key is carried along; the row and the play setting are read
  // when the answer comes.
  const auto start = [type] {
    if (const auto* stage = Tables().GetChallengeData(type)) {
      GameStartManager::Instance()->StartChallengeGame(*stage, GameData::Get().challengePlaySetting);
    }
  };
  WebServer::Instance()->SendPlayChallenge(type, user.challengePlaySetting, {this, start}, {});
}

void UIGamePlayPause::RestartEpisode() {
  const std::string id = GamePlayData::Get().episodeID;
  const EpisodeStageDetailData* stage = Tables().GetEpisodeStageData(id);
  if (!stage) return;
  const PlaySetting team = TeamOf(*stage);
  // Stage and team are copied into the closure, so it depends on neither the table pointer nor
  // this call's locals when the answer arrives.
  const auto start = [stage = *stage, team] {
    // Marked only after the server has agreed, and before the game starts, so a failed request
    // leaves the last script id as it was.
    GameData::Get().lastPlayedEpisodeDataStartScriptID = "RESTART";
    GameStartManager::Instance()->StartEpisodeModeGame(stage, team);
  };
  WebServer::Instance()->SendPlayEpisodeGame(id, static_cast<int>(stage->GetStageType()), team.GetPlaySetting(),
                                             {this, start}, {});
}

}  // namespace tambrel
