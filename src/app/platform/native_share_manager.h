#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// Has the platform share a screenshot.
class NativeShareManager {
 public:
  // PENDING: sharing
  static NativeShareManager* Instance() { return &WorldState<NativeShareManager>(); }
  void Init() {}
  void TakeSSAndShare(const std::string& /*title*/, const std::string& /*text*/, Callback<> onCompleteShare) {
    onCompleteShare();
  }
};

}  // namespace tambrel
