#pragma once

#include <string>
#include <string_view>

#include "engine/platform/services/service.h"
#include "engine/scene/callback.h"

namespace tambrel {

// The outside network of rewarded videos. On a desktop none ever loads.
class AdNetwork : public Service<AdNetwork> {
 public:
  // What may become of one video.
  struct Events {
    Callback<> onFailedToLoad;
    Callback<const std::string& /*message*/> onFailedToShow;
    Callback<> onEarnedReward;
    Callback<> onClosed;
  };

  // The game is to be paused while a video is in front.
  virtual void Start(std::string_view /*applicationId*/) {}
  // Replaces the video of the last request.
  virtual void Load(std::string_view /*unitId*/, Events events) { events.onFailedToLoad(); }
  virtual bool IsLoaded() const { return false; }
  virtual void Show() {}
};

}  // namespace tambrel
