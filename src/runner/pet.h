#pragma once

#include "engine/scene/world_state.h"

namespace tambrel {

// A companion that follows the runner.
class Pet {
 public:
  // PENDING: pets
  // Reward pets that have landed since the last championship run began.
  static int& RescuePetNumber() { return WorldState<Pet>().rescue_pet_number; }

 private:
  int rescue_pet_number = 0;
};

}  // namespace tambrel
