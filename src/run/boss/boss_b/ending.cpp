// The end of the bonus stage: at 0 s or near the map's end the ghost king cuts the map away, leaves by its portal
// and opens the coin table.

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_data.h"
#include "engine/render/camera.h"
#include "run/boss/boss_b.h"
#include "run/boss/ui_game_play_boss_b.h"
#include "run/boss/ui_result_boss.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/skill_type.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The stage ends once fewer land tiles than these lie beyond the runner.
constexpr int kMapEndTiles = 160;
constexpr int kEpisodeMapEndTiles = 108;
// What the end cuts away and builds anew around the runner's tile.
constexpr int kCutAhead = 10;
constexpr int kCutTiles = 13;
constexpr int kRebuildAhead = 120;
constexpr Vec3 kFarewellSpeech{-7, 18, 0};
constexpr float kPortalHeight = 8.4f;
constexpr int kLeavingSortingOrder = 1;
constexpr float kShrinkSec = 0.5f;

float CameraWorldX() {
  const Ref<GameCameraManager> cameras = GameCameraManager::Instance();
  const Ref<Camera> camera = cameras ? cameras->GetMainGameCamera() : nullptr;
  return camera ? camera->GetNode().WorldPosition().x : 0;
}

}  // namespace

void BossB::RefreshCheckMapEnd(Player& player) {
  if (bossStatus == BOSS_STATUS::OVER) return;
  const int tilesLeft = GamePlay::IsEpisodeMode() ? kEpisodeMapEndTiles : kMapEndTiles;
  if (player.GetIndexX() + tilesLeft > MapDataManager::Instance()->GetMapEndIndexX()) GameOver(true);
}

void BossB::GameOver(bool isTimeOut) {
  BossCommon::GameOver(isTimeOut);
  bossStatus = BOSS_STATUS::OVER;
  isGhostKingState = false;
  GhostKingEffectOff();
  StopEverything();
  gameover.Restart(GameoverProcess());
  BossHiddenMissionCheck();
  GamePlay::Instance()->StartGameEnd(true, 0.5f);
}

void BossB::BossHiddenMissionCheck() {
  auto& missions = GameData::Get().missionDatas;
  missions["STB_JACKPOT"] = jackpotCount;
  missions["STB_CCOIN"] = GetBossItemCount(kCountCoin5);
}

Task BossB::GameoverProcess() {
  co_await NextFrame();
  co_await Until([this] { return !charAni || charAni->IsAniEndTime(true); });

  const Ref<GamePlay> play = GamePlay::Instance();
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  const auto hud = Hud();
  const Ref<UIResultBoss> result = hud ? hud->uiResultBoss : nullptr;
  Player& runner = play->LocalRunner();
  speechPosition = kFarewellSpeech;
  runner.StartAnimation("idle", true);
  StartAnimation("idle", true);
  if (hud) hud->HideUIBonus();
  runner.StopSkill(SkillType::GHOST_DEBUFF);
  if (result) result->BossTimeOverAni();
  play->audioManager->PlaySound("SFX_EFFECT_BOSS_TIMEOVER");
  // The map ahead is cut away, and the stage's monsters and items leave.
  const int tile = runner.GetIndexX();
  MapDataManager::Instance()->ClearGameLandDatas(tile + kCutAhead);
  objects->SetLandBuildedIndex(tile - kCutAhead);
  objects->landRing.RemoveLands(tile + kCutAhead, kCutTiles);
  objects->DrawMap(tile + kRebuildAhead, false);
  objects->RemoveAllBossFieldObjects();
  StartMoving(ACTION_STEP::END, baseDx, baseDy, 1, 0);
  co_await StageSeconds(2.5f);

  objects->RemoveAllBossFieldObjects();
  if (hud) hud->BossSpeechbubbleShow(2);
  co_await StageSeconds(0.8f);

  BossPortalEffect(CameraWorldX() - GetX(), kPortalHeight, 0);
  if (charAni) charAni->SetSortingOrder(kLeavingSortingOrder);
  co_await StageSeconds(1.25f);

  runner.RemoveRideSkills();
  runner.RemoveRide(true);
  play->SetJumpLock(true);
  StartAnimation("gameover", false);
  co_await StageSeconds(0.5f);

  StartMoving(ACTION_STEP::END, baseDx - 5, baseDy, 0.5f, 0);
  co_await StageSeconds(0.35f);

  // The time-over animation brings the coin table in only after this, once its rows are filled.
  if (result) {
    result->InitBossFinishAni();
    result->SetTimeOverUI();
  }
  StartMoving(ACTION_STEP::END, baseDx - (GetX() - CameraWorldX()) - 3, baseDy + 12, 0.5f, 0);
  gameoverTimeObject.StartTime(kShrinkSec, -1, 1);
  while (!gameoverTimeObject.IsEndTime()) {
    tmpVec = {gameoverTimeObject.GetEaseInValue(1), gameoverTimeObject.GetEaseOutValue(1), 1};
    GetNode().SetLocalScale(tmpVec);
    co_await NextFrame();
  }
  GetNode().SetLocalScale(Vec3(0));
  play->isCameraRefresh = false;
  co_await StageSeconds(1);
}

}  // namespace tambrel
