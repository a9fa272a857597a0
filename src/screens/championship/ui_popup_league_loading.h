#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// The curtain before a league screen.
class UIPopupLeagueLoading {
 public:
  // PENDING: championship screens
  static UIPopupLeagueLoading* Instance() { return &WorldState<UIPopupLeagueLoading>(); }
  void Open(Callback<> onCompleteFadeIn) { onCompleteFadeIn(); }
};

}  // namespace tambrel
