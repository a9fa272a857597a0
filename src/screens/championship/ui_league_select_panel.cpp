/*
 * Opens the choice of leagues and sets the two places on either side of the card, at once or with
 * a slide. The slide runs in a task slot; its end, the skip button and RefreshPanel all go through
 * RefreshButtonsImmediate, which fixes the final positions.
 */
#include "screens/championship/ui_league_select_panel.h"

#include "core/app/math_datas.h"
#include "screens/championship/ui_league_champ.h"
#include "screens/championship/ui_league_thema.h"
#include "ui/interval.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_widget_align_helper.h"

namespace tambrel {
namespace {

constexpr float kSideDistance = 350;
constexpr float kAppearSeconds = 0.5f;

}  // namespace

DEFINE_COMPONENT(UILeagueSelectPanel) {
  FIELDS(lblTitle, lblDesc, uiAlign, uiChamp, objComingSoon, objComingSoon2, lblComingSoon, lblComingSoon2,
         lblComingSoon3, btnSkip);
  OPTIONAL_FIELDS(uiThema);
}

void UILeagueSelectPanel::OnStart() {
  Base::OnStart();
  btnSkip->SetDelegateOnClick({this, &UILeagueSelectPanel::RefreshButtonsImmediate});
}

void UILeagueSelectPanel::Open(bool isAnimation) {
  Init();
  SetCaptions({{lblTitle, "UI_LOBBY_LEAGUE_TITLE"}, {lblDesc, "UI_LOBBY_LEAGUE_DESC"}});
  for (const Ref<Label>& label : lblComingSoon) SetCaptions({{label, "UI_SPECIAL_COMING_SOON"}});
  for (const Ref<Label>& label : lblComingSoon2) SetCaptions({{label, "UI_SPECIAL_COMING_SOON2"}});
  for (const Ref<Label>& label : lblComingSoon3) SetCaptions({{label, "UI_SPECIAL_COMING_SOON3"}});
  uiAlign->Reposition();
  if (uiThema) uiThema->SetActive(false);
  if (isAnimation) {
    appearing.Restart(AppearProcess());
  } else {
    RefreshButtonsImmediate();
  }
}

void UILeagueSelectPanel::RefreshPanel() {
  Base::RefreshPanel();
  RefreshButtonsImmediate();
}

// The two places slide out from behind the card.
Task UILeagueSelectPanel::AppearProcess() {
  // The button is there only while there is a slide to skip.
  btnSkip->SetActive(true);
  for (const Interval span(kAppearSeconds); span.IsRunning(); co_await NextFrame()) {
    // The easing runs a little past 350 before it settles there.
    PlaceComingSoon(MathDatas::easeOutBack(span.Elapsed(), 0, kSideDistance, 1, kAppearSeconds));
  }
  // The loop ends by time, not by position, so the last frame drawn may be short of the exact
  // distance.
  RefreshButtonsImmediate();
}

void UILeagueSelectPanel::RefreshButtonsImmediate() {
  // The slide must stop first, or its next frame would move the places away from their final
  // positions.
  appearing.Stop();
  btnSkip->SetActive(false);
  PlaceComingSoon(kSideDistance);
}

void UILeagueSelectPanel::PlaceComingSoon(float distance) {
  objComingSoon2->SetLocalPosition(-distance, 0);
  objComingSoon->SetLocalPosition(distance, 0);
}

}  // namespace tambrel
