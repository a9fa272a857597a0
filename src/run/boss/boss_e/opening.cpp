// The dragon's entrance: the runner is held while the camera closes in, the dragon rises with its aura, and its panel
// and the start banner come in before the fight.

#include "core/app/audio/audio_manager.h"
#include "run/boss/boss_e.h"
#include "run/boss/ui_game_boss_info_e.h"
#include "run/boss/ui_game_play_boss_e.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {

// A fixed timeline whose waits add up to 16.65 seconds. The runner moves freely for the first 3.4,
// is then held, and gets control back only at the very end. The HUD steps are guarded, so the
// fight also starts without a HUD.
Task BossE::OpeningProcess() {
  GameCameraManager& camera = *GameCameraManager::Instance();
  Player& runner = GamePlay::Instance()->LocalRunner();
  openingStep = OPENING_STEP::MOVE_1;
  co_await Wait(3.4f);

  isPlayerControll = true;
  HoldRunner(runner);
  if (UIGamePlayBossE* hud = Hud()) hud->ShowBossIntroAni();
  co_await Wait(3.5f);

  openingStep = OPENING_STEP::MOVE_1;
  // Read before the camera closes in, so that the return below has the runner's view to go back
  // to. StartBerserkProcess saves into the same fields, so the two scripts must not overlap.
  saveCameraSize = camera.GetCameraSize();
  camera.SetCameraSize(OPENING_CAMERA_SIZE, OPENING_CAMERA_CHANGING_TIME);
  saveCameraTechOffsetX = camera.GetCameraTechOffsetX();
  saveCameraTechOffsetY = camera.GetCameraTechOffsetY();
  camera.SetCameraTechOffset(OPENING_CAMERA_OFFSET_X, 0, OPENING_CAMERA_CHANGING_TIME);
  co_await Wait(1);

  openingStep = OPENING_STEP::MOVE_1;
  if (charAni) charAni->SetActive(true);
  ShowEffect(EFFECT_INDEX_NORAML_FOLLOW, true);
  StartAnimation("init", false);
  if (charAni) {
    // Puts the dragon into the first pose of "init" at once, as it has only just been made
    // visible.
    if (const Ref<Skeleton> skeleton = charAni->GetNowSkelAni()) skeleton->Advance(0);
  }
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_DRAGON_IN");
  co_await Wait(1.5f);

  StartAnimation("idle", true);
  co_await Wait(0.3f);

  // The size returns in 1 and the offset in 2; the wait of 2 covers the longer one before the
  // panel comes in.
  camera.SetCameraSize(saveCameraSize, 1);
  camera.SetCameraTechOffset(saveCameraTechOffsetX, saveCameraTechOffsetY, 2);
  co_await Wait(2);

  openingStep = OPENING_STEP::UI;
  if (UIGamePlayBossE* hud = Hud(); hud && hud->bossInfo) {
    hud->bossInfo->Init();
    hud->bossInfo->Show();
    hud->bossInfo->AnimatorShow();
  }
  co_await Wait(3.2f);

  if (UIGamePlayBossE* hud = Hud()) {
    hud->ShowBossStartAni();
    hud->HideBossIntroAni();
  }
  openingStep = OPENING_STEP::GAMESTART;
  co_await Wait(1.75f);

  // Control is returned before the action step that ends the opening and before the HUD's
  // StartGame, so the fight begins with a runner who can act.
  isPlayerControll = false;
  UnlockRunner(runner);
  if (UIGamePlayBossE* hud = Hud(); hud && hud->bossInfo) hud->bossInfo->ShowSkillGuage();
  SetAction(ACTION_STEP::OPENING_END);
  if (UIGamePlayBossE* hud = Hud()) hud->StartGame();
  if (charAni) charAni->SetSortingOrder(0);
}

}  // namespace tambrel
