#pragma once

#include "run/runner/previews/ui_preview_base.h"

namespace tambrel {

// A racer on the race's result screen.
class UIPreviewBattleResult final : public UIPreviewBase {
  COMPONENT(UIPreviewBattleResult, UIPreviewBase);

 public:
  void LoadPreview(std::string previewId);
  // Once, and then the default again.
  void StartAnimation(std::string_view aniName) { Base::StartAnimation(aniName, false); }
};

// The NPC on an episode's result screen.
class UIPreviewEpisodeResult final : public UIPreviewBase {
  COMPONENT(UIPreviewEpisodeResult, UIPreviewBase);

 public:
  void LoadPreview(std::string previewId);
};

}  // namespace tambrel
