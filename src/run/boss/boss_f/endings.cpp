// The end after the third spinning phase: the starfish says goodbye, leaves by its portal and the bubbles fly to the
// runner. The stage always ends as a success.

#include "core/app/audio/audio_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "run/boss/boss_f.h"
#include "run/boss/ui_game_play_boss_f.h"
#include "run/boss/ui_result_boss.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Stores the gem counts, starts the stage's end and plays the farewell beside it as one task.
// GameOver prepares the result panel before the task uses it. GameoverProcess then works through
// the goodbye, the portal, the rewards' flight and the shrinking, and shows the result last. Its
// waits share gameTimeObject, so they can only follow one another.
constexpr float kPortalHeight = 4.5f;
constexpr int kLeavingSortingOrder = 1;
constexpr float kShrinkSec = 0.5f;
constexpr float kFastForward = 2;

// Without a camera this gives 0, and the portal and the way out are then measured from the world's
// origin.
float CameraWorldX() {
  const Ref<GameCameraManager> cameras = GameCameraManager::Instance();
  const Ref<Camera> camera = cameras ? cameras->GetMainGameCamera() : nullptr;
  return camera ? camera->GetNode().WorldPosition().x : 0;
}

}  // namespace

void BossF::GameOver(bool /*isTimeOut*/) {
  const Ref<GamePlay> play = GamePlay::Instance();
  // Copied before StartGameEnd, so that the counts are in place when the end begins.
  play->counters.bossD_Ruby = GetBossItemCount(kCountRuby);
  play->counters.bossD_Crystal = GetBossItemCount(kCountCrystal);
  gameover.Restart(GameoverProcess());
  const auto hud = Hud();
  if (hud && hud->uiResultBoss) hud->uiResultBoss->InitBossFinishAni();
  play->StartGameEnd(true, 0.5f);
}

Task BossF::GameoverProcess() {
  co_await NextFrame();
  // A missing skeleton counts as finished; otherwise the farewell would wait here for good.
  co_await Until([this] { return !charAni || charAni->IsAniEndTime(false); });

  const Ref<GamePlay> play = GamePlay::Instance();
  const auto hud = Hud();
  const Ref<UIResultBoss> result = hud ? hud->uiResultBoss : nullptr;
  play->LocalRunner().StartAnimation("idle", true);
  StartAnimation("happy", false);
  play->audioManager->PlaySound("SFX_6BOSS_HAPPY");
  if (hud) hud->HideUIBoss();
  StartMoving(ACTION_STEP::END, baseDx + 5, baseDy, 1, 0);
  co_await gameTimeObject.StartTimeCoroutine(0.5f);

  if (result) result->BossFinishAni(BossType::StarFish);
  if (hud) hud->BossSpeechbubbleShow();
  co_await gameTimeObject.StartTimeCoroutine(0.8f);

  StartAnimation("idle", true);
  // The portal's x is an offset from the boss: with the camera at 100 and the boss at 115 it is
  // -15, which cancels the boss's lead.
  BossPortalEffect(CameraWorldX() - GetX(), kPortalHeight, 0);
  if (charAni) charAni->SetSortingOrder(kLeavingSortingOrder);
  co_await gameTimeObject.StartTimeCoroutine(1.25f);

  play->SetJumpLock(true);
  co_await gameTimeObject.StartTimeCoroutine(0.5f);

  StartMoving(ACTION_STEP::END, baseDx + 5, baseDy, 0.5f, 0);
  co_await gameTimeObject.StartTimeCoroutine(0.35f);

  BossItemAquire();
  if (result) result->SetResultBossDUI();
  // Takes the boss's present lead over the camera off its base offset: with baseDx 10 and a lead
  // of 15 the target is 10 - 15 - 3 = -8. The rise of 4.5 matches the portal's height.
  StartMoving(ACTION_STEP::END, baseDx - (GetX() - CameraWorldX()) - 3, baseDy + 4.5f, 0.5f, 0);
  // Duration, change and start: the value falls from 1 to 0 in half a second.
  gameTimeObject.StartTime(kShrinkSec, -1, 1);
  while (!gameTimeObject.IsEndTime()) {
    GetNode().SetLocalScale(Vec3(gameTimeObject.GetEaseInValue(1), gameTimeObject.GetEaseOutValue(1), 0));
    co_await NextFrame();
  }

  GetNode().SetLocalScale(Vec3(0));
  // Holds only for the wait below; the scale must return to 1 before the result is shown, or the
  // game would stay at double speed.
  Time::SetScale(kFastForward);
  play->isCameraRefresh = false;
  co_await gameTimeObject.StartTimeCoroutine(1.5f);

  Time::SetScale(1);
  if (hud) hud->ShowGameResult();
}

}  // namespace tambrel
