// The starfish's entrance: it glides in, greets the runner and hands over to the first phase.

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "run/boss/boss_f.h"
#include "run/boss/ui_game_boss_info_f.h"
#include "run/boss/ui_game_play_boss_f.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Plays the entrance as one timed task in the coSkill slot. It notes its progress in openingStep,
// which also guards against a second start, and hands over by setting OPENING_END. The waits share
// waitTimer and add up to 6.5 seconds; missing HUD parts are skipped without changing that timing.
constexpr float kSpeechSec = 0.5f;
constexpr float kSpeechDelay = 1;
constexpr int kSpeechFont = 1;

}  // namespace

void BossF::MovingProcessOpening() {
  // The task moves the step on from READY, so further calls do not restart a running or finished
  // entrance.
  if (openingStep != OPENING_STEP::READY) return;
  coSkill.Restart(OpeingProcess());
}

Task BossF::OpeingProcess() {
  AudioManager& audio = *GamePlay::Instance()->audioManager;
  const auto hud = Hud();
  openingStep = OPENING_STEP::MOVE_1;
  if (hud) hud->ShowBossIntroAni();
  co_await waitTimer.StartTimeCoroutine(2.5f);

  openingStep = OPENING_STEP::MOVE_2;
  StartAnimation("init", false);
  audio.PlaySound("SFX_6BOSS_INIT");
  // The glide takes 0.2 of the second waited below, so the boss is in place before it turns to
  // "idle".
  StartMoving(ACTION_STEP::NONE, baseDx, baseDy, 0.2f, 0);
  co_await waitTimer.StartTimeCoroutine(1);

  openingStep = OPENING_STEP::MOVIE;
  StartAnimation("idle", true);
  co_await waitTimer.StartTimeCoroutine(1.5f);

  openingStep = OPENING_STEP::UI;
  if (const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance(); root && root->uiCommon) {
    root->uiCommon->StartSpeechBubble(UISpeechbubble::TARGET::BOSS, TextDataManager::GetText("TEXT_BOSSF_START"),
                                      kSpeechSec, kSpeechDelay, kSpeechFont);
  }
  StartAnimation("happy", false);
  audio.PlaySound("SFX_6BOSS_HAPPY");
  if (hud && hud->bossInfo) {
    hud->bossInfo->Init();
    hud->bossInfo->Show();
  }
  co_await waitTimer.StartTimeCoroutine(0.5f);

  openingStep = OPENING_STEP::GAMESTART;
  if (hud) {
    hud->ShowBossStartAni();
    hud->HideBossIntroAni();
  }
  co_await waitTimer.StartTimeCoroutine(0.5f);

  openingStep = OPENING_STEP::END;
  co_await waitTimer.StartTimeCoroutine(0.5f);

  StartAnimation("idle", true);
  // The step END does not hand over by itself; this action does, half a second later.
  SetAction(ACTION_STEP::OPENING_END);
  co_await NextFrame();
}

}  // namespace tambrel
