/*
 * Covers the screen with a loading clip for a fixed time. Open starts three timers: the sound at
 * 0.5 seconds, the caller's callback at 1 and the closing at 1.5, so the callback's work begins
 * while the cover is still up.
 */
#include "screens/episode/ui_popup_episode_loading.h"

#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/layers.h"
#include "screens/lobby/lobby.h"

namespace tambrel {
namespace {

constexpr float kSoundAt = 0.5f;
constexpr float kCoveredAt = 1;
constexpr float kCloseAt = 1.5f;

}  // namespace

DEFINE_COMPONENT(UIPopupEpisodeLoading) { FIELDS(objLoadingSrc); }

void UIPopupEpisodeLoading::Open(OnCompleteFadeIn onCovered) {
  Base::Open();
  onCompleteFadeIn = std::move(onCovered);
  // Cloned at the first opening and reused afterwards.
  if (!objLoading && objLoadingSrc) {
    objLoading = objLoadingSrc->Clone(GetNode(), false);
    objLoading->SetLocalPosition(0, 0);
    objLoading->SetLocalScale(1, 1);
    objLoading->SetLayerRecursively(Layers::UI());
  }
  if (objLoading) {
    // Shown afresh, so that its clip plays from the start.
    objLoading->SetActive(false);
    objLoading->SetActive(true);
  }
  CallAfter(kSoundAt, {this, [] { Lobby::Instance()->audioManager->PlaySound("SFX_UI_EPISODE"); }});
  CallAfter(kCoveredAt, {this, &UIPopupEpisodeLoading::OnCovered});
  CallAfter(kCloseAt, {this, [this] { Close(); }});
}

void UIPopupEpisodeLoading::OnCovered() {
  // Emptied before the call, so it runs once and may itself store a new callback.
  if (const OnCompleteFadeIn covered = std::exchange(onCompleteFadeIn, {})) covered();
}

}  // namespace tambrel
