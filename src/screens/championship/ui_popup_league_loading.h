#pragma once

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Animator;

// The curtain that is drawn across the lobby while a league's screen takes its place. It closes by itself.
class UIPopupLeagueLoading final : public UIPopupBase {
  COMPONENT(UIPopupLeagueLoading, UIPopupBase);

 public:
  static Ref<UIPopupLeagueLoading> Instance() { return WindowInstance<UIPopupLeagueLoading>(); }

  // The callback runs while the screen is covered.
  void Open(Callback<> onCovered);
  void CloseByEscape() override {}

 private:
  void OnCompleteLoadingFadeIn() { onCompleteFadeIn(); }
  void OnCompleteLoadingAnimation() { Close(); }

  Ref<Animator> loadingAnimation;
  Callback<> onCompleteFadeIn;
};

}  // namespace tambrel
