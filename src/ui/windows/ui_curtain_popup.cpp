/*
 * Opens as a lobby popup, plays its animation with a sound and leaves the rest to the animation's
 * events: one runs the stored callback, the other closes the window.
 */
#include "ui/windows/ui_curtain_popup.h"

#include <utility>

#include "core/app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "ui/windows/lobby_host.h"

namespace tambrel {

DEFINE_COMPONENT(UICurtainPopup) {
  FIELDS(loadingAnimation);
  EVENTS(OnCompleteLoadingFadeIn, OnCompleteLoadingAnimation);
}

void UICurtainPopup::OpenCurtain(Callback<> onCovered, std::string_view sound) {
  Base::Open();
  onCompleteFadeIn = std::move(onCovered);
  // Off and on again, so that it is activated afresh even if the last run left it active.
  loadingAnimation->SetActive(false);
  loadingAnimation->SetActive(true);
  loadingAnimation->Play();
  LobbyHost::Current().Audio()->PlaySound(sound);
}

void UICurtainPopup::OnCompleteLoadingFadeIn() {
  // Once: the next opening brings its own.
  if (const Callback<> covered = std::exchange(onCompleteFadeIn, {})) covered();
}

}  // namespace tambrel
