#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

// The banners for items and for the relay.
class UIGettingItemInfo : public Component {
 public:
  // PENDING: HUD
  void ClearGettingItemInfos() {}
  void StartDisplayRelay(const std::string& /*charCode*/) {}
};

}  // namespace tambrel
