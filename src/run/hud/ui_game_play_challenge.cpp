/*
 * Hands the challenge's missions, icon and prefab paths to the mission-mode SetUp, and later
 * passes the result member to the mission-mode show and hide helpers.
 */
#include "run/hud/ui_game_play_challenge.h"

#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/practice_data.h"
#include "records/tables/static_data.h"
#include "run/hud/results/ui_result_challenge.h"
#include "run/stage/game_play.h"

namespace tambrel {

void UIGamePlayChallenge::Init() {
  if (!GamePlay::IsChallengeMode()) return;
  const auto& challenge = GameData::Get().challengeData;
  const ChallengeDetailData* row = Tables().GetChallengeData(GamePlayData::Get().practiceID);
  // Either source may be missing: without challenge data the box gets an empty mission list, and
  // without a table row an empty icon name.
  SetUp(uiChallengInfo, "UIInGame/UIGameChallengeInfo", {-265, 312.4f},
        challenge ? challenge->missionDatas : std::vector<PracticeMissionData>{}, row ? row->missionIcon : "",
        uiChallengeResult, "UIResult/UIResultChallenge");
}

void UIGamePlayChallenge::ShowChallengeResult() { ShowResult(uiChallengeResult); }

void UIGamePlayChallenge::HideGameResult() { HideResult(uiChallengeResult); }

}  // namespace tambrel
