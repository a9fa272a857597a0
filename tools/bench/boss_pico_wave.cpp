#include "bench/boss_pico_wave.h"

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "boss/boss_a.h"
#include "drive/driver.h"
#include "drive/sign_in.h"
#include "resources/game_tables.h"
#include "resources/tables/static_data.h"
#include "stage/game_object_manager.h"
#include "stage/game_start_manager.h"
#include "web/state/boss_data.h"
#include "web/state/play_setting.h"

namespace tambrel {
namespace {

using Action = BossCommon::ACTION_STEP;
using Skill = BossCommon::SKILL_TYPE;

constexpr float kStartPatience = 60;
// The boss draws its skills at random: a fifth of its draws are ground picos.
constexpr float kSkillPatience = 240;
// Enough of the player's seconds, and of the boss's HP, that the fight outlasts the measure.
constexpr float kExtraSeconds = 900;
constexpr int64_t kBossHp = 1'000'000;

Ref<BossA> Boss() {
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  const Ref<BossCommon> boss = objects ? objects->GetBoss() : nullptr;
  return boss ? boss->GetComponent<BossA>() : nullptr;
}

bool IsPicoWave() {
  const Ref<BossA> boss = Boss();
  return boss && boss->GetCurSkillType() == Skill::PICO && boss->GetAction() == Action::SKILL;
}

// From the waves' start to the boss's return.
bool PlayPicoSkill(Driver& game) {
  return game.StepUntil(IsPicoWave, kSkillPatience) && game.StepUntil([] { return !IsPicoWave(); }, kSkillPatience);
}

void MeasureBossPicoWave() {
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

  // The boss's row, run by the runner and ride that it suggests.
  const BossDetailData* row = Tables().GetBossDetailData("A");
  PlaySetting team;
  team.character = row ? row->character + "_C1" : "";
  team.ride = row ? row->ride : "";
  ResetPeakMemory();
  const BossData record(P_BossStage{.stageId = "A", .passibleToPlay = true, .level = 1, .bossHP = kBossHp});
  if (row) GameStartManager::Instance()->StartBossGame(&record, *row, team);
  const bool isPlaying =
      row &&
      game.StepUntil([] { return Boss() && Boss()->GetStatus() == BossCommon::BOSS_STATUS::PLAY; }, kStartPatience);
  if (isPlaying) Boss()->AddCurSec(kExtraSeconds);

  bool isMeasured = isPlaying && PlayPicoSkill(game) && game.StepUntil(IsPicoWave, kSkillPatience);
  log.Clear();
  log.isRecording = true;
  isMeasured = isMeasured && game.StepUntil([] { return !IsPicoWave(); }, kSkillPatience);
  log.isRecording = false;
  Print("boss_pico_wave_frame_cpu_ms_median", isMeasured ? Median(log.milliseconds) : std::nullopt);
  Print("boss_pico_wave_frame_cpu_ms_p99", isMeasured ? Percentile99(log.milliseconds) : std::nullopt);
  Print("boss_pico_wave_allocations_per_frame_median", isMeasured ? Median(log.allocations) : std::nullopt);

  // The next wave, drawn.
  isMeasured = isMeasured && game.StepUntil(IsPicoWave, kSkillPatience);
  const std::optional<double> fps =
      isMeasured ? SoftwareFps(game, log, [&] { game.Step(); }, [] { return !IsPicoWave(); }) : std::nullopt;
  Print("boss_pico_wave_software_fps", fps);
  Print("boss_pico_wave_peak_rss_mb", isMeasured ? MemoryLine("VmHWM") : std::nullopt);
}

}  // namespace

bool MeasureBossPicoWaveApart() { return MeasureApart("a boss pico wave", MeasureBossPicoWave); }

}  // namespace tambrel
