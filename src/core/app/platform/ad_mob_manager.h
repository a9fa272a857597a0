#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// Shows a video advertisement, the ad network's or else one of the game's own, and reports whether its reward was
// earned.
class AdMobManager {
 public:
  static AdMobManager* Instance() { return &WorldState<AdMobManager>(); }

  void Init();
  // One of the two is called, once, unless a later showing replaces them.
  void ShowRewardBasedVideo(Callback<> action, Callback<> failAction);

 private:
  void RequestRewardVideo();
  void Reward();
  void Fail();

  Callback<> rewardCallback;
  Callback<> failCallback;
};

}  // namespace tambrel
