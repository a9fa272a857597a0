/*
 * Passes Current and Replace on to the FrontEndSlot of WebFrontEnd, handing the new shared pointer
 * over by move.
 */
#include "core/web/web_front_end.h"

#include <utility>

#include "core/web/front_end_slot.h"

namespace tambrel {

WebFrontEnd& WebFrontEnd::Current() { return FrontEndSlot<WebFrontEnd>::Current(); }

WebFrontEnd& WebFrontEnd::Replace(std::shared_ptr<WebFrontEnd> frontEnd) {
  return FrontEndSlot<WebFrontEnd>::Install(std::move(frontEnd));
}

}  // namespace tambrel
