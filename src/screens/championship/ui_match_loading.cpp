/*
 * Runs the matching overlay with three tasks: the opening plays the night and later allows
 * cancelling, the ending plays the sunrise, and the bubbles pop in and out on events from the
 * clips. The one instance is held by SystemPopupManager, whose match camera Open turns on and
 * Close turns off. CancelMatch only sends a request and leaves the overlay open; the cancel
 * callback waits for Close.
 */
#include "screens/championship/ui_match_loading.h"

#include <iterator>
#include <stdexcept>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/stage/game_play.h"
#include "screens/championship/ui_match_loading_satellite.h"
#include "screens/lobby/lobby.h"
#include "socket/socket_manager.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/window_instance.h"

namespace tambrel {
namespace {

constexpr char kTemplate[] = "UISystem/UIMatchLoading";
constexpr float kCancelAfterSec = 4;
constexpr float kDawnSec = 1;
constexpr float kSunriseSec = 2;
constexpr float kBubbleStepSec = 0.1f;
// Where the three bubbles stand around the earth, for even and for odd cycles.
constexpr float kBubbleAngles[2][3] = {{170, 320, 270}, {330, 200, 45}};

}  // namespace

DEFINE_COMPONENT(UIMatchLoading) {
  FIELDS(btnCancel, matchingAnimator, cometsAnimator, earthAnimator, earthLoopAnimator, speechBubbles, lblCancelText,
         sprBackground, bgEff);
  EVENTS(PlayForwardTweens, PlayReverseTweens);
}

Ref<UIMatchLoading> UIMatchLoading::Instance() {
  const auto popups = SystemPopupManager::Instance();
  if (!popups) return nullptr;
  if (!popups->matchPopup) {
    popups->matchPopup = Templates::Instantiate<UIMatchLoading>(kTemplate, popups->matchCamera, false);
  }
  return popups->matchPopup;
}

void UIMatchLoading::OnStart() { btnCancel->SetDelegateOnClick({this, &UIMatchLoading::OnClickCancel}); }

void UIMatchLoading::CheckContent() {
  // PlayForwardTweens reads an angle for each bubble from a row of three, so a fourth bubble would
  // read past its end.
  if (speechBubbles.size() != std::size(kBubbleAngles[0])) throw std::invalid_argument("the overlay has three bubbles");
}

void UIMatchLoading::OnDestroy() {
  // The slot is cleared only if it still holds this overlay, so that a late destruction does not
  // drop a newer one.
  if (const auto popups = SystemPopupManager::Instance(); popups && popups->matchPopup.Get() == this) {
    popups->matchPopup = nullptr;
  }
}

void UIMatchLoading::Open(Callback<> onReady, Callback<> onCancel) {
  const auto popups = SystemPopupManager::Instance();
  popups->matchCamera->SetActive(true);
  ShowUnder(GetNode(), *popups->matchCamera);
  isOpen = true;
  onCompleteReadyToMatch = std::move(onReady);
  onCancelMatch = std::move(onCancel);
  lblCancelText->SetText(TextDataManager::GetText("POPUP_MATCHING_CANCEL"));
  bgEff->Init();
  popups->audioManager->PlaySound("SFX_EFFECT_MULTI_MATCHING");
  StartMatch();
}

void UIMatchLoading::StartMatch() {
  Init();
  opening.Restart(StartMatchProcess());
}

void UIMatchLoading::Init() {
  opening.Stop();
  bubbles.Stop();
  // Back to an even cycle, so each match starts with the first row of angles.
  loopTimes = 0;
  for (const Ref<UIMatchLoadingSpeechBubble>& bubble : speechBubbles) bubble->Disable();
  btnCancel->SetActive(false);
  isMatched = false;
}

Task UIMatchLoading::StartMatchProcess() {
  matchingAnimator->Play("UIMatchLoading_Night");
  cometsAnimator->Play("UIMatchLoading_Comets");
  earthAnimator->Play("UIMatchLoading_EarthNightSpawn");
  earthLoopAnimator->Play("UIMatchLoading_EarthSpawn");
  co_await NextFrame();
  bgEff->StartEffect(true);
  bgEff->ChangeParticleOrder(sprBackground);
  co_await Seconds(kCancelAfterSec);
  btnCancel->SetActive(true);
  // It stays stored after the call, until the next Open replaces it.
  if (onCompleteReadyToMatch) onCompleteReadyToMatch();
}

void UIMatchLoading::CompleteMatch(Callback<> onComplete) {
  // On this path isMatched is not set and no clip plays.
  if (!IsActiveSelf()) {
    if (onComplete) onComplete();
    return;
  }
  // A match found after two seconds would otherwise still bring up the cancel button two seconds
  // later, in the middle of the sunrise.
  opening.Stop();
  onCompleteMatch = std::move(onComplete);
  ending.Restart(EndMatchProcess());
  btnCancel->SetActive(false);
  isMatched = true;
}

Task UIMatchLoading::EndMatchProcess() {
  matchingAnimator->Play("UIMatchLoading_NightToDay");
  co_await Seconds(kDawnSec);
  earthAnimator->Play("UIMatchLoading_EarthSunrise");
  co_await Seconds(kSunriseSec);
  // Runs about three seconds after CompleteMatch: one for the dawn and two for the sunrise. The
  // member is emptied before the call, so a new callback that is set during it is not lost.
  if (onCompleteMatch) std::exchange(onCompleteMatch, {})();
}

bool UIMatchLoading::IsCancelShown() const { return btnCancel && btnCancel->IsActiveSelf(); }

void UIMatchLoading::CancelMatch() {
  // Guards callers other than the button too: no stop request goes out in the first four seconds
  // or once the match is found.
  if (!IsCancelShown()) return;
  if (const auto sockets = SocketManager::Instance()) sockets->RequestStopMatch();
}

void UIMatchLoading::Close() {
  isOpen = false;
  SetActive(false);
  if (const auto popups = SystemPopupManager::Instance()) popups->matchCamera->SetActive(false);
  // Kept through a scene change, for the close that follows on the next scene.
  if (onCancelMatch && (Lobby::Instance() || GamePlay::Instance())) std::exchange(onCancelMatch, {})();
}

void UIMatchLoading::PlayForwardTweens() {
  isForward = true;
  // Cycle 0 takes 170, 320 and 270, cycle 1 takes 330, 200 and 45, and cycle 2 starts over with
  // the first row.
  const float* angles = kBubbleAngles[loopTimes % 2];
  for (size_t index = 0; index < speechBubbles.size(); ++index) speechBubbles[index]->angle = angles[index];
  bubbles.Restart(PlayTweenProcess());
}

void UIMatchLoading::PlayReverseTweens() {
  isForward = false;
  bubbles.Restart(PlayTweenProcess());
  // Counted on the way out, so the angles change only when the bubbles next pop in.
  ++loopTimes;
}

Task UIMatchLoading::PlayTweenProcess() {
  // The copy keeps one direction for the whole series, since the member may change while the task
  // waits.
  const bool forward = isForward;
  for (size_t index = 0; index < speechBubbles.size(); ++index) {
    if (speechBubbles[index]) speechBubbles[index]->PlayTween(forward);
    // The bubbles follow one another: they start at about 0, 0.1 and 0.2 seconds.
    co_await Seconds(kBubbleStepSec);
  }
}

}  // namespace tambrel
