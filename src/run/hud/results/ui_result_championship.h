#pragma once

#include "run/hud/results/ui_result_base.h"

namespace tambrel {

class Label;
class UICustomButton;
class UIMovingPanel;
class UIResultChampionshipScore;
class UIShareScreenShot;

// The result of a championship run. It leads to the lobby, or straight into the next run.
class UIResultChampionship final : public UIResultBase {
  COMPONENT(UIResultChampionship, UIResultBase);

 public:
  void Open() override;
  void OnStart() override;

 private:
  void OnCompleteScoreProcess();
  void OfferUpgradeGuide();
  void OnClickClose();
  void OnClickGameStart();
  void StartSolo();
  void StartOnline();

  Ref<Label> lblTitleText, lblClose, lblGameStartText, lblGameTypeText, lblDailyGold;
  Ref<UICustomButton> btnClose, btnGameStart;
  Ref<UIMovingPanel> movingPanelBtns;
  Ref<UIResultChampionshipScore> uiScore;
  Ref<UIShareScreenShot> uiShareScreenShot;
  // An online start is waiting for its lobby server.
  bool isBtnClick = false;
};

}  // namespace tambrel
