/*
 * Shows the announcement of a new season with the scores each league needs.
 * StartUpdateSeasonProcess sets the captions and starts FillRows, which makes one row for each
 * group of five leagues and has it fill itself from the game tables. Two events then reset the
 * scroll position and bring up the close button of the popup around it.
 */
#include "screens/championship/season/ui_season_update.h"

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/ui_util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "screens/championship/ui_popup_last_league.h"
#include "ui/grow_pool.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_widget_align_helper.h"

namespace tambrel {
namespace {

constexpr float kRowPitch = 180;

}  // namespace

DEFINE_COMPONENT(UIContentSeasonUpdateCutline) { FIELDS(sprLeague, lblLeagues, lblCutlines); }

// Leagues count from 1: group 2 covers leagues 11 to 15, under the icon of league 11.
void UIContentSeasonUpdateCutline::RefreshData(int groupIndex) {
  const int firstLeague = groupIndex * kLeaguesPerGroup + 1;
  SetActive(true);
  sprLeague->SetSprite(UIUtil::GetChampionshipLeagueIconSpriteName(firstLeague));
  for (int i = 0; i < std::ssize(lblLeagues); ++i) {
    lblLeagues[i]->SetText(UIUtil::GetChampionshipLeagueText(firstLeague + i));
    lblCutlines.at(i)->SetText(Util::GetCommaString(Tables().GetChampionshipCutLineScore(firstLeague + i)));
  }
}

DEFINE_COMPONENT(UISeasonUpdate) {
  FIELDS(lblSeasonUpdate, lblSeasonUpdateCutline, lblSeasonUpdateCutlineDesc, uiAlign, uiScrollView, uiCutlines);
  EVENTS(OnCompleteAppearCutline, OnCompleteSeasonUpdate);
}

void UISeasonUpdate::StartUpdateSeasonProcess() {
  SetCaptions({{lblSeasonUpdate, "POPUP_LAST_LEAGUE_SEASON_UPDATE"},
               {lblSeasonUpdateCutline, "POPUP_LAST_LEAGUE_SEASON_UPDATE_CUTLINE"},
               {lblSeasonUpdateCutlineDesc, "POPUP_LAST_LEAGUE_SEASON_UPDATE_CUTLINE_DESC"}});
  uiAlign->Reposition();
  filling.Restart(FillRows());
}

Task UISeasonUpdate::FillRows() {
  // Whole groups only: 30 scores make 6 rows, and so would 32.
  const int groups =
      std::ssize(Tables().GetChampionshipCutLineScores()) / UIContentSeasonUpdateCutline::kLeaguesPerGroup;
  // The first row doubles as the template for new ones, so uiCutlines must hold at least one from
  // the start.
  GrowPool(uiCutlines, uiCutlines.front(), groups, "UIContentSeasonUpdateCutline");
  co_await NextFrame();
  for (int group = 0; group < std::ssize(uiCutlines); ++group) {
    // Rows run downwards from the origin: group 2 stands at -360.
    uiCutlines[group]->GetNode().SetLocalY(-kRowPitch * group);
    uiCutlines[group]->RefreshData(group);
  }
}

void UISeasonUpdate::OnCompleteAppearCutline() { uiScrollView->ResetPosition(); }

// The popup's season path ends here, so this is where its close button appears.
void UISeasonUpdate::OnCompleteSeasonUpdate() { UIPopupLastLeague::Instance()->btnClose->SetActive(true); }

}  // namespace tambrel
