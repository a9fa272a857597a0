#include "screens/modes/ui_popup_practice_loading.h"

#include <utility>

#include "app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "screens/lobby/lobby.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupPracticeLoading) {
  FIELDS(loadingAnimation);
  EVENTS(OnCompleteFadeIn, OnCompleteLoadingAnimation);
}

void UIPopupPracticeLoading::Open(Callback<> onCovered) {
  Base::Open();
  onCompleteFadeIn = std::move(onCovered);
  loadingAnimation->SetActive(false);
  loadingAnimation->SetActive(true);
  loadingAnimation->Play();
  Lobby::Instance()->audioManager->PlaySound("SFX_UI_TRANING_2");
}

void UIPopupPracticeLoading::OnCompleteFadeIn() {
  // Once: the next opening brings its own.
  if (const Callback<> covered = std::exchange(onCompleteFadeIn, {})) covered();
}

}  // namespace tambrel
