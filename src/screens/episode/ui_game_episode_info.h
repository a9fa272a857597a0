#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// The panel that lists an episode's missions during its run.
class UIGameEpisodeInfo : public Component {
 public:
  // PENDING: episodes
  static Ref<UIGameEpisodeInfo> Instance() { return InstanceSlot<UIGameEpisodeInfo>(); }
  void RefreshClearMissions() {}
};

}  // namespace tambrel
