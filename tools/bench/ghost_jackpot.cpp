#include "bench/ghost_jackpot.h"

#include "bench/boss_fight.h"
#include "bench/game_steps.h"
#include "run/boss/boss_b.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr float kPayoutPatience = 15;
// The ticket of the first jackpot reaches the runner meanwhile.
constexpr float kBetweenPayouts = 5;
// The status of the boss's test hook that records five gold kills of one kind.
constexpr int kFiveGoldKills = 2;

Ref<BossB> Ghost() { return FieldBoss<BossB>(); }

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
  BossFight fight;
  Driver& game = *fight.game;
  const bool isPlaying = fight.Start("B");

  bool isPaid = isPlaying && PayJackpot(game);
  game.Wait(kBetweenPayouts);
  fight.log.Clear();
  fight.log.isRecording = true;
  isPaid = isPaid && PayJackpot(game) && Ghost()->GetJackpotCount() == 2;
  fight.log.isRecording = false;
  fight.PrintFrames("ghost_jackpot", isPaid);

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
  const std::optional<double> fps = SoftwareFps(game, fight.log, play, isOver);
  isPaid = isPaid && Ghost()->GetJackpotCount() == 4;
  Print("ghost_jackpot_software_fps", isPaid ? fps : std::nullopt);
  Print("ghost_jackpot_peak_rss_mb", isPaid ? MemoryLine("VmHWM") : std::nullopt);
}

}  // namespace

bool MeasureGhostJackpotApart() { return MeasureApart("the ghost's jackpot", MeasureGhostJackpot); }

}  // namespace tambrel
