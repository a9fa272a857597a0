#include "screens/championship/ui_popup_league_loading.h"

#include <utility>

#include "app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "screens/lobby/lobby.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupLeagueLoading) {
  FIELDS(loadingAnimation);
  EVENTS(OnCompleteLoadingFadeIn, OnCompleteLoadingAnimation);
}

void UIPopupLeagueLoading::Open(Callback<> onCovered) {
  Base::Open();
  onCompleteFadeIn = std::move(onCovered);
  loadingAnimation->SetActive(false);
  loadingAnimation->SetActive(true);
  loadingAnimation->Play();
  Lobby::Instance()->audioManager->PlaySound("SFX_UI_CHAMP");
}

}  // namespace tambrel
