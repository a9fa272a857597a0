#include "bench/boss_pico_wave.h"

#include "bench/boss_fight.h"
#include "bench/game_steps.h"
#include "core/web/state/boss_data.h"
#include "run/boss/boss_a.h"

namespace tambrel {
namespace {

using Action = BossCommon::ACTION_STEP;
using Skill = BossCommon::SKILL_TYPE;

// The boss draws its skills at random: a fifth of its draws are ground picos.
constexpr float kSkillPatience = 240;
// Enough of the player's seconds, and of the boss's HP, that the fight outlasts the measure.
constexpr float kExtraSeconds = 900;
constexpr int64_t kBossHp = 1'000'000;

Ref<BossA> Boss() { return FieldBoss<BossA>(); }

bool IsPicoWave() {
  const Ref<BossA> boss = Boss();
  return boss && boss->GetCurSkillType() == Skill::PICO && boss->GetAction() == Action::SKILL;
}

// From the waves' start to the boss's return.
bool PlayPicoSkill(Driver& game) {
  return game.StepUntil(IsPicoWave, kSkillPatience) && game.StepUntil([] { return !IsPicoWave(); }, kSkillPatience);
}

void MeasureBossPicoWave() {
  BossFight fight;
  Driver& game = *fight.game;
  const BossData record(P_BossStage{.stageId = "A", .passibleToPlay = true, .level = 1, .bossHP = kBossHp});
  const bool isPlaying = fight.Start("A", &record);
  if (isPlaying) Boss()->AddCurSec(kExtraSeconds);

  bool isMeasured = isPlaying && PlayPicoSkill(game) && game.StepUntil(IsPicoWave, kSkillPatience);
  fight.log.Clear();
  fight.log.isRecording = true;
  isMeasured = isMeasured && game.StepUntil([] { return !IsPicoWave(); }, kSkillPatience);
  fight.log.isRecording = false;
  fight.PrintFrames("boss_pico_wave", isMeasured);

  // The next wave, drawn.
  isMeasured = isMeasured && game.StepUntil(IsPicoWave, kSkillPatience);
  const std::optional<double> fps =
      isMeasured ? SoftwareFps(game, fight.log, [&] { game.Step(); }, [] { return !IsPicoWave(); }) : std::nullopt;
  Print("boss_pico_wave_software_fps", fps);
  Print("boss_pico_wave_peak_rss_mb", isMeasured ? MemoryLine("VmHWM") : std::nullopt);
}

}  // namespace

bool MeasureBossPicoWaveApart() { return MeasureApart("a boss pico wave", MeasureBossPicoWave); }

}  // namespace tambrel
