/*
 * Hands the mission box and the result panel their data in one SetUp call: the missions come from
 * the record in GameData and the icon from the table row, both found by the current practice ID.
 * The box ends up hidden until ShowPracticeUI brings it out.
 */
#include "run/hud/ui_game_play_practice.h"

#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/practice_data.h"
#include "records/tables/static_data.h"
#include "run/hud/missions/ui_mission_box.h"
#include "run/hud/results/ui_result_practice.h"
#include "run/hud/ui_game_start.h"
#include "run/stage/game_play.h"

namespace tambrel {

void UIGamePlayPractice::Init() {
  if (!GamePlay::IsPracticeRunMode()) return;
  const std::string& id = GamePlayData::Get().practiceID;
  const auto record = GameData::Get().GetPracticeData(id);
  const PracticeDetailData* row = Tables().GetPracticeData(id);
  // A missing record gives an empty mission list and a missing row an empty icon name.
  SetUp(uiPracticeInfo, "UIInGame/UIPracticePlayInfo", {-195, 312.4f},
        record ? record->missionDatas : std::vector<PracticeMissionData>{}, row ? row->missionIcon : "",
        uiPracticeResult, "UIResult/UIResultPractice");
  if (uiPracticeInfo) uiPracticeInfo->HideStarOffEffects();
  SetBoxShown(uiPracticeInfo, false);
}

void UIGamePlayPractice::ShowGameStart() {
  if (uiGameStart) uiGameStart->Open();
}

void UIGamePlayPractice::ShowPracticeResult() { ShowResult(uiPracticeResult); }

void UIGamePlayPractice::HideGameResult() { HideResult(uiPracticeResult); }

}  // namespace tambrel
