#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// The curtain before the episode screen.
class UIPopupEpisodeLoading {
 public:
  // PENDING: episodes
  static UIPopupEpisodeLoading* Instance() { return &WorldState<UIPopupEpisodeLoading>(); }
  void Open(Callback<> onCompleteFadeIn) { onCompleteFadeIn(); }
};

}  // namespace tambrel
