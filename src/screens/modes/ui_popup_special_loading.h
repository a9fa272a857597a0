#pragma once

#include <vector>

#include "engine/base/math.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Animator;
class Image;
class UIEffect;

// The curtain between a hub button and its mode's panel: it spreads from the tapped button, covers the screen while the
// lobby changes panels behind it, and lifts. The back key cannot close it.
class UIPopupSpecialLoading final : public UIPopupBase {
  COMPONENT(UIPopupSpecialLoading, UIPopupBase);

 public:
  using OnCompleteFadeIn = Callback<>;

  static Ref<UIPopupSpecialLoading> Instance() { return WindowInstance<UIPopupSpecialLoading>(); }

  // `position` is the tapped button's, in the lobby's UI space.
  void Open(Vec3 position, OnCompleteFadeIn onCovered);
  void CloseByEscape() override {}

  Ref<Animator> animator;
  std::vector<Ref<Image>> sprCurtains;
  Ref<Image> sprSpecial;
  Ref<UIEffect> uiEffectSelected;

 private:
  void OnCompleteLoadingFadeIn();
  void OnCompleteLoadingAnimation() { Close(); }

  OnCompleteFadeIn onCompleteFadeIn;
};

}  // namespace tambrel
