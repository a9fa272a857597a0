// The cube grows into its next shape, and at 4×4 hums a loop of its own.

#include "core/app/audio/audio_manager.h"
#include "run/boss/boss_d.h"
#include "run/boss/ui_game_boss_info_d.h"
#include "run/boss/ui_game_play_boss_d.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr const char* kChangeShapeSound = "SFX_EFFECT_BOSS_CHANGE_SHAPE";
// The 4×4 loop's waits after each of its four sounds.
constexpr float kLoopWaits[] = {2.16f, 2.94f, 2.11f, 3.35f};

void PlaySound(const char* name) {
  if (const Ref<GamePlay> play = GamePlay::Instance(); play && play->audioManager) play->audioManager->PlaySound(name);
}

}  // namespace

void BossD::StartBerserk() {
  if (isWaitChange) return;
  isWaitChange = true;
  // A running colour change goes on: it still ends with SKILL_END.
  coSkill = StartTask(BerserkProcess());
}

Task BossD::BerserkProcess() {
  ++berserkStep;
  aniStep = berserkStep + 2;
  const std::string trans = ShapeClip("_trans");
  StartAnimation(trans, false);
  PlaySound(kChangeShapeSound);
  co_await WaitAnimationEnd(trans);

  StartAnimation(ShapeClip("_idle"), true);
  if (berserkStep == 2) soundLoop.Restart(SoundLoopProcess());
  if (const auto hud = Hud(); hud && hud->bossInfo) hud->bossInfo->SetCubeColorUI();
  isWaitChange = false;
  isWaitSkill = false;
  SetAction(ACTION_STEP::SKILL_END);
}

Task BossD::SoundLoopProcess() {
  while (bossStatus != BOSS_STATUS::OVER) {
    co_await StageSeconds(0.01f);
    for (const float wait : kLoopWaits) {
      PlaySound(kChangeShapeSound);
      co_await StageSeconds(wait);
    }
  }
}

}  // namespace tambrel
