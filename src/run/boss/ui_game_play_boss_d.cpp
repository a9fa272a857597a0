/*
 * Runs the HUD of a bonus stage that counts gold: Init loads the parts, Refresh and SetGold keep
 * the panel current, and ShowGameResult ends it. The end fills the result's numbers first, then
 * hides the panel and starts the animation. The parts are loaded here directly, with checks on
 * later use, so a missing part is skipped rather than reached.
 */
#include "run/boss/ui_game_play_boss_d.h"

#include "core/app/audio/audio_manager.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_game_boss_info_d.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_start_boss.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The intro lasts as long as its banner's clip, which fades it out again.
constexpr float kIntroSec = 3.01666f;
constexpr float kIntroTailSec = 4.7f;
constexpr Vec3 kIntroPlace{1, 0, 1};

}  // namespace

// Clears the references in the order of their declaration, the reverse of what the language would
// do with the members.
UIGamePlayBossD::~UIGamePlayBossD() {
  uiGameStartBoss = nullptr;
  uiResultBoss = nullptr;
  bossIntro = nullptr;
  bossInfo = nullptr;
}

void UIGamePlayBossD::Init() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  if (!uiGameStartBoss) uiGameStartBoss = LoadHudPart<UIGameStartBoss>("UIInGame/UIGameStartBoss", root->pnlDepth10);
  if (!uiResultBoss) {
    uiResultBoss = LoadHudPart<UIResultBoss>("UIResult/UIResultBoss", root->pnlDepth31);
    uiResultBoss->SetActive(true);
  }
  if (!bossIntro) {
    bossIntro = LoadHudPart<UIGameBossIntro>("UIInGame/UIGameBoss_Intro_Cube", root->pnlDepth11);
    // The place is set, the intro ended and its data filled in during loading, so that
    // OpeningAniProcess has just to start the animation.
    bossIntro->GetNode().SetLocalPosition(kIntroPlace);
    bossIntro->EndAni();
    bossIntro->SetData();
  }
  if (!bossInfo) {
    bossInfo = LoadHudPart<UIGameBossInfoD>("UIInGame/UIGameBossD", root->pnlDepth11);
    bossInfo->GetNode().SetName("UIGameBoss");
    // Shown by the cube's opening.
    bossInfo->Hide();
  }
}

void UIGamePlayBossD::Refresh() {
  if (bossInfo) bossInfo->Refresh();
}

// Passes on the total to count towards, not the amount gained since the last call.
void UIGamePlayBossD::SetGold(float gold) {
  if (bossInfo) bossInfo->CountGoldTo(gold);
}

// Runs on the HUD's root, which outlives this controller's every step.
void UIGamePlayBossD::ShowBossIntroAni() { UIGamePlayBase::Instance()->StartTask(OpeningAniProcess()); }

// Two waits in a row put the pause button 3.01666 + 4.7 = 7.71666 stage seconds after the start.
// The root is looked up again afterwards, since it may have gone in the meantime.
Task UIGamePlayBossD::OpeningAniProcess() {
  if (bossIntro) bossIntro->StartAni();
  co_await StageSeconds(kIntroSec);
  co_await StageSeconds(kIntroTailSec);
  if (const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance(); root && root->uiCommon)
    root->uiCommon->ShowBtnPause();
}

// The cube's end calls this.
void UIGamePlayBossD::ShowGameResult() {
  // Without a result screen the whole ending is skipped: no sound, and the panel and pause button
  // stay.
  if (!uiResultBoss) return;
  // Filled before the animation starts, so that the labels already hold this stage's numbers when
  // they appear.
  uiResultBoss->SetResultBossDUI();
  if (const Ref<GamePlay> play = GamePlay::Instance(); play && play->audioManager) {
    play->audioManager->PlaySound("SFX_EFFECT_BOSS_TIMEOVER");
  }
  StartGameEndProcess();
}

void UIGamePlayBossD::StartGameEndProcess() {
  HideUIBoss();
  if (uiResultBoss) uiResultBoss->BossFinishAni(BossType::Cube);
}

void UIGamePlayBossD::HideUIBoss() {
  if (bossInfo) bossInfo->Hide();
  if (const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance(); root && root->uiCommon)
    root->uiCommon->HideBtnPause();
}

}  // namespace tambrel
