#pragma once

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Animator;

// The short curtain between the practice menu and a stage list. It closes by itself; the back key waits for it.
class UIPopupPracticeLoading final : public UIPopupBase {
  COMPONENT(UIPopupPracticeLoading, UIPopupBase);

 public:
  static Ref<UIPopupPracticeLoading> Instance() { return WindowInstance<UIPopupPracticeLoading>(); }

  // The callback runs while the lobby is covered.
  void Open(Callback<> onCovered);
  void CloseByEscape() override {}

 private:
  void OnCompleteFadeIn();
  void OnCompleteLoadingAnimation() { Close(); }

  Ref<Animator> loadingAnimation;
  Callback<> onCompleteFadeIn;
};

}  // namespace tambrel
