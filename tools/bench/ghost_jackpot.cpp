#include "bench/ghost_jackpot.h"

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "boss/boss_b.h"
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
constexpr float kPayoutPatience = 15;
// The ticket of the first jackpot reaches the runner meanwhile.
constexpr float kBetweenPayouts = 5;
// The status of the boss's test hook that records five gold kills of one kind.
constexpr int kFiveGoldKills = 2;

Ref<BossB> Ghost() {
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  const Ref<BossCommon> boss = objects ? objects->GetBoss() : nullptr;
  return boss ? boss->GetComponent<BossB>() : nullptr;
}

bool IsPaying() {
  const Ref<BossB> ghost = Ghost();
  return ghost &&
         (ghost->IsMoneyProcess() || GamePlay::Instance()->GetBonusDelay() || !ghost->GetKillMonsters()->empty());
}

// Five gold kills, and the frames until the slots are empty again.
bool PayJackpot(Driver& game) {
  Ghost()->TestSetStatus(static_cast<BossCommon::BOSS_STATUS>(kFiveGoldKills));
  return game.StepUntil([] { return !IsPaying(); }, kPayoutPatience);
}

void MeasureGhostJackpot() {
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

  // The ghost's row, run by the runner and ride that it suggests.
  const BossDetailData row{.id = "B",
                           .background = "BG6_3",
                           .tile = 1,
                           .startMapGroup = "G_BossB_Start",
                           .middleMapGroup = "G_BossB_Middle",
                           .finishMapGroup = "G_BossB_Finish"};
  PlaySetting team;
  team.character = "C002_C1";
  team.ride = "R003";
  ResetPeakMemory();
  GameStartManager::Instance()->StartBossGame(nullptr, row, team);
  const bool isPlaying =
      game.StepUntil([] { return Ghost() && Ghost()->GetStatus() == BossCommon::BOSS_STATUS::PLAY; }, kStartPatience);

  bool isPaid = isPlaying && PayJackpot(game);
  game.Wait(kBetweenPayouts);
  log.Clear();
  log.isRecording = true;
  isPaid = isPaid && PayJackpot(game) && Ghost()->GetJackpotCount() == 2;
  log.isRecording = false;
  Print("ghost_jackpot_frame_cpu_ms_median", isPaid ? Median(log.milliseconds) : std::nullopt);
  Print("ghost_jackpot_frame_cpu_ms_p99", isPaid ? Percentile99(log.milliseconds) : std::nullopt);
  Print("ghost_jackpot_allocations_per_frame_median", isPaid ? Median(log.allocations) : std::nullopt);

  // A third jackpot, drawn and not counted: it uploads the stage's pictures and the jackpot's own, as the first
  // jackpot would in a window. Then a fourth, from the end of the warm-up frames.
  game.GetApplication().SetRasterising(true);
  isPaid = isPaid && PayJackpot(game);
  game.GetApplication().SetRasterising(false);
  game.Wait(kBetweenPayouts);
  int frames = 0;
  const auto play = [&] {
    if (++frames == kRasterWarmUpFrames + 1)
      Ghost()->TestSetStatus(static_cast<BossCommon::BOSS_STATUS>(kFiveGoldKills));
    game.Step();
  };
  const auto isOver = [&] { return !isPaid || (frames > kRasterWarmUpFrames && !IsPaying()); };
  const std::optional<double> fps = SoftwareFps(game, log, play, isOver);
  isPaid = isPaid && Ghost()->GetJackpotCount() == 4;
  Print("ghost_jackpot_software_fps", isPaid ? fps : std::nullopt);
  Print("ghost_jackpot_peak_rss_mb", isPaid ? MemoryLine("VmHWM") : std::nullopt);
}

}  // namespace

bool MeasureGhostJackpotApart() { return MeasureApart("the ghost's jackpot", MeasureGhostJackpot); }

}  // namespace tambrel
