#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Label;
class UIBoxAnimation;
class UICustomButton;
class UIEffect;

// The reward box of the player's league. It rattles when it can be opened.
class UILobbyBox final : public Component {
  COMPONENT(UILobbyBox, Component);

 public:
  static bool IsOpenable();

  void RefreshBox();
  // Shows the empty place.
  void Disable();
  void SetBtnBoxEnabled(bool isEnabled);

  void OnStart() override;

 private:
  void StopEffects();
  void OnClickBox();

  Ref<UICustomButton> btnBox;
  Ref<Animator> animator;
  Ref<UIBoxAnimation> uiBoxAnimation;
  Ref<UIEffect> boxEff;
  // For the top of the diamond leagues.
  Ref<UIEffect> boxEff2;
  Ref<Node> objBubble;
  Ref<Label> lblBubble;
  Ref<Node> sprEmptyBox;
  // Names the button, like the menu buttons beside it.
  Ref<Label> lblBox;
  // 0 without a box.
  int championshipBoxLeague = 0;
};

}  // namespace tambrel
