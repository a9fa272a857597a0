/*
 * Builds the request for an event from its id and a value, which the base version leaves empty.
 */
#include "core/web/state/event_data.h"

#include "records/shop_records.h"

namespace tambrel {

ToS_EVENT EventData::CreateSendEventPacket() const { return RequestWith({}); }

ToS_EVENT EventData::RequestWith(std::string eventVal) const {
  ToS_EVENT request;
  request.eventId = eventId;
  request.eventVal = std::move(eventVal);
  return request;
}

}  // namespace tambrel
