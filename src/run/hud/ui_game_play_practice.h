#pragma once

#include "run/hud/mission_mode_hud.h"

namespace tambrel {

class UIResultPractice;

// The HUD of a practice run: the stage's mission box, its start banner and its result.
class UIGamePlayPractice final : public MissionModeHud {
 public:
  void Init() override;
  void Refresh() override { RefreshBox(uiPracticeInfo); }
  void ShowGameStart() override;
  void ShowUIGamePlay() override { ShowPracticeUI(); }
  void HideUIGamePlay() override { HidePracticeUI(); }
  void ShowGameResult() override { ShowPracticeResult(); }
  void HideGameResult() override;

  void ShowPracticeUI() { SetBoxShown(uiPracticeInfo, true); }
  // The box hid itself when it was set up.
  void HidePracticeUI() {}
  void ShowPracticeResult();

  Ref<UIMissionBox> uiPracticeInfo;
  Ref<UIResultPractice> uiPracticeResult;
};

}  // namespace tambrel
