/*
 * Gives a button its click handler, its sound and its press animation, which work apart from one
 * another. The handler sits on the node's pointer listener, while OnClick plays the sound and
 * OnPress scales. Whether the button counts as enabled depends on both this component and the
 * node's box collider, but SetButtonEnabled switches only the collider.
 */
#include "ui/widgets/ui_custom_button.h"

#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/system_popup_manager.h"
#include "engine/animation/tween.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_listener.h"
#include "ui/windows/lobby_host.h"

namespace tambrel {
namespace {

constexpr float kPressSeconds = 0.2f;

template <class Owner>
Ref<AudioManager> AudioManagerOf() {
  // Gives null when the owner does not exist, so callers have to check the result.
  const auto owner = Owner::Instance();
  return owner ? owner->audioManager : nullptr;
}

}  // namespace

DEFINE_COMPONENT(UICustomButton) {
  FIELDS(playSoundName, useSystemSound, isScaling, pressedScale);
  OPTIONAL_FIELDS(objScale, btnText);
}

void UICustomButton::SetDelegateOnClick(Callback<> handler) {
  // Assigned, not added: a second call replaces the handler before it, and any other onClick set
  // on the node's listener.
  PointerListener::Of(GetNode()).onClick = [handler = std::move(handler)](Ref<Node>) { handler(); };
}

void UICustomButton::SetBtnText(std::string text) {
  if (btnText) btnText->SetText(std::move(text));
}

void UICustomButton::SetPlaySound(std::string name) {
  playSoundName = std::move(name);
  // The source is settled here, not at the click. If the system audio manager is missing or lacks
  // the sound at this moment, clicks go to the lobby's audio.
  const Ref<AudioManager> systemAudio = AudioManagerOf<SystemPopupManager>();
  useSystemSound = systemAudio && systemAudio->HasSound(playSoundName);
}

void UICustomButton::SetButtonPressedScale(float scale) {
  // Zero or less turns the scaling off and leaves pressedScale as it was.
  isScaling = scale > 0;
  if (isScaling) pressedScale = Vec3(scale);
}

bool UICustomButton::IsButtonEnabled() const {
  const Ref<BoxCollider> collider = Collider();
  return IsEnabled() && collider && collider->IsEnabled();
}

void UICustomButton::SetButtonEnabled(bool isEnabled) {
  const Ref<BoxCollider> collider = Collider();
  if (collider && isEnabled != IsButtonEnabled()) collider->SetEnabled(isEnabled);
}

Ref<BoxCollider> UICustomButton::Collider() const { return GetComponent<BoxCollider>(); }

void UICustomButton::OnPress(const Touch&, bool pressed) {
  if (!IsEnabled() || !isScaling) return;
  // A release goes back to a scale of 1, whatever the scale was before the press. Without an
  // objScale the button's whole node is scaled.
  TweenScale::Begin(objScale ? *objScale : GetNode(), kPressSeconds, pressed ? pressedScale : Vec3(1));
}

void UICustomButton::OnClick(const Touch&) {
  if (playSoundName.empty()) return;
  const Ref<AudioManager> audio = useSystemSound ? AudioManagerOf<SystemPopupManager>() : LobbyHost::Current().Audio();
  if (audio) audio->PlaySound(playSoundName);
}

}  // namespace tambrel
