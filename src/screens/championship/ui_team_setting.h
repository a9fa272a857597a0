#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UICustomToggle;

// Chooses among the player's three teams.
class UITeamSetting final : public Component {
  COMPONENT(UITeamSetting, Component);

 public:
  // Teams count from 0. A tap on the chosen team calls back too.
  void Init(int team, Callback<int> onSelect);

  void OnStart() override;

 private:
  void RefreshTeam(int team);
  void SetToggles(int team);

  Ref<Label> lblTeamText;
  Ref<UICustomToggle> btnTeam1;
  Ref<UICustomToggle> btnTeam2;
  Ref<UICustomToggle> btnTeam3;
  Callback<int> onSelectTeam;
};

}  // namespace tambrel
