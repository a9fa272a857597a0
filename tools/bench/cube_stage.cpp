#include "bench/cube_stage.h"

#include "bench/boss_fight.h"
#include "bench/game_steps.h"
#include "run/boss/boss_d.h"

namespace tambrel {
namespace {

constexpr float kGrowPatience = 10;
// Long enough for a colour change and its pauses, short of filling the cube.
constexpr float kMeasuredSec = 10;
constexpr float kSettleSec = 2;
// Just past the 4×4 step, so that the measured frames stay short of a full cube.
constexpr float kFourByFourHealth = 80;

Ref<BossD> Cube() { return FieldBoss<BossD>(); }

bool IsFilling() { return Cube() && Cube()->GetStatus() == BossCommon::BOSS_STATUS::PLAY; }

void MeasureCubeStage() {
  BossFight fight;
  Driver& game = *fight.game;
  bool isGrown = fight.Start("D");
  if (isGrown) {
    Cube()->SetHealth(kFourByFourHealth);
    isGrown = game.StepUntil([] { return Cube()->GetBerserkStep() == 2 && !Cube()->IsWaitChange(); }, kGrowPatience);
  }
  game.Wait(kSettleSec);
  if (isGrown) Cube()->SetHealth(kFourByFourHealth);
  fight.log.Clear();
  fight.log.isRecording = true;
  game.Wait(kMeasuredSec);
  fight.log.isRecording = false;
  isGrown = isGrown && IsFilling();
  fight.PrintFrames("cube_4x4", isGrown);
  fight.PrintDrawCalls("cube_4x4", isGrown);

  // The same cube, drawn, from the same fill, so that it stays short of full again.
  if (isGrown) Cube()->SetHealth(kFourByFourHealth);
  const std::optional<double> fps =
      isGrown ? SoftwareFps(game, fight.log, [&] { game.Step(); }, [] { return !IsFilling(); }) : std::nullopt;
  BossFight::PrintRasterised("cube_4x4", IsFilling() ? fps : std::nullopt);
}

}  // namespace

bool MeasureCubeStageApart() { return MeasureApart("the cube's stage", MeasureCubeStage); }

}  // namespace tambrel
