#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class UICustomButton;
class UIGamePlayPause;

// The part of the HUD that every mode has.
class UIGamePlayCommon : public Component {
 public:
  // PENDING: HUD
  Ref<UICustomButton> btnPause;
  Ref<UIGamePlayPause> uiPause;
};

}  // namespace tambrel
