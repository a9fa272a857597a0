// The HUD's parts that are only declared so far.
#include "hud/ui_game_open_box.h"
#include "screens/championship/ui_game_waiting_info.h"

namespace tambrel {

// PENDING: races
DEFINE_COMPONENT(UIGameWaitingInfo) {}

// PENDING: boss stages
DEFINE_COMPONENT(UIGameOpenBox) {}

}  // namespace tambrel
