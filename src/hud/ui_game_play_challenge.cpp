#include "hud/ui_game_play_challenge.h"

#include "hud/hud_space.h"
#include "hud/missions/ui_mission_box.h"
#include "hud/results/ui_result_challenge.h"
#include "hud/ui_game_play_base.h"
#include "hud/ui_game_start.h"
#include "resources/game_tables.h"
#include "resources/tables/static_data.h"
#include "stage/game_play.h"
#include "stage/game_play_data.h"
#include "web/state/game_data.h"
#include "web/state/practice_data.h"

namespace tambrel {

void UIGamePlayChallenge::Init() {
  if (!GamePlay::IsChallengeMode()) return;
  const UIGamePlayBase& hud = *UIGamePlayBase::Instance();
  if (!uiChallengInfo) {
    uiChallengInfo = LoadHudPart<UIMissionBox>("UIInGame/UIGameChallengeInfo", hud.pnlDepth10, {-265, 312.4f});
  }
  const auto& challenge = GameData::Get().challengeData;
  const ChallengeDetailData* row = Tables().GetChallengeData(GamePlayData::Get().practiceID);
  uiChallengInfo->Init(challenge ? challenge->missionDatas : std::vector<PracticeMissionData>{},
                       row ? row->missionIcon : "");
  if (!uiChallengeResult) {
    uiChallengeResult = LoadHudPart<UIResultChallenge>("UIResult/UIResultChallenge", hud.pnlDepth31);
  }
  if (!uiGameStart) uiGameStart = LoadHudPart<UIGameStart>("UIInGame/UIGameStart", hud.pnlDepth10);
  uiGameStart->Init();
}

void UIGamePlayChallenge::Refresh() {
  if (uiChallengInfo) uiChallengInfo->Refresh();
}

void UIGamePlayChallenge::ShowChallengeUI() {
  if (uiChallengInfo) uiChallengInfo->SetActive(true);
}

void UIGamePlayChallenge::HideChallengeUI() {
  if (uiChallengInfo) uiChallengInfo->SetActive(false);
}

// The result covers the run, as every result does.
void UIGamePlayChallenge::ShowChallengeResult() {
  if (!uiChallengeResult) return;
  UIGamePlayBase::Instance()->pnlUIRoot->SetActive(false);
  uiChallengeResult->Open();
}

void UIGamePlayChallenge::HideGameResult() {
  if (uiChallengeResult) uiChallengeResult->Close();
  UIGamePlayBase::Instance()->pnlUIRoot->SetActive(true);
}

}  // namespace tambrel
