#include "bench/starfish_bonus.h"

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "boss/boss_f.h"
#include "drive/driver.h"
#include "drive/sign_in.h"
#include "resources/game_tables.h"
#include "resources/tables/static_data.h"
#include "runner/player.h"
#include "stage/game_object_manager.h"
#include "stage/game_play.h"
#include "stage/game_start_manager.h"
#include "web/state/play_setting.h"

namespace tambrel {
namespace {

using Skill = BossCommon::SKILL_TYPE;

constexpr float kStartPatience = 60;
// Two spins and a bonus phase come before the measured one.
constexpr float kWarmPatience = 60;
constexpr float kPhasePatience = 20;
constexpr float kShotEverySec = 0.5f;

Ref<BossF> Starfish() {
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  const Ref<BossCommon> boss = objects ? objects->GetBoss() : nullptr;
  return boss ? boss->GetComponent<BossF>() : nullptr;
}

bool IsInBonusPhase(int phase) {
  const Ref<BossF> boss = Starfish();
  return boss && boss->GetBossPhase() == phase && boss->GetCurSkillType() == Skill::BONUSPHASE;
}

// Steps through one bonus phase, shooting as the button would, until the next spin begins.
bool PlayBonusPhase(Driver& game) {
  float nextShot = 0;
  float elapsed = 0;
  while (elapsed < kPhasePatience && Starfish()->GetCurSkillType() == Skill::BONUSPHASE) {
    if (elapsed >= nextShot) {
      GamePlay::Instance()->LocalRunner().StartBossFSkill();
      Starfish()->AddBubbleBullet(-1);
      nextShot += kShotEverySec;
    }
    game.Step();
    elapsed += 1.0f / 60;
  }
  return Starfish()->GetCurSkillType() != Skill::BONUSPHASE;
}

void MeasureStarfishBonus() {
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

  const BossDetailData* row = Tables().GetBossDetailData("F");
  PlaySetting team;
  team.character = row ? row->character + "_C1" : "";
  team.ride = row ? row->ride : "";
  if (row) GameStartManager::Instance()->StartBossGame(nullptr, *row, team);
  const bool isPlaying =
      row && game.StepUntil([] { return Starfish() && Starfish()->GetStatus() == BossCommon::BOSS_STATUS::PLAY; },
                            kStartPatience);

  bool isPlayed = isPlaying && game.StepUntil([] { return IsInBonusPhase(1); }, kWarmPatience) && PlayBonusPhase(game);
  isPlayed = isPlayed && game.StepUntil([] { return IsInBonusPhase(2); }, kWarmPatience);
  log.Clear();
  log.isRecording = true;
  isPlayed = isPlayed && PlayBonusPhase(game);
  log.isRecording = false;
  Print("starfish_bonus_frame_cpu_ms_median", isPlayed ? Median(log.milliseconds) : std::nullopt);
  Print("starfish_bonus_frame_cpu_ms_p99", isPlayed ? Percentile99(log.milliseconds) : std::nullopt);
  Print("starfish_bonus_allocations_per_frame_median", isPlayed ? Median(log.allocations) : std::nullopt);
  Print("starfish_bonus_draw_calls_median", isPlayed ? Median(log.drawCalls) : std::nullopt);
}

}  // namespace

bool MeasureStarfishBonusApart() { return MeasureApart("the starfish's bonus phase", MeasureStarfishBonus); }

}  // namespace tambrel
