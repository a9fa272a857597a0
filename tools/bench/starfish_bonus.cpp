#include "bench/starfish_bonus.h"

#include "bench/boss_fight.h"
#include "bench/game_steps.h"
#include "run/boss/boss_f.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

using Skill = BossCommon::SKILL_TYPE;

// Two spins and a bonus phase come before the measured one.
constexpr float kWarmPatience = 60;
constexpr float kPhasePatience = 20;
constexpr float kShotEverySec = 0.5f;
constexpr float kFrameSec = 1.0f / 60;

Ref<BossF> Starfish() { return FieldBoss<BossF>(); }

bool IsInBonusPhase(int phase) {
  const Ref<BossF> boss = Starfish();
  return boss && boss->GetBossPhase() == phase && boss->GetCurSkillType() == Skill::BONUSPHASE;
}

bool IsBonusPhaseOver() { return Starfish()->GetCurSkillType() != Skill::BONUSPHASE; }

// One frame of a bonus phase, with a shot as the button would fire it every half second of the phase.
class BonusShooter {
 public:
  explicit BonusShooter(Driver& game) : game(game) {}

  void Step() {
    if (elapsed >= nextShot) {
      GamePlay::Instance()->LocalRunner().StartBossFSkill();
      Starfish()->AddBubbleBullet(-1);
      nextShot += kShotEverySec;
    }
    game.Step();
    elapsed += kFrameSec;
  }
  // The rest of the phase, until the next spin begins; false if it outlasts its patience.
  bool Finish() {
    while (elapsed < kPhasePatience && !IsBonusPhaseOver()) Step();
    return IsBonusPhaseOver();
  }

 private:
  Driver& game;
  float elapsed = 0;
  float nextShot = 0;
};

void MeasureStarfishBonus() {
  BossFight fight;
  Driver& game = *fight.game;
  const bool isPlaying = fight.Start("F");

  // The first bonus phase warms the pools, drawn: its first half second uploads the pictures, as the figures of its
  // rasterised frames allow for.
  bool isPlayed = isPlaying && game.StepUntil([] { return IsInBonusPhase(1); }, kWarmPatience);
  BonusShooter first(game);
  const std::optional<double> fps =
      isPlayed ? SoftwareFps(game, fight.log, [&] { first.Step(); }, IsBonusPhaseOver) : std::nullopt;
  isPlayed = isPlayed && first.Finish();

  isPlayed = isPlayed && game.StepUntil([] { return IsInBonusPhase(2); }, kWarmPatience);
  BonusShooter second(game);
  fight.log.Clear();
  fight.log.isRecording = true;
  isPlayed = isPlayed && second.Finish();
  fight.log.isRecording = false;
  fight.PrintFrames("starfish_bonus", isPlayed);
  fight.PrintDrawCalls("starfish_bonus", isPlayed);
  BossFight::PrintRasterised("starfish_bonus", isPlayed ? fps : std::nullopt);
}

}  // namespace

bool MeasureStarfishBonusApart() { return MeasureApart("the starfish's bonus phase", MeasureStarfishBonus); }

}  // namespace tambrel
