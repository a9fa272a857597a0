#pragma once

#include "run/hud/mission_mode_hud.h"

namespace tambrel {

class UIResultChallenge;

// The HUD of a challenge: the challenge's mission box and its result. The root opens no start banner for it.
class UIGamePlayChallenge final : public MissionModeHud {
 public:
  void Init() override;
  void Refresh() override { RefreshBox(uiChallengInfo); }
  void ShowUIGamePlay() override { ShowChallengeUI(); }
  void HideUIGamePlay() override { HideChallengeUI(); }
  void ShowGameResult() override { ShowChallengeResult(); }
  void HideGameResult() override;

  void ShowChallengeUI() { SetBoxShown(uiChallengInfo, true); }
  void HideChallengeUI() { SetBoxShown(uiChallengInfo, false); }
  void ShowChallengeResult();

  Ref<UIMissionBox> uiChallengInfo;
  Ref<UIResultChallenge> uiChallengeResult;
};

}  // namespace tambrel
