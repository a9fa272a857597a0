#pragma once

#include <string_view>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Animator;

// A curtain drawn across the lobby while one screen takes the place of another. Its animation's events say when the
// lobby is covered and when the curtain has gone again; then it closes by itself. The back key waits for it.
class UICurtainPopup : public UIPopupBase {
  COMPONENT(UICurtainPopup, UIPopupBase);

 public:
  void CloseByEscape() override {}

 protected:
  // The callback runs once, while the lobby is covered.
  void OpenCurtain(Callback<> onCovered, std::string_view sound);

 private:
  void OnCompleteLoadingFadeIn();
  void OnCompleteLoadingAnimation() { Close(); }

  Ref<Animator> loadingAnimation;
  Callback<> onCompleteFadeIn;
};

}  // namespace tambrel
