#pragma once

#include <string>

#include "engine/scene/world_state.h"

namespace tambrel {

// The driver of a stage.
class GamePlay {
 public:
  // PENDING: stage driver
  static GamePlay* Instance() { return &WorldState<GamePlay>(); }
  void ExecuteSystemAction(const std::string& /*action*/) {}
};

}  // namespace tambrel
