/*
 * Steps through the starting stages, held as an index from 0. Both buttons lead to
 * RefreshSelectedStage, which moves the index within its limits, lets RefreshData store and draw
 * it, and then tells the server if the lobby is in its ChampWating state. Init loads the stage
 * table and the stored choice before the first draw.
 */
#include "screens/modes/ui_thema_stage_warp.h"

#include <algorithm>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "screens/lobby/lobby.h"
#include "socket/socket_manager.h"
#include "ui/effects/ui_effect.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_page_button.h"

namespace tambrel {
namespace {

// The last stage that the previous and next buttons lead to at all.
constexpr int kLastStage = 9;

}  // namespace

DEFINE_COMPONENT(UIThemaStageWarp) {
  FIELDS(lblStage, btnPrev, btnNext, warpEff, lblScoreBonus, lblGoldBonus);
  OPTIONAL_FIELDS(lblTitleText, lblScoreBonusText, lblGoldBonusText);
}

void UIThemaStageWarp::OnStart() {
  btnPrev->SetDelegateOnClick({this, [this] { RefreshSelectedStage(false); }});
  btnNext->SetDelegateOnClick({this, [this] { RefreshSelectedStage(true); }});
}

void UIThemaStageWarp::Init() {
  championshipDatas = Tables().GetChampionshipDataList();
  _limitedStage = kLimitedStage;
  // A stored stage beyond the limit is pulled back: 9 becomes 7. RefreshData then writes the
  // corrected value to the settings.
  _selectedStage = std::clamp(GameOptions::GetThemaWarpStage(), 0, _limitedStage);
  SetCaptions({{lblTitleText, "UI_THEMA_STAGE_WARP_TITLE"},
               {lblScoreBonusText, "UI_CHAMPIONSHIP_STAGE_WARP_SCORE_BONUS"},
               {lblGoldBonusText, "UI_CHAMPIONSHIP_STAGE_WARP_GOLD_BONUS"}});
  RefreshData();
  warpEff->Init();
  warpEff->StartEffect(true);
}

void UIThemaStageWarp::RefreshSelectedStage(bool isNext) {
  const int before = _selectedStage;
  if (!isNext) {
    _selectedStage = std::max(_selectedStage - 1, 0);
  } else if (_selectedStage < _limitedStage) {
    ++_selectedStage;
  } else {
    UIGlobalNotice::Instance()->Open(TextDataManager::GetText("SYSTEM_NOTICE_CHAMPIONSHIP_WARP_LIMIT"));
  }
  RefreshData();

  // A press that leaves the index where it was, such as next at the limit, sends no request.
  if (_selectedStage == before || Lobby::Instance()->GetMenuState() != Lobby::MenuState::ChampWating) return;
  if (const Ref<SocketManager> socket = SocketManager::Instance()) socket->RequestChangePlayerSetting();
}

void UIThemaStageWarp::RefreshData() {
  GameOptions::SetThemaWarpStage(_selectedStage);
  // Index 0 reads "1 ~ 3" and index 7 reads "8 ~ 10".
  lblStage->SetText(Format("{0} ~ {1}", _selectedStage + 1, _selectedStage + 3));
  btnPrev->SetActive(_selectedStage != 0);
  // Hiding and disabling follow different bounds: at index 7 the next button is still shown, but
  // RefreshEnable gets false.
  btnNext->SetActive(_selectedStage != kLastStage);
  const bool canGoOn = _selectedStage < _limitedStage;
  btnPrev->RefreshEnable(true);
  btnNext->RefreshEnable(canGoOn);

  // Guards the lookup below when the table has fewer stages than the index; the bonus labels then
  // keep their text.
  if (_selectedStage >= std::ssize(championshipDatas)) return;
  const ChampionshipData& stage = championshipDatas[_selectedStage];
  lblScoreBonus->SetText(Util::GetCommaString(stage.startScore));
  lblGoldBonus->SetText(Format("{0}%", stage.goldBonus));
}

}  // namespace tambrel
