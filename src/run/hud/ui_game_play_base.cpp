/*
 * Sets up the HUD of a run and passes its events on. The common part serves each run, and the
 * flags of GamePlayData and GamePlay choose the part for the mode. Calls go to the common part
 * first where it has a share in them, then to the mode's part through `modeHud`. That pointer
 * stays null when no mode matches, so it is checked before use.
 */
#include "run/hud/ui_game_play_base.h"

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/render/camera.h"
#include "run/boss/ui_game_play_boss_a.h"
#include "run/boss/ui_game_play_boss_b.h"
#include "run/boss/ui_game_play_boss_c.h"
#include "run/boss/ui_game_play_boss_d.h"
#include "run/boss/ui_game_play_boss_e.h"
#include "run/boss/ui_game_play_boss_f.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_continuity_label.h"
#include "run/hud/ui_game_character_info.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/hud/ui_game_play_challenge.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_play_episode.h"
#include "run/hud/ui_game_play_practice.h"
#include "run/hud/ui_game_play_story.h"
#include "run/hud/ui_game_skill.h"
#include "run/hud/ui_guide_popup.h"
#include "run/stage/game_play.h"

namespace tambrel {
DEFINE_COMPONENT(UIGamePlayBase) {
  FIELDS(uiCommon, mainCamera, pnlUIRoot, pnlDepth10, pnlDepth11, pnlDepth30, pnlDepth31, pnlDepth32, pnlEffects,
         anchorLeft_Depth10, anchorRight_Depth10, anchorLeft_Depth30, anchorRight_Depth30, centerFromLeftAnchor,
         centerFromRightAnchor);
}

void UIGamePlayBase::Init() {
  uiCommon->Init();
  CreateModeHud();
  // A test play shows its HUD at once; other runs keep it hidden until ShowUIGamePlay is called.
  if (GameData::Get().IsTestPlay()) {
    ShowUIGamePlay();
  } else {
    HideUIGamePlay();
  }
  HideGameResult();
}

template <class Hud>
void UIGamePlayBase::Create(std::shared_ptr<Hud>& hud) {
  // One object under two pointers: the typed member for callers that need this very HUD, and
  // `modeHud` for the calls that the modes have in common.
  modeHud = hud = std::make_shared<Hud>();
  modeHud->Init();
}

void UIGamePlayBase::CreateModeHud() {
  const GamePlayData& play = GamePlayData::Get();
  // A, C and E belong to boss play, B, D and F to bonus play. An id from the other group creates
  // nothing.
  if (play.isBossPlay) {
    if (play.readyBossId == "A") Create(uiBossA);
    if (play.readyBossId == "C") Create(uiBossC);
    if (play.readyBossId == "E") Create(uiBossE);
  } else if (play.isBonusPlay) {
    if (play.readyBossId == "B") Create(uiBossB);
    if (play.readyBossId == "D") Create(uiBossD);
    if (play.readyBossId == "F") Create(uiBossF);
  } else {
    CreateNormalModeHud();
  }
}

void UIGamePlayBase::CreateNormalModeHud() {
  if (GamePlay::IsEpisodeMode()) Create(uiEpisode);
  if (GamePlay::IsStoryMode()) Create(uiStory);
  // A chained run is the one mode here that also loads the guide, into the window layer above the
  // results.
  if (GamePlay::IsChainedRun()) {
    Create(uiChamp);
    uiGuidePopup = LoadHudPart<UIGuidePopup>("UIInGame/UIGuidePopup", pnlDepth32);
    uiGuidePopup->Init();
  }
  if (GamePlay::IsBattle()) Create(uiBattle);
  if (GamePlay::IsPracticeRunMode() && !GameData::Get().IsTestPlay()) Create(uiPractice);
  if (GamePlay::IsChallengeMode()) Create(uiChallenge);
}

void UIGamePlayBase::Refresh() {
  uiCommon->Refresh();
  if (modeHud) modeHud->Refresh();
}

void UIGamePlayBase::ShowGameStart() {
  if (modeHud) modeHud->ShowGameStart();
}

void UIGamePlayBase::ShowUIGamePlay() {
  uiCommon->ShowUIGamePlayCommon();
  // `uiChallenge` exists only if CreateNormalModeHud made it, so it serves as the test for the
  // mode.
  if (uiChallenge && uiCommon->charInfo) uiCommon->charInfo->SetChallengeMode();
  if (modeHud) modeHud->ShowUIGamePlay();
}

void UIGamePlayBase::HideUIGamePlay() {
  uiCommon->HideUIGamePlayCommon();
  if (modeHud) modeHud->HideUIGamePlay();
}

// The cube's bonus stage opens its result from the cube's own end.
void UIGamePlayBase::ShowGameResult() {
  if (modeHud && !uiBossD) modeHud->ShowGameResult();
  // Done for each mode, also when the result is left to the boss HUD.
  if (uiCommon->uiSkill) uiCommon->uiSkill->SetActive(false);
}

void UIGamePlayBase::HideGameResult() {
  if (modeHud) modeHud->HideGameResult();
}

void UIGamePlayBase::SetGold(float gold) {
  if (uiCommon->charInfo) uiCommon->charInfo->lblGold->SetToScore(gold);
  if (modeHud) modeHud->SetGold(gold);
}

}  // namespace tambrel
