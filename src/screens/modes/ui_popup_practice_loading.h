#pragma once

#include <utility>

#include "ui/windows/ui_curtain_popup.h"

namespace tambrel {

// The short curtain between the practice menu and a stage list.
class UIPopupPracticeLoading final : public UICurtainPopup {
  COMPONENT(UIPopupPracticeLoading, UICurtainPopup);

 public:
  static Ref<UIPopupPracticeLoading> Instance() { return WindowInstance<UIPopupPracticeLoading>(); }

  // The callback runs while the lobby is covered.
  void Open(Callback<> onCovered) { OpenCurtain(std::move(onCovered), "SFX_UI_TRANING_2"); }
};

}  // namespace tambrel
