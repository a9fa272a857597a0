// The HUD's parts that are only declared so far.
#include "hud/results/ui_result_experience.h"
#include "hud/results/ui_result_thema_run.h"
#include "hud/ui_game_open_box.h"
#include "hud/ui_speechbubble.h"
#include "hud/ui_tutorial.h"
#include "screens/championship/ui_game_waiting_info.h"

namespace tambrel {

// PENDING: thema runs
DEFINE_COMPONENT(UIResultThemaRun) {}

// PENDING: trial runs
DEFINE_COMPONENT(UIResultExperience) {}

// PENDING: races
DEFINE_COMPONENT(UIGameWaitingInfo) {}

// PENDING: boss stages
DEFINE_COMPONENT(UIGameOpenBox) {}

// PENDING: tutorials
DEFINE_COMPONENT(UITutorial) {}

// PENDING: speech bubbles
DEFINE_COMPONENT(UISpeechbubble) {}

}  // namespace tambrel
