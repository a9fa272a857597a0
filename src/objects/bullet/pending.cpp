#include "objects/bullet.h"

namespace tambrel {

// PENDING: shots
DEFINE_COMPONENT(Bullet) {}

}  // namespace tambrel
