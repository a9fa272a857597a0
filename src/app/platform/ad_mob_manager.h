#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// Shows a video advertisement, and reports whether its reward was earned.
class AdMobManager {
 public:
  // PENDING: rewarded ads
  static AdMobManager* Instance() { return &WorldState<AdMobManager>(); }
  void Init() {}
  void ShowRewardBasedVideo(Callback<> /*action*/, Callback<> /*failAction*/) {}
};

}  // namespace tambrel
