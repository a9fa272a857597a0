#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Label;
class UICustomButton;
class UIEffect;

// The curtain before a mission event's page. Its play button opens it and starts the event's dialogue; once seen it
// stays away until the event is renewed.
class UIEventCurtain final : public Component {
  COMPONENT(UIEventCurtain, Component);

 public:
  void Open(const std::string& eventId, const std::string& dialogueId);
  void Disable();

  void OnStart() override;

 private:
  void OnClickPlay();
  // The clip's event, at the end of the opening.
  void OnCompleteCurtainAnimation();
  void OnCompleteDialogue();

  Ref<UICustomButton> btnPlay;
  Ref<Label> lblPlay;
  Ref<Animator> animator;
  Ref<UIEffect> uiEffectButton;
  Ref<UIEffect> uiEffectCurtain;
  std::string eventID;
  std::string dialogue;
};

}  // namespace tambrel
