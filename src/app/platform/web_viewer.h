#pragma once

#include <string>

#include "engine/platform/device.h"
#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// Shows web pages over the game.
class WebViewer {
 public:
  // PENDING: in-app web view. Until then a page goes to the browser.
  static WebViewer* Instance() { return &WorldState<WebViewer>(); }
  void OpenURL(const std::string& url, float /*marginRateLeft*/, float /*marginRateRight*/, float /*marginRateTop*/,
               float /*marginRateBottom*/, Callback<bool> /*onRefreshPage*/) {
    Device::Current().OpenAddress(url);
  }
  void GoBack() {}
  void DestroyWebView() {}
};

}  // namespace tambrel
