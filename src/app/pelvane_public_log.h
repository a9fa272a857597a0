#pragma once

#include <string>

#include "engine/scene/world_state.h"

namespace tambrel {

// Sends diagnostic records to the publisher, and never waits for an answer.
class PelvanePublicLog {
 public:
  // PENDING: publisher log
  static PelvanePublicLog* Instance() { return &WorldState<PelvanePublicLog>(); }
  void SendPublicLog(const std::string& /*uri*/, const std::string& /*log*/) {}
};

}  // namespace tambrel
