// The cube's entrance: the intro banner, the cube's arrival, its first 2×2 shape and the start of the fight.

#include "core/app/audio/audio_manager.h"
#include "engine/render/camera.h"
#include "run/boss/boss_d.h"
#include "run/boss/ui_game_boss_info_d.h"
#include "run/boss/ui_game_play_boss_d.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

// OpeningProcess moves openingStep off READY, so further calls during the entrance do not start a
// second sequence.
void BossD::MovingProcessOpening() {
  if (openingStep == OPENING_STEP::READY) opening.Restart(OpeningProcess());
}

Task BossD::OpeningProcess() {
  // Asked again at each use, so that no HUD pointer is carried across the waits below.
  const auto hud = [this] { return Hud(); };
  if (hud()) hud()->ShowBossIntroAni();
  openingStep = OPENING_STEP::MOVE_1;
  co_await StageSeconds(3);

  if (hud() && hud()->bossInfo) {
    hud()->bossInfo->Init();
    hud()->bossInfo->Show();
  }
  if (charAni) charAni->SetActive(true);
  StartAnimation("init", false);
  co_await WaitAnimationEnd("init");
  GameCameraManager::Instance()->ShowSub3DCam();

  openingStep = OPENING_STEP::UI;
  // With berserkStep 0 this gives 2, for the 2×2 cube. BerserkProcess uses the same sum after
  // raising the step, so step 1 gives 3 and step 2 gives 4.
  aniStep = berserkStep + 2;
  const std::string trans = ShapeClip("_trans");
  StartAnimation(trans, false);
  co_await WaitAnimationEnd(trans);
  if (const Ref<GamePlay> play = GamePlay::Instance(); play && play->audioManager) {
    play->audioManager->PlaySound("SFX_EFFECT_BOSS_CHANGE_SHAPE");
  }
  // The blocks come on only once the transition clip has ended, so they do not appear over a cube
  // that is still changing.
  for (const Ref<Node>& block : models_22) block->SetActive(true);

  StartAnimation("2_idle", true);
  openingStep = OPENING_STEP::GAMESTART;
  co_await StageSeconds(0.35f);

  if (const Ref<GamePlay> play = GamePlay::Instance(); play && play->backgroundManager) {
    play->backgroundManager->ShowBossDCamera(false);
  }
  ShowSupportCamera(false);
  if (hud() && hud()->bossInfo) hud()->bossInfo->SetCubeColorUI();
  SetAction(ACTION_STEP::OPENING_END);
  // From now on the blocks of its colour feed it.
  StartCheckTime();
}

}  // namespace tambrel
