#pragma once

#include <vector>

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class UILeagueChamp;
class UILeagueThema;
class UIWidgetAlignHelper;

// The choice among leagues: the championship's card, between two places for modes that are still to come.
class UILeagueSelectPanel final : public UIPanelBase {
  COMPONENT(UILeagueSelectPanel, UIPanelBase);

 public:
  void Open(bool isAnimation);
  void RefreshPanel() override;

  void OnStart() override;

 private:
  Task AppearProcess();
  void RefreshButtonsImmediate();
  void PlaceComingSoon(float distance);

  Ref<Label> lblTitle, lblDesc;
  Ref<UIWidgetAlignHelper> uiAlign;
  Ref<UILeagueChamp> uiChamp;
  // The thema run's card, which stays hidden.
  Ref<UILeagueThema> uiThema;
  Ref<Node> objComingSoon, objComingSoon2;
  // Each place has one of each.
  std::vector<Ref<Label>> lblComingSoon, lblComingSoon2, lblComingSoon3;
  Ref<UICustomButton> btnSkip;
  TaskSlot appearing{this};
};

}  // namespace tambrel
