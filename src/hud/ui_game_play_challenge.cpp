/*
 * Connects a challenge's data to its HUD parts. Init passes the missions, the icon and both part
 * references to the inherited SetUp, and the result methods pass the result's reference to the
 * inherited helpers. Outside challenge mode Init does nothing.
 */
#include "hud/ui_game_play_challenge.h"

#include "hud/results/ui_result_challenge.h"
#include "resources/game_tables.h"
#include "resources/tables/static_data.h"
#include "stage/game_play.h"
#include "web/state/game_data.h"
#include "web/state/game_play_data.h"
#include "web/state/practice_data.h"

namespace tambrel {

void UIGamePlayChallenge::Init() {
  if (!GamePlay::IsChallengeMode()) return;
  const auto& challenge = GameData::Get().challengeData;
  const ChallengeDetailData* row = Tables().GetChallengeData(GamePlayData::Get().practiceID);
  // Either source may be missing: without challenge data the mission list is empty, and without a
  // table row the icon name is empty, so neither null is dereferenced.
  SetUp(uiChallengInfo, "UIInGame/UIGameChallengeInfo", {-265, 312.4f},
        challenge ? challenge->missionDatas : std::vector<PracticeMissionData>{}, row ? row->missionIcon : "",
        uiChallengeResult, "UIResult/UIResultChallenge");
}

void UIGamePlayChallenge::ShowChallengeResult() { ShowResult(uiChallengeResult); }

void UIGamePlayChallenge::HideGameResult() { HideResult(uiChallengeResult); }

}  // namespace tambrel
