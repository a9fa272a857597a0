#pragma once

#include "engine/scene/ref.h"
#include "run/hud/mode_hud.h"

namespace tambrel {

class UIGameStart;

// The HUD of a story run that is neither a boss's nor a bonus stage: its start banner, and at its end the close-up on
// the runner or, after a fall, the pause in its game-over form.
class UIGamePlayStory final : public ModeHud {
 public:
  ~UIGamePlayStory() override { uiGameStart = nullptr; }

  void Init() override;
  void ShowGameStart() override;
  void ShowGameResult() override;

  Ref<UIGameStart> uiGameStart;

 private:
  // The close-up ends in the result step again: without this it would start itself over and the run never end.
  bool isEndCameraStarted = false;
};

}  // namespace tambrel
