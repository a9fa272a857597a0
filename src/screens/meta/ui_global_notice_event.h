#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/world_state.h"

namespace tambrel {

// The toast that tells how many of an event's coins a run has brought.
class UIGlobalNoticeEvent {
 public:
  // PENDING: events
  static UIGlobalNoticeEvent* Instance() { return &WorldState<UIGlobalNoticeEvent>(); }
  void Open(const std::string& /*eventId*/, int64_t /*coinCount*/) {}
};

}  // namespace tambrel
