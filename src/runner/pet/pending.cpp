#include "runner/pet.h"

namespace tambrel {

// PENDING: pets
DEFINE_COMPONENT(Pet) {}

}  // namespace tambrel
