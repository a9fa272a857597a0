#pragma once

#include "engine/scene/ref.h"
#include "hud/mode_hud.h"

namespace tambrel {

class UIGameStart;
class UIMissionBox;
class UIResultPractice;

// The HUD of a practice run: the stage's mission box, its start banner and its result.
class UIGamePlayPractice final : public ModeHud {
 public:
  void Init() override;
  void Refresh() override;
  void ShowGameStart() override;
  void ShowUIGamePlay() override { ShowPracticeUI(); }
  // The box hid itself when it was set up.
  void HideUIGamePlay() override {}
  void ShowGameResult() override { ShowPracticeResult(); }
  void HideGameResult() override;

  void ShowPracticeUI();
  void ShowPracticeResult();

  Ref<UIMissionBox> uiPracticeInfo;
  Ref<UIResultPractice> uiPracticeResult;
  Ref<UIGameStart> uiGameStart;
};

}  // namespace tambrel
