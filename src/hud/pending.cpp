// The HUD's parts that are only declared so far.
#include "screens/championship/ui_game_waiting_info.h"

namespace tambrel {

// PENDING: races
DEFINE_COMPONENT(UIGameWaitingInfo) {}

}  // namespace tambrel
