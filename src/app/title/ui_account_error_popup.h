#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Offers to restore the account that was backed up on this device.
class UIAccountErrorPopup : public Component {
 public:
  // PENDING: account error popup
};

}  // namespace tambrel
