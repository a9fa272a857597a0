/*
 * Offers three team toggles, lights the chosen one and reports its number. Init has to come before
 * the first tap, since it supplies the callback that RefreshTeam runs.
 */
#include "screens/championship/ui_team_setting.h"

#include <utility>

#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {

DEFINE_COMPONENT(UITeamSetting) { FIELDS(lblTeamText, btnTeam1, btnTeam2, btnTeam3); }

void UITeamSetting::OnStart() {
  for (int team = 0; const Ref<UICustomToggle>& toggle : {btnTeam1, btnTeam2, btnTeam3}) {
    // The number is captured by value, so the toggles keep 0, 1 and 2 while the counter goes on.
    toggle->SetDelegateOnClick({this, [this, team] { RefreshTeam(team); }});
    ++team;
  }
}

void UITeamSetting::Init(int team, Callback<int> onSelect) {
  onSelectTeam = std::move(onSelect);
  SetCaptions({{lblTeamText, "UI_CAMP_TEAM"}});
  SetToggles(team);
}

void UITeamSetting::RefreshTeam(int team) {
  SetToggles(team);
  onSelectTeam(team);
}

void UITeamSetting::SetToggles(int team) {
  btnTeam1->SetToggle(team == 0);
  btnTeam2->SetToggle(team == 1);
  btnTeam3->SetToggle(team == 2);
}

}  // namespace tambrel
