/*
 * Loads and fills the practice run's mission box, start banner and result, then shows each on
 * demand. Init must run first, because the other methods skip a part that is not loaded. The
 * mission box starts hidden until ShowPracticeUI, and the result takes the place of the HUD's root
 * panel until HideGameResult brings it back.
 */
#include "hud/ui_game_play_practice.h"

#include "hud/hud_space.h"
#include "hud/missions/ui_mission_box.h"
#include "hud/results/ui_result_practice.h"
#include "hud/ui_game_play_base.h"
#include "hud/ui_game_start.h"
#include "resources/game_tables.h"
#include "resources/tables/static_data.h"
#include "stage/game_play.h"
#include "stage/game_play_data.h"
#include "web/state/game_data.h"
#include "web/state/practice_data.h"

namespace tambrel {

void UIGamePlayPractice::Init() {
  if (!GamePlay::IsPracticeRunMode()) return;
  const UIGamePlayBase& hud = *UIGamePlayBase::Instance();
  // Each part is loaded only while its reference is empty, so a second Init reuses the parts but
  // still fills the box again for the current practiceID.
  if (!uiPracticeInfo) {
    uiPracticeInfo = LoadHudPart<UIMissionBox>("UIInGame/UIPracticePlayInfo", hud.pnlDepth10, {-195, 312.4f});
  }
  const std::string& id = GamePlayData::Get().practiceID;
  const auto record = GameData::Get().GetPracticeData(id);
  const PracticeDetailData* row = Tables().GetPracticeData(id);
  // A practice without a record gets no missions, and one without a table row gets an empty icon
  // name.
  uiPracticeInfo->Init(record ? record->missionDatas : std::vector<PracticeMissionData>{}, row ? row->missionIcon : "");
  uiPracticeInfo->SetActive(false);
  if (!uiPracticeResult) uiPracticeResult = LoadHudPart<UIResultPractice>("UIResult/UIResultPractice", hud.pnlDepth31);
  if (!uiGameStart) uiGameStart = LoadHudPart<UIGameStart>("UIInGame/UIGameStart", hud.pnlDepth10);
  uiGameStart->Init();
}

void UIGamePlayPractice::Refresh() {
  if (uiPracticeInfo) uiPracticeInfo->Refresh();
}

void UIGamePlayPractice::ShowGameStart() {
  if (uiGameStart) uiGameStart->Open();
}

void UIGamePlayPractice::ShowPracticeUI() {
  if (uiPracticeInfo) uiPracticeInfo->SetActive(true);
}

// The result covers the run, as every result does.
void UIGamePlayPractice::ShowPracticeResult() {
  // This test comes before the root panel is hidden; otherwise a missing result would leave the
  // player with neither.
  if (!uiPracticeResult) return;
  UIGamePlayBase::Instance()->pnlUIRoot->SetActive(false);
  uiPracticeResult->Open();
}

void UIGamePlayPractice::HideGameResult() {
  if (uiPracticeResult) uiPracticeResult->Close();
  // The root panel comes back even if there was no result to close.
  UIGamePlayBase::Instance()->pnlUIRoot->SetActive(true);
}

}  // namespace tambrel
