/*
 * Passes access to the mission screens through a slot typed by this interface, for both installing
 * and fetching.
 */
#include "core/web/state/mission_front_end.h"

#include <utility>

#include "core/web/front_end_slot.h"

namespace tambrel {

MissionFrontEnd& MissionFrontEnd::Current() { return FrontEndSlot<MissionFrontEnd>::Current(); }

void MissionFrontEnd::Install(std::shared_ptr<MissionFrontEnd> frontEnd) {
  FrontEndSlot<MissionFrontEnd>::Install(std::move(frontEnd));
}

}  // namespace tambrel
