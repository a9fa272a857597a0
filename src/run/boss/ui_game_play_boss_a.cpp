/*
 * Loads the HUD parts of one boss stage and turns the boss's calls into work on them. Init fills
 * the four references and has to come first, since several later calls use them unchecked. Timed
 * steps run as tasks on the HUD root and count StageSeconds. The pause button and the speech
 * bubble belong to the root's shared uiCommon. An ending without isEndSuccessed goes from
 * ShowGameResult to StartBossGameEndProcess; BossClearAni plays the other one.
 */
#include "run/boss/ui_game_play_boss_a.h"

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_play_data.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_boss_hp_gauge.h"
#include "run/boss/ui_game_boss_info.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_game_play_boss_parts.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_start_boss.h"
#include "run/stage/stage_clock.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

constexpr Vec2 kPanelPlace{-27, 266};

UIGamePlayBase& Root() { return *UIGamePlayBase::Instance(); }

struct Speech {
  const char* key;
  float typingSec;
  float holdSec;
};
// Rows are indexed by the type given to BossSpeechbubbleShow; the last row also serves the types
// without a row of their own.
constexpr Speech kSpeeches[] = {
    {"TEXT_STORY_BOSS_A_SPEECH_1", 1, 4.7f},
    {"TEXT_STORY_BOSS_A_SPEECH_2", 1, 10},
    {"TEXT_STORY_BOSS_A_SPEECH_3", 0.5f, 1.5f},
};

// The pause button returns 3.01666 + 4.7 = 7.71666 stage seconds after the banner starts. The
// second wait equals the holdSec of the first speech, so a change to one concerns the other.
Task IntroProcess(UIGamePlayBossA* hud) {
  hud->bossIntro->StartAni();
  co_await StageSeconds(3.01666f);
  hud->BossSpeechbubbleShow(0);
  co_await StageSeconds(4.7f);
  Root().uiCommon->ShowBtnPause();
}

// The hud pointer is a plain one, so the controller has to live until the half second is over.
Task BerserkLookProcess(UIGamePlayBossA* hud) {
  co_await StageSeconds(0.5f);
  hud->SetBersek();
}

}  // namespace

void UIGamePlayBossA::Init() {
  UIGamePlayBase& root = Root();
  LoadBossStartAndResult(uiGameStartBoss, uiResultBoss);
  if (!bossInfo) {
    bossInfo = LoadHudPart<UIGameBossInfo>("UIInGame/UIGameBoss", root.pnlDepth11, kPanelPlace);
    bossInfo->GetNode().SetName("UIGameBoss");
  }
  LoadBossIntro(bossIntro, "UIInGame/UIGameBoss_Intro");
}

void UIGamePlayBossA::Refresh() {
  if (bossInfo) bossInfo->Refresh();
}

void UIGamePlayBossA::ShowGameResult() {
  if (!GamePlayData::Get().isEndSuccessed) StartBossGameEndProcess();
}

// Runs on the HUD's root, which outlives this controller's every step.
void UIGamePlayBossA::ShowBossIntroAni() { Root().StartTask(IntroProcess(this)); }

void UIGamePlayBossA::HideBossIntroAni() { bossIntro->EndAni(); }

void UIGamePlayBossA::ShowBossStartAni() {
  if (uiGameStartBoss) uiGameStartBoss->Open();
}

void UIGamePlayBossA::ShowUIBoss() {
  bossInfo->Show();
  bossInfo->AnimatorReShow();
  Root().uiCommon->ShowBtnPause();
  Root().StartTask(BerserkLookProcess(this));
}

void UIGamePlayBossA::HideUIBoss() {
  bossInfo->Hide();
  Root().uiCommon->HideBtnPause();
}

void UIGamePlayBossA::SetBersek() {
  bossInfo->bossHpGauge->SetSpriteBoss();
  if (bossInfo->versusEffect) bossInfo->versusEffect->StartEffect(false);
}

void UIGamePlayBossA::BossSpeechbubbleShow(int type) {
  // Types 0 and 1 pick their own rows; -1 and 7 both land on row 2, so the index stays inside the
  // table.
  const Speech& speech = kSpeeches[type == 0 || type == 1 ? type : 2];
  Root().uiCommon->StartSpeechBubble(UISpeechbubble::TARGET::BOSS, TextDataManager::GetText(speech.key),
                                     speech.typingSec, speech.holdSec, 0);
}

void UIGamePlayBossA::BossClearAni() {
  if (bossInfo->versusEffect) bossInfo->versusEffect->StopEffect();
  uiResultBoss->BossClearAni();
}

// The result animation starts once the panel and the pause button are hidden, and the boss's
// speech is stopped so that it does not go on over the result.
void UIGamePlayBossA::StartBossGameEndProcess() {
  HideUIBoss();
  if (bossInfo->versusEffect) bossInfo->versusEffect->StopEffect();
  uiResultBoss->BossFinishAni(BossType::Morro);
  Root().uiCommon->StopSpeechBubble(UISpeechbubble::TARGET::BOSS);
}

}  // namespace tambrel
