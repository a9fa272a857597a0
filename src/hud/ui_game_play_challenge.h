#pragma once

#include "engine/scene/ref.h"
#include "hud/mode_hud.h"

namespace tambrel {

class UIGameStart;
class UIMissionBox;
class UIResultChallenge;

// The HUD of a challenge: the challenge's mission box and its result. The root opens no start banner for it.
class UIGamePlayChallenge final : public ModeHud {
 public:
  void Init() override;
  void Refresh() override;
  void ShowUIGamePlay() override { ShowChallengeUI(); }
  void HideUIGamePlay() override { HideChallengeUI(); }
  void ShowGameResult() override { ShowChallengeResult(); }
  void HideGameResult() override;

  void ShowChallengeUI();
  void HideChallengeUI();
  void ShowChallengeResult();

  Ref<UIMissionBox> uiChallengInfo;
  Ref<UIResultChallenge> uiChallengeResult;
  Ref<UIGameStart> uiGameStart;
};

}  // namespace tambrel
