#pragma once

#include <utility>

#include "ui/windows/ui_curtain_popup.h"

namespace tambrel {

// The curtain that is drawn across the lobby while a league's screen takes its place.
class UIPopupLeagueLoading final : public UICurtainPopup {
  COMPONENT(UIPopupLeagueLoading, UICurtainPopup);

 public:
  static Ref<UIPopupLeagueLoading> Instance() { return WindowInstance<UIPopupLeagueLoading>(); }

  // The callback runs while the screen is covered.
  void Open(Callback<> onCovered) { OpenCurtain(std::move(onCovered), "SFX_UI_CHAMP"); }
};

}  // namespace tambrel
