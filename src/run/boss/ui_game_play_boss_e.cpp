/*
 * Loads the HUD parts of one boss stage, the fight phase among them, and hands the boss's calls on
 * to them. Init has to come first, because the panel, the intro, the phase and the result are used
 * unchecked afterwards. The phase is opened with a callback by ShowFightPhase and closed through
 * the calls that follow it. An ending without isEndSuccessed runs StartGameEndProcess, while
 * BossClearAni plays the clear result.
 */
#include "run/boss/ui_game_play_boss_e.h"

#include "core/web/state/game_play_data.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_game_boss_fight_phase.h"
#include "run/boss/ui_game_boss_info_e.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_game_play_boss_parts.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_start_boss.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr Vec2 kPanelPlace{-27, 266};

UIGamePlayBase& Root() { return *UIGamePlayBase::Instance(); }

// The pause button shows after 3.01666 + 4.7 = 7.71666 stage seconds; the hud pointer is used at
// the start, and the root is fetched anew at the end.
Task IntroProcess(UIGamePlayBossE* hud) {
  hud->bossIntro->StartAni();
  co_await StageSeconds(3.01666f);
  co_await StageSeconds(4.7f);
  Root().uiCommon->ShowBtnPause();
}

}  // namespace

void UIGamePlayBossE::Init() {
  UIGamePlayBase& root = Root();
  LoadBossStartAndResult(uiGameStartBoss, uiResultBoss);
  LoadBossIntro(bossIntro, "UIInGame/UIGameBoss_Intro_Dragon");
  if (!bossInfo) {
    bossInfo = LoadHudPart<UIGameBossInfoE>("UIInGame/UIGameBossE", root.pnlDepth11, kPanelPlace);
    bossInfo->GetNode().SetName("UIGameBoss");
  }
  // Loading and Init go together under one guard, so a second Init of this HUD does not set up the
  // phase again.
  if (!bossFightPhase) {
    bossFightPhase = LoadHudPart<UIGameBossFightPhase>("UIInGame/UIGameBossFightPhase", root.pnlDepth11);
    bossFightPhase->Init();
  }
}

void UIGamePlayBossE::Refresh() {
  if (bossInfo) bossInfo->Refresh();
}

void UIGamePlayBossE::ShowGameResult() {
  // A successful end does nothing here, so the panel and the pause button are left to other calls.
  if (!GamePlayData::Get().isEndSuccessed) StartGameEndProcess();
}

// Runs on the HUD's root, which outlives this controller's every step.
void UIGamePlayBossE::ShowBossIntroAni() { Root().StartTask(IntroProcess(this)); }

void UIGamePlayBossE::HideBossIntroAni() { bossIntro->EndAni(); }

void UIGamePlayBossE::ShowBossStartAni() {
  if (uiGameStartBoss) uiGameStartBoss->Open();
}

void UIGamePlayBossE::StartGame() { bossInfo->AnimatorHide(); }

// Besides hiding the panel this also runs AnimatorHide, the same call that StartGame makes on its
// own.
void UIGamePlayBossE::HideUIBoss() {
  bossInfo->Hide();
  bossInfo->AnimatorHide();
  Root().uiCommon->HideBtnPause();
}

// The callback is moved on to the phase, so nothing of it remains with this HUD.
void UIGamePlayBossE::ShowFightPhase(Callback<> callback) { bossFightPhase->Show(std::move(callback)); }

int32_t UIGamePlayBossE::EndFightPhase() { return bossFightPhase->End(); }

void UIGamePlayBossE::DisableFightPhaseSlots() { bossFightPhase->DisableSlots(); }

void UIGamePlayBossE::HideFightPhase() { bossFightPhase->Hide(); }

void UIGamePlayBossE::BossClearAni() { uiResultBoss->BossClearAni(); }

// Hides the panel and pause button first and stops the boss's speech last, so that neither is left
// over the result.
void UIGamePlayBossE::StartGameEndProcess() {
  HideUIBoss();
  uiResultBoss->BossFinishAni(BossType::BlueDragon);
  Root().uiCommon->StopSpeechBubble(UISpeechbubble::TARGET::BOSS);
}

}  // namespace tambrel
