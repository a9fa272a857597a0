#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class Slider;
class UICustomButton;
class UIEffect;

// The account's level and the way to the next one. A tap opens the player's profile.
class UILobbyUserInfo final : public Component {
  COMPONENT(UILobbyUserInfo, Component);

 public:
  void RefreshData();
  void OnStart() override;

 private:
  void OnClickProfile();

  Ref<UICustomButton> btnProfile;
  Ref<Label> lblLevel;
  Ref<Slider> sldExp;
  // Both end at their origin.
  Ref<Label> lblExp;
  Ref<Label> lblExpMax;
  Ref<UIEffect> uiEffectLevelIcon;
};

}  // namespace tambrel
