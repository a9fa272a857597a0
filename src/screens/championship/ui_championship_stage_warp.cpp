/*
 * Lets the player pick the starting stage and keeps the choice in GameOptions. Init loads the
 * stage table, finds the highest stage the league opens and clamps the stored choice to it, in
 * that order, as each step needs the one before. The buttons then move the choice and redraw it.
 * Stages count from 0 in the code and from 1 on the label.
 */
#include "screens/championship/ui_championship_stage_warp.h"

#include <algorithm>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/animation/tween.h"
#include "screens/lobby/lobby.h"
#include "socket/socket_manager.h"
#include "ui/effects/ui_effect.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_page_button.h"

namespace tambrel {

DEFINE_COMPONENT(UIChampionshipStageWarp) {
  FIELDS(lblStage, btnPrev, btnNext, uiTweenerNext, warpEff);
  OPTIONAL_FIELDS(lblTitleText, lblRequirementText, lblScoreBonusText, lblGoldBonusText, lblRequirement, lblScoreBonus,
                  lblGoldBonus);
}

void UIChampionshipStageWarp::OnStart() {
  btnPrev->SetDelegateOnClick({this, [this] { RefreshSelectedStage(false); }});
  btnNext->SetDelegateOnClick({this, [this] { RefreshSelectedStage(true); }});
}

void UIChampionshipStageWarp::Init() {
  championshipDatas = Tables().GetChampionshipDataList();
  limitedStage = GetMaximumPlayableStage();
  // Never below the first stage: a stored value below 0 would pick a row before the first.
  selectedStage = std::clamp(GameOptions::GetChampionshipWarpStage(), 0, limitedStage);
  SetCaptions({{lblTitleText, "UI_CHAMPIONSHIP_STAGE_WARP_TITLE"},
               {lblRequirementText, "UI_CHAMPIONSHIP_STAGE_WARP_REQUIREMENT"},
               {lblScoreBonusText, "UI_CHAMPIONSHIP_STAGE_WARP_SCORE_BONUS"},
               {lblGoldBonusText, "UI_CHAMPIONSHIP_STAGE_WARP_GOLD_BONUS"}});
  btnPrev->RefreshEnable(true);
  btnNext->RefreshEnable(true);
  RefreshData();
  warpEff->Init();
  warpEff->StartEffect(true);
}

int UIChampionshipStageWarp::GetMaximumPlayableStage() const {
  // Searches from the last row down for one whose league the player has reached. With requirements
  // 0, 1, 3, 5 and league 3 it returns 2. Row 0 is the untested fallback, also for an empty table,
  // where the loop starts at -1 and never runs.
  for (int stage = std::ssize(championshipDatas) - 1; stage > 0; --stage) {
    if (championshipDatas[stage].requireLeague <= GameData::Get().championshipLeague) return stage;
  }
  return 0;
}

void UIChampionshipStageWarp::RefreshSelectedStage(bool isNext) {
  const int before = selectedStage;
  if (!isNext) {
    selectedStage = std::max(selectedStage - 1, 0);
  } else if (selectedStage < limitedStage) {
    ++selectedStage;
  } else if (selectedStage + 1 < std::ssize(championshipDatas)) {
    // The next row exists but needs a higher league: the stage stays and the notice names that
    // league. On the last row nothing is said.
    const std::string league = UIUtil::GetChampionshipLeagueText(championshipDatas[selectedStage + 1].requireLeague);
    UIGlobalNotice::Instance()->Open(TextDataManager::GetText("SYSTEM_NOTICE_CHAMPIONSHIP_WARP_LIMIT", league));
  }
  RefreshData();

  // A click that left the stage unchanged has nothing to report, and outside the waiting room
  // nothing is sent.
  if (selectedStage == before || Lobby::Instance()->GetMenuState() != Lobby::MenuState::ChampWating) return;
  if (const Ref<SocketManager> socket = SocketManager::Instance()) socket->RequestChangePlayerSetting();
}

void UIChampionshipStageWarp::RefreshData() {
  // Saved on each refresh, so a stored value that Init had to clamp is replaced too.
  GameOptions::SetChampionshipWarpStage(selectedStage);
  lblStage->SetText(std::to_string(selectedStage + 1));
  btnPrev->SetActive(selectedStage > 0);
  // Stays visible at the league's limit so that a click can bring up the notice. It goes at index
  // 7, the last of 8 stages.
  btnNext->SetActive(selectedStage < MAXIMUM_AVAILABLE_STAGE - 1);

  const bool canGoOn = btnNext->IsActiveSelf() && selectedStage < limitedStage;
  uiTweenerNext->SetEnabled(canGoOn);
  // A tween stopped midway would leave the button at an odd size.
  if (!canGoOn) uiTweenerNext->GetNode().SetLocalScale(Vec3(1));

  // This label speaks for the optional group: where it is present, lblScoreBonus and lblGoldBonus
  // must be too.
  if (!lblRequirement || championshipDatas.empty()) return;
  const ChampionshipData& stage = championshipDatas[selectedStage];
  lblRequirement->SetText(TextDataManager::GetText(stage.requireText));
  lblScoreBonus->SetText(Util::GetCommaString(stage.startScore));
  lblGoldBonus->SetText(Format("{0}%", stage.goldBonus));
}

}  // namespace tambrel
