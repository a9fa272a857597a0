/*
 * Runs the HUD of a bonus stage: Init loads the parts, the boss's calls play the opening, the
 * speech and the endings. The opening is a task on the HUD root that waits on this object's own
 * gameTimeObject. Calls after Init check their parts and the common HUD, so they pass over what is
 * gone. ShowGameResult handles the end without isEndSuccessed.
 */
#include "run/boss/ui_game_play_boss_f.h"

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_play_data.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_game_boss_info_f.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_game_play_boss_parts.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_start_boss.h"

namespace tambrel {
namespace {

// The intro lasts as long as its banner's clips.
constexpr float kIntroSec = 3.01666f;
constexpr float kIntroTailSec = 4.7f;

// Null stands for a missing root as well as a missing common HUD, so callers test once.
Ref<UIGamePlayCommon> Common() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  return root ? root->uiCommon : nullptr;
}

}  // namespace

// The parts are let go in the order of their declaration, where the language alone would take the
// reverse order.
UIGamePlayBossF::~UIGamePlayBossF() {
  uiGameStartBoss = nullptr;
  uiResultBoss = nullptr;
  bossInfo = nullptr;
  bossIntro = nullptr;
}

void UIGamePlayBossF::Init() {
  const Ref<UIGamePlayBase> root = UIGamePlayBase::Instance();
  LoadBossStartAndResult(uiGameStartBoss, uiResultBoss);
  LoadBossIntro(bossIntro, "UIInGame/UIGameBoss_Intro_Starfish");
  if (!bossInfo) {
    bossInfo = LoadHudPart<UIGameBossInfoF>("UIInGame/UIGameBossF", root->pnlDepth11);
    bossInfo->GetNode().SetName("UIGameBoss");
  }
}

void UIGamePlayBossF::Refresh() {
  if (bossInfo) bossInfo->Refresh();
}

// The root is not checked here, so the opening may start just while the HUD root exists.
void UIGamePlayBossF::ShowBossIntroAni() { UIGamePlayBase::Instance()->StartTask(OpeningAniProcess()); }

// The task belongs to the root but waits on a member of this object, so this HUD has to live
// through both waits, 7.71666 seconds together.
Task UIGamePlayBossF::OpeningAniProcess() {
  if (bossIntro) bossIntro->StartAni();
  co_await gameTimeObject.StartTimeCoroutine(kIntroSec);
  co_await gameTimeObject.StartTimeCoroutine(kIntroTailSec);
  if (const auto common = Common()) common->ShowBtnPause();
}

void UIGamePlayBossF::HideBossIntroAni() {
  if (bossIntro) bossIntro->EndAni();
}

void UIGamePlayBossF::ShowBossStartAni() {
  if (uiGameStartBoss) uiGameStartBoss->Open();
}

// The panel and the pause button are checked apart, so one can be hidden when the other is
// missing.
void UIGamePlayBossF::HideUIBoss() {
  if (bossInfo) bossInfo->Hide();
  if (const auto common = Common()) common->HideBtnPause();
}

void UIGamePlayBossF::BossSpeechbubbleShow() {
  if (const auto common = Common()) {
    common->StartSpeechBubble(UISpeechbubble::TARGET::BOSS, TextDataManager::GetText("A_TEXT_BOSSF_FINISH_BOSS"), 0.5f,
                              1.5f, 2);
  }
}

void UIGamePlayBossF::ShowGameResult() {
  // Returns before anything is hidden, so a successful end leaves the panel, the button and the
  // speech as they are.
  if (GamePlayData::Get().isEndSuccessed) return;
  HideUIBoss();
  if (uiResultBoss) uiResultBoss->BossFinishAni(BossType::StarFish);
  if (const auto common = Common()) common->StopSpeechBubble(UISpeechbubble::TARGET::BOSS);
}

}  // namespace tambrel
