#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Label;

// Shown while the members of a race get ready.
class UIGameWaitingInfo : public Component {
  COMPONENT(UIGameWaitingInfo, Component);

 public:
  // PENDING: races
  void Init() {}
  void AllPlayerReady() {}
  void HidePlayerInfo(const std::string&) {}
  // Plays a member's emoticon on its place in the panel.
  void UIPreviewCharacterStartAni(const std::string& /*playerId*/, int /*aniNum*/) {}
  // One for each party slot, lent to the start portals.
  std::vector<Ref<Label>> lblPortalCount;
};

}  // namespace tambrel
