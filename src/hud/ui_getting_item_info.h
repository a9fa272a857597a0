#pragma once

#include <string>
#include "engine/scene/component.h"

namespace tambrel {

// The banners for items and for the relay.
class UIGettingItemInfo : public Component {
  COMPONENT(UIGettingItemInfo, Component);

 public:
  // PENDING: HUD
  void ClearGettingItemInfos() {}
  void StartDisplayRelay(const std::string& /*charCode*/) {}
  void StartDisplayItem(const std::string& /*itemCode*/) {}
  void StartDisplayPetSkill(const std::string& /*petCode*/, int /*skillTime*/) {}
  void StartDisplayCapSkill(const std::string& /*capsuleCode*/, const std::string& /*petCode*/, int /*skillTime*/) {}
  void StartDisplayItem_Manual(const std::string& /*sourceCode*/, const std::string& /*itemCode*/) {}
  void Init() {}
};

}  // namespace tambrel
