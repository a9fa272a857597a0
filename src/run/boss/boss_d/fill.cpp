// How the cube fills: a point a second on its own, half a point for each heal item, and the shape steps at 40 and 80 %.

#include "run/boss/boss_d.h"
#include "run/boss/ui_game_boss_info_d.h"
#include "run/boss/ui_game_play_boss_d.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Near a step no new colour change starts, so that the change of shape is not kept waiting.
struct ShapeStep {
  float blocksSkillsAbove;
  float startsAt;
};
constexpr ShapeStep kShapeSteps[] = {{0.35f, 0.4f}, {0.75f, 0.8f}, {0.95f, 1.0f}};
// A gauge effect for each hundredth filled, from 5 % on.
constexpr float kGaugeEffectFrom = 0.05f;
constexpr float kGaugeEffectStep = 0.01f;

}  // namespace

Task BossD::ChargeProcess() {
  co_await Seconds(1);
  while (bossStatus != BOSS_STATUS::OVER) {
    if (isWaitChange) {
      co_await Seconds(1);
      continue;
    }
    const float now = StageClock::Get().time;
    if (now > lastHpChargeTime) {
      lastHpChargeTime = now + 1;
      // Beyond the full health too: the fill check ends the stage.
      SetHealth(GetHealth() + 1);
      if (const auto hud = Hud(); hud && hud->bossInfo) hud->bossInfo->StartGaugeEffect();
    }
    co_await NextFrame();
  }
}

void BossD::Recovery(float amount) {
  if (bossStatus == BOSS_STATUS::OPENING || bossStatus == BOSS_STATUS::OVER) return;
  BossCommon::Recovery(amount);
  if (berserkStep <= 1 && isAnimationPlayEnd && !isWaitChange) absorb.Restart(AbsorbProcess());
}

Task BossD::AbsorbProcess() {
  const std::string clip = ShapeClip("_absorb");
  StartAnimation(clip, false);
  co_await WaitAnimationEnd(clip);
  StartAnimation(ShapeClip("_idle"), true);
}

void BossD::RefreshFill() {
  cubeHealthPercent = GetHealth() / maxHealth;
  const ShapeStep& step = kShapeSteps[berserkStep];
  if (cubeHealthPercent > step.blocksSkillsAbove) isWaitSkill = true;
  if (cubeHealthPercent < step.startsAt) return;
  if (berserkStep == 2) {
    GameOver(true);
  } else {
    // While the last change runs this repeats each frame; the next change starts once it has ended.
    for (const Ref<Node>& block : GetShapeModels(berserkStep + 1)) block->SetActive(true);
    StartBerserk();
  }
}

void BossD::RefreshGaugeEffect() {
  if (cubeHealthPercent < kGaugeEffectFrom || cubeHealthPercent < lastcubeHealthPercent + kGaugeEffectStep) return;
  lastcubeHealthPercent = cubeHealthPercent;
  if (const auto hud = Hud(); hud && hud->bossInfo) hud->bossInfo->StartGaugeEffect();
}

}  // namespace tambrel
