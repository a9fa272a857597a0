#pragma once

#include <string>
#include <vector>
#include "engine/scene/world_state.h"

namespace tambrel {

// One thing that a map places.
struct GameElementData {
  // PENDING: map model
  static std::vector<std::string>& AvailablePetCodes() { return WorldState<Stores>().availablePetCodes; }
  static std::vector<std::string>& AvailableCharacterCodes() { return WorldState<Stores>().availableCharacterCodes; }

  struct Stores {
    std::vector<std::string> availablePetCodes;
    std::vector<std::string> availableCharacterCodes;
  };
};

}  // namespace tambrel
