#pragma once

#include "engine/scene/ref.h"
#include "run/hud/mode_hud.h"

namespace tambrel {

class UIGameEpisodeFinish;
class UIGameEpisodeInfo;
class UIGameStart;
class UIResultEpisode;

// The HUD of an episode stage: its start banner, its missions during the run, the banner of its clear and its result.
class UIGamePlayEpisode final : public ModeHud {
 public:
  void Init() override;
  void Refresh() override;
  void ShowGameStart() override;
  void ShowUIGamePlay() override { ShowEpisodeUI(); }
  // The mission panel waits hidden for the go signal.
  void HideUIGamePlay() override {}
  void ShowGameResult() override;

  void ShowEpisodeUI();
  // At the first step of the close-up on the runner.
  void HideEpisodeUI();
  void ShowEpisodeFinish();
  void HideEpisodeFinish();

  Ref<UIGameStart> uiGameStart;
  Ref<UIGameEpisodeInfo> uiGameEpisodeInfo;
  Ref<UIResultEpisode> uiResultEpisode;
  Ref<UIGameEpisodeFinish> uiGameEpisodeFinish;
};

}  // namespace tambrel
