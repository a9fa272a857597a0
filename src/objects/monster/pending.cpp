#include "objects/monster.h"

namespace tambrel {

// PENDING: monsters
DEFINE_COMPONENT(Monster) {}

}  // namespace tambrel
