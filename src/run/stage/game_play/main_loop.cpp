// One frame of the stage.

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/scene/time.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/objects/calculate_zone_rainbow_way.h"
#include "run/runner/capsule.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/runner/shadow.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// An effect this far behind the runner is off the screen.
constexpr float kEffectLeftBehindDistance = 40;
constexpr float kShadowAnglePerGradient = 50;
constexpr float kBackgroundScale = 4.5f;

void FollowRunner(Shadow& shadow, Player& runner) {
  float groundY = 0;
  float gradient = 0;
  if (runner.IsLandingOnHurdle()) {
    groundY = runner.GetLandingPosYByHurdle();
    gradient = runner.GetLandingGradientByHurdle();
  } else {
    MapDataManager& map = *MapDataManager::Instance();
    groundY = map.GetLandingPosY(runner.GetX());
    gradient = map.GetGradient(runner.GetIndexX());
  }
  shadow.Refresh(runner.GetX(), runner.GetY(), groundY, gradient * kShadowAnglePerGradient, runner.IsRide());
}

// Bumping several monsters from below at once earns a word of praise.
void PraiseHeading(Player& runner) {
  if (runner.GetHeadingMonsterNum() > 1) {
    UIGamePlayBase::Instance()->uiCommon->SetScorePoint(UIGameScorePoint::SCORE_TYPE::NICE, 0,
                                                        runner.centerObj->WorldPosition(), 1);
  }
  runner.ResetHeadingMonsterNum();
}

}  // namespace

void GamePlay::StartGameProcess() {
  fpsNum = 0;
  fpsTime = Time::Now();
  Bgm_Start();
  mainLoop.Restart(GameProcess());
}

Task GamePlay::GameProcess() {
  LocalRunner().RenderPos();
  RefreshCameraPos();
  while (true) {
    co_await NextFrame();
    if (!IsPause()) StepStage();
  }
}

void GamePlay::StepStage() {
  Player& runner = LocalRunner();
  GameObjectManager& field = *GameObjectManager::Instance();

  MapDataManager::Instance()->RefreshGameOption(runner.GetIndexX());
  globalEffectManager->Refresh(runner.GetX() - kEffectLeftBehindDistance - cameraManager->GetCameraTechOffsetX());
  RefreshRunners();

  field.DrawMap(runner.GetIndexX() + MAP_PREDRAW_NORMAL);
  if (IsChainedRun() && field.calculateZoneRainbowWay) field.calculateZoneRainbowWay->RefreshWay(runner);
  if (isCameraRefresh) field.RefreshAllElements(runner);
  field.RefreshNpcs(runner);

  RefreshHeldTouch();
  PraiseHeading(runner);
  if (players.size() > 1) RefreshOtherRunners();
  if (std::exchange(isAllKillReservated, false)) AllKill();

  RefreshCameraPos();
  RefreshPartyBonusScoreSavedData();
  CheckGoal();
  UIGamePlayBase::Instance()->Refresh();
}

void GamePlay::RefreshRunners() {
  for (size_t i = 0; i < players.size(); ++i) players[i]->Refresh();
  for (size_t i = 0; i < shadows.size(); ++i) FollowRunner(*shadows[i], *players[i]);
  for (size_t i = 0; i < pets.size(); ++i) pets[i]->Refresh({});
  for (size_t i = 0; i < capsules.size(); ++i) capsules[i]->Refresh();
}

void GamePlay::RefreshOtherRunners() {
  GameObjectManager& field = *GameObjectManager::Instance();
  MultiPlayerDistance();
  for (size_t i = 1; i < players.size(); ++i) {
    field.MultiLandableHurdlesRefresh(*players[i]);
    if (!IsEpisodeMode()) continue;
    field.MultiMonsterElementsRefresh(*players[i]);
    field.MultiTriggerRefresh(*players[i]);
  }
}

void GamePlay::RefreshCameraPos() {
  Player& runner = LocalRunner();
  if (isCameraRefresh) {
    cameraManager->Refresh(runner.GetPosVec(), runner.GetScrollDamage());
    backgroundManager->Refresh(true, cameraManager->GetX(), cameraManager->GetY(), kBackgroundScale);
  }
  // The pet keeps its place in the picture, so it moves after the camera.
  if (const Ref<Pet> pet = runner.GetPet(); pet && !runner.IsOpeningStatus()) pet->RenderPosWithCameraMoving();
}

void GamePlay::CheckGoal() {
  const GamePlayData& play = GamePlayData::Get();
  // A chained run has no goal of its own, and behind its last stage the land runs on flat and bare: there the run would
  // never end, and the one way out, leaving it, sends no result. So running out of map ends it too.
  const bool hasGoal = play.isCheckGoalPlay || IsChainedRun();
  if (!hasGoal || play.isBossPlay || IsStoryMode() || IsBattle() || GameData::Get().IsTestPlay()) return;
  if (LocalRunner().GetIndexX() >= MapDataManager::Instance()->GetMapEndIndexX()) StartGameEnd(true, 0.5f);
}

float GamePlay::GetStageDistanceRate(int playerIndex) const {
  if (playerIndex < 0 || playerIndex >= std::ssize(players)) return 0;
  return MapDataManager::Instance()->GetDistanceRate(players[playerIndex]->GetIndexX());
}

}  // namespace tambrel
