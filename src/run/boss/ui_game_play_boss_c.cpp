/*
 * Loads the HUD parts of one boss stage and plays its opening and its two endings. Unlike the
 * shared loader's default, the result screen is kept inactive here, so both ShowGameResult and
 * BossClearAni activate it before they animate it. The opening waits on the HUD's own
 * gameTimeObject. Init has to come first, since the endings use the panel and the result
 * unchecked.
 */
#include "run/boss/ui_game_play_boss_c.h"

#include "core/web/state/game_play_data.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_game_boss_info_c.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_game_play_boss_parts.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_start_boss.h"

namespace tambrel {
namespace {

constexpr Vec2 kPanelPlace{-27, 284};

UIGamePlayBase& Root() { return *UIGamePlayBase::Instance(); }

// Waits 3.01666 and then 4.7 seconds on the HUD's gameTimeObject before the pause button shows, so
// the hud behind the plain pointer has to outlive both waits.
Task IntroProcess(UIGamePlayBossC* hud) {
  hud->bossIntro->StartAni();
  co_await hud->gameTimeObject.StartTimeCoroutine(3.01666f);
  co_await hud->gameTimeObject.StartTimeCoroutine(4.7f);
  Root().uiCommon->ShowBtnPause();
}

}  // namespace

void UIGamePlayBossC::Init() {
  UIGamePlayBase& root = Root();
  // Read before the loader runs, because the loader fills uiResultBoss and the test would then be
  // true at the first Init as well. A later Init thus leaves a result that is already on show
  // alone.
  const bool isResultLoaded = static_cast<bool>(uiResultBoss);
  LoadBossStartAndResult(uiGameStartBoss, uiResultBoss);
  // This stage's result screen waits hidden until the fight's end shows it.
  if (!isResultLoaded) uiResultBoss->SetActive(false);
  LoadBossIntro(bossIntro, "UIInGame/UIGameBoss_Intro_Nimbo");
  if (!bossInfo) {
    bossInfo = LoadHudPart<UIGameBossInfoC>("UIInGame/UIGameBossC", root.pnlDepth11, kPanelPlace);
    bossInfo->GetNode().SetName("UIGameBoss");
  }
}

void UIGamePlayBossC::Refresh() {
  // The timer is refreshed just while the panel is activated, so a hidden panel costs nothing
  // here.
  if (bossInfo && bossInfo->IsActivated()) bossInfo->RefreshTimer();
}

void UIGamePlayBossC::ShowGameResult() {
  // A successful end returns before the panel is touched; BossClearAni plays that result.
  if (GamePlayData::Get().isEndSuccessed) return;
  HideUIBoss();
  uiResultBoss->SetActive(true);
  uiResultBoss->BossFinishAni(BossType::Cloudy);
  Root().uiCommon->StopSpeechBubble(UISpeechbubble::TARGET::BOSS);
}

// Runs on the HUD's root, which outlives this controller's every step.
void UIGamePlayBossC::ShowBossIntroAni() { Root().StartTask(IntroProcess(this)); }

void UIGamePlayBossC::ShowBossStartAni() {
  if (uiGameStartBoss) uiGameStartBoss->Open();
}

void UIGamePlayBossC::HideBossIntroAni() { bossIntro->EndAni(); }

void UIGamePlayBossC::HideUIBoss() {
  bossInfo->Hide();
  Root().uiCommon->HideBtnPause();
}

void UIGamePlayBossC::BossClearAni() {
  uiResultBoss->SetActive(true);
  uiResultBoss->BossClearAni();
}

}  // namespace tambrel
