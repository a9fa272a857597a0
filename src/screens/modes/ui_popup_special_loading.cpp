/*
 * Plays the curtain animation and lets its events drive the rest. Open stores the callback and
 * starts the animation; the fade-in event runs the callback, and the closing event shuts the
 * popup.
 */
#include "screens/modes/ui_popup_special_loading.h"

#include <utility>

#include "core/app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "screens/lobby/lobby.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupSpecialLoading) {
  FIELDS(animator, sprCurtains, sprSpecial, uiEffectSelected);
  EVENTS(OnCompleteLoadingFadeIn, OnCompleteLoadingAnimation);
}

void UIPopupSpecialLoading::Open(Vec3 position, OnCompleteFadeIn onCovered) {
  Base::Open();
  onCompleteFadeIn = std::move(onCovered);
  uiEffectSelected->Init();
  uiEffectSelected->GetNode().SetLocalPosition(position);
  // The curtain spreads from where the finger was.
  for (const Ref<Image>& curtain : sprCurtains) curtain->GetNode().SetLocalPosition(position);
  animator->Play("Curtain");
  uiEffectSelected->StartEffect(false);
  Lobby::Instance()->audioManager->PlaySound("SFX_INGAME_SPECIAL_SUB");
}

// The member is emptied before the callback runs, so a callback that opens the curtain again does
// not lose the new one it stores.
void UIPopupSpecialLoading::OnCompleteLoadingFadeIn() { std::exchange(onCompleteFadeIn, {})(); }

}  // namespace tambrel
