/*
 * Forwards access to and installation of the run's front end to the shared slot, moving the
 * caller's shared pointer into it.
 */
#include "core/web/web_server/run_commands_front_end.h"

#include <utility>

#include "core/web/front_end_slot.h"

namespace tambrel {

RunCommandsFrontEnd& RunCommandsFrontEnd::Current() { return FrontEndSlot<RunCommandsFrontEnd>::Current(); }

void RunCommandsFrontEnd::Install(std::shared_ptr<RunCommandsFrontEnd> frontEnd) {
  FrontEndSlot<RunCommandsFrontEnd>::Install(std::move(frontEnd));
}

}  // namespace tambrel
