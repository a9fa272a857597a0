#include "bench/cube_stage.h"

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "boss/boss_d.h"
#include "drive/driver.h"
#include "drive/sign_in.h"
#include "resources/tables/stage_rows.h"
#include "stage/game_object_manager.h"
#include "stage/game_play.h"
#include "stage/game_start_manager.h"
#include "web/state/play_setting.h"

namespace tambrel {
namespace {

constexpr float kStartPatience = 60;
constexpr float kGrowPatience = 10;
// Long enough for a colour change and its pauses, short of filling the cube.
constexpr float kMeasuredSec = 10;
constexpr float kSettleSec = 2;
// Just past the 4×4 step, so that the measured frames stay short of a full cube.
constexpr float kFourByFourHealth = 80;

Ref<BossD> Cube() {
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  const Ref<BossCommon> boss = objects ? objects->GetBoss() : nullptr;
  return boss ? boss->GetComponent<BossD>() : nullptr;
}

void MeasureCubeStage() {
  FrameLog log;
  Driver* driver = nullptr;
  DriverOptions options;
  options.beforeFrame = [&] { log.Begin(); };
  options.afterFrame = [&] { log.End(*driver); };
  Driver game(options);
  driver = &game;
  game.StartGame();
  SignInToLobby(game);
  ClearLobby(game);

  const BossDetailData row{.id = "D",
                           .background = "BG8_1",
                           .tile = 23,
                           .startMapGroup = "G_BossD_Start",
                           .middleMapGroup = "G_BossD_Middle",
                           .finishMapGroup = "G_BossD_Finish"};
  PlaySetting team;
  team.character = "C002_C1";
  team.ride = "R003";
  GameStartManager::Instance()->StartBossGame(nullptr, row, team);
  bool isGrown =
      game.StepUntil([] { return Cube() && Cube()->GetStatus() == BossCommon::BOSS_STATUS::PLAY; }, kStartPatience);
  if (isGrown) {
    Cube()->SetHealth(kFourByFourHealth);
    isGrown = game.StepUntil([] { return Cube()->GetBerserkStep() == 2 && !Cube()->IsWaitChange(); }, kGrowPatience);
  }
  game.Wait(kSettleSec);
  if (isGrown) Cube()->SetHealth(kFourByFourHealth);
  log.Clear();
  log.isRecording = true;
  game.Wait(kMeasuredSec);
  log.isRecording = false;
  isGrown = isGrown && Cube()->GetStatus() == BossCommon::BOSS_STATUS::PLAY;
  Print("cube_4x4_frame_cpu_ms_median", isGrown ? Median(log.milliseconds) : std::nullopt);
  Print("cube_4x4_frame_cpu_ms_p99", isGrown ? Percentile99(log.milliseconds) : std::nullopt);
  Print("cube_4x4_allocations_per_frame_median", isGrown ? Median(log.allocations) : std::nullopt);
  Print("cube_4x4_draw_calls_median", isGrown ? Median(log.drawCalls) : std::nullopt);
}

}  // namespace

bool MeasureCubeStageApart() { return MeasureApart("the cube's stage", MeasureCubeStage); }

}  // namespace tambrel
