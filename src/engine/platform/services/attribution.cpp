/*
 * Logs an event's name and the number of its values, not their contents.
 */
#include "engine/platform/services/attribution.h"

#include "engine/base/log.h"

namespace tambrel {

void Attribution::SendEvent(std::string_view name, const Values& values) {
  Log::Debug("attribution: {} with {} values", name, values.size());
}

}  // namespace tambrel
