#include "runner/capsule.h"

namespace tambrel {

// PENDING: capsules
DEFINE_COMPONENT(Capsule) {}

}  // namespace tambrel
