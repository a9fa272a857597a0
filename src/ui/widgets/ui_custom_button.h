#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_target.h"

namespace tambrel {

class BoxCollider;
class Label;

// The button of every screen: it shrinks under the finger, and a click plays its sound and calls its handler.
class UICustomButton : public Component, public PointerTarget {
  COMPONENT(UICustomButton, Component);

 public:
  static constexpr char kPositiveSound[] = "SFX_COMMON_POSITIVE";
  static constexpr char kNegativeSound[] = "SFX_COMMON_NEGATIVE";

  // Replaces any earlier handler. One that serves several buttons captures which of them it is for.
  void SetDelegateOnClick(Callback<> handler);
  void SetBtnText(std::string text);
  // A sound that the system's audio manager lacks is played by the lobby's.
  void SetPlaySound(std::string name);
  void MuteButtonSound() { playSoundName.clear(); }
  // 0 or less turns the shrinking off.
  void SetButtonPressedScale(float scale);

  // Whether it takes pointers, which is its collider's switch. Its look stays as it is.
  bool IsButtonEnabled() const;
  void SetButtonEnabled(bool isEnabled);
  Ref<BoxCollider> Collider() const;

  void OnPress(const Touch& touch, bool pressed) override;
  void OnClick(const Touch& touch) override;

  // What shrinks; the button's own node unless given.
  Ref<Node> objScale;
  Ref<Label> btnText;

 private:
  std::string playSoundName = kPositiveSound;
  bool useSystemSound = true;
  bool isScaling = true;
  Vec3 pressedScale{0.9f};
};

}  // namespace tambrel
