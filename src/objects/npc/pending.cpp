#include "objects/npc.h"

namespace tambrel {

// PENDING: NPCs
DEFINE_COMPONENT(Npc) {}

}  // namespace tambrel
