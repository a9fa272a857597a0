// Showing, hiding and stepping the shared widgets.
#include "run/hud/ui_game_play_common.h"

#include "core/web/state/game_play_data.h"
#include "run/hud/ui_game_character_info.h"
#include "run/hud/ui_game_clear_bonus.h"
#include "run/hud/ui_game_combo.h"
#include "run/hud/ui_game_mini_map.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/hud/ui_game_ride_open_label.h"
#include "run/hud/ui_game_score_info.h"
#include "run/hud/ui_game_skill.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

void UIGamePlayCommon::Refresh() {
  if (charInfo) charInfo->Refresh();
  if (scoreInfo) scoreInfo->Refresh();
  if (clearBonus) clearBonus->Refresh();
  if (uiSkill) uiSkill->RefreshSkillBar();
  etcTexts.RefreshShown();
  // Combos, score points, the ride bubble and the mini map are refreshed in normal play only; in
  // other modes the call ends here, after the parts above.
  if (!GamePlayData::Get().IsNormalPlay()) return;

  combos.RefreshShown();
  scorePoints.RefreshShown();
  if (rideOpenbubble && rideOpenbubble->IsActiveSelf()) rideOpenbubble->Refresh();
  if (miniMap && miniMap->IsActiveSelf()) RefreshMiniMapRunners();
}

// Slot 0 goes straight to RefreshPos, while the others pass through RefreshMultiPos, which drops
// inactive runners and those not marked as the same level. The caller must have checked miniMap,
// since nothing here does.
void UIGamePlayCommon::RefreshMiniMapRunners() {
  const GamePlay& run = *GamePlay::Instance();
  miniMap->RefreshPos(0, run.GetStageDistanceRate(0));
  for (int index = 1; index < std::ssize(run.players); ++index) {
    miniMap->RefreshMultiPos(index, run.GetStageDistanceRate(index));
  }
}

void UIGamePlayCommon::ShowUIGamePlayCommon() {
  const GamePlay& run = *GamePlay::Instance();
  if (GamePlayData::Get().IsNormalPlay() && !GamePlay::IsBattle()) ShowBtnPause();
  if (charInfo) charInfo->SetActive(true);
  if (scoreInfo) scoreInfo->SetActive(true);
  if (miniMap) {
    miniMap->SetActive(true);
    // In a chained run only the first stage, index 0, starts the map's intro here; on later stages
    // the map is just made visible again.
    if (GamePlay::IsChainedRun() && run.GetChampionShipStageIndex() == 0) miniMap->StartNormal();
  }
  // Everything below concerns the skill bar, so work for other parts has to stay above this return
  // or it is skipped in modes without one.
  if (!uiSkill) return;
  uiSkill->SetActive(true);
  if (GamePlay::IsBattle()) {
    uiSkill->SetGuildBattleSkillBtn();
  } else {
    const Player& runner = run.LocalRunner();
    uiSkill->SetActiveSkillBtn(runner.abilityData.GetActiveSkillCode(), runner.IsOverlapSkill());
  }
}

void UIGamePlayCommon::HideUIGamePlayCommon() {
  // The button is switched without a null test, unlike the parts below, so it must exist whenever
  // this is called.
  HideBtnPause();
  if (charInfo) charInfo->SetActive(false);
  if (scoreInfo) scoreInfo->SetActive(false);
  if (miniMap) miniMap->SetActive(false);
  if (uiSkill) uiSkill->SetActive(false);
}

void UIGamePlayCommon::ShowBtnPause() { btnPause->SetActive(true); }

void UIGamePlayCommon::HideBtnPause() { btnPause->SetActive(false); }

// Asks about the whole hierarchy, so a button that is switched on under a hidden parent does not
// count as shown.
bool UIGamePlayCommon::IsShowBtnPause() const { return btnPause->IsActiveInHierarchy(); }

void UIGamePlayCommon::ShowTextTapToStart() { lblTapToStart->SetActive(true); }

void UIGamePlayCommon::HideTextTapToStart() { lblTapToStart->SetActive(false); }

void UIGamePlayCommon::OpenPause(bool isGameOver) { uiPause->Open(isGameOver); }

void UIGamePlayCommon::ClosePause() { uiPause->CloseNow(); }

}  // namespace tambrel
