#pragma once

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

// The short curtain before the story screen. The lobby opens the screen behind it while it is closed; then it opens
// again and goes by itself. The back key waits for it.
class UIPopupEpisodeLoading final : public UIPopupBase {
  COMPONENT(UIPopupEpisodeLoading, UIPopupBase);

 public:
  using OnCompleteFadeIn = Callback<>;

  static Ref<UIPopupEpisodeLoading> Instance() { return WindowInstance<UIPopupEpisodeLoading>(); }

  // The callback runs once, a second in, while the lobby is covered.
  void Open(OnCompleteFadeIn onCovered);
  void CloseByEscape() override {}

  Ref<Node> objLoadingSrc;
  Ref<Node> objLoading;

 private:
  void OnCovered();

  OnCompleteFadeIn onCompleteFadeIn;
};

}  // namespace tambrel
