#include "objects/trigger.h"

namespace tambrel {

// PENDING: triggers
DEFINE_COMPONENT(GameTrigger) {}

}  // namespace tambrel
