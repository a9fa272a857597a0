#pragma once

#include <string>
#include <utility>

#include "records/offer_payloads.h"

namespace tambrel {

// Declared in web/records/shop_records.h.
struct ToS_EVENT;

// The base of every time-limited event and shop offer. A record is built from one answer and replaced by the next.
struct EventData {
  static constexpr char EVT_ATTENDANCE[] = "EVT_ATTENDANCE";
  static constexpr char EVT_WEEKLYREWARD[] = "EVT_WEEKLYREWARD";
  static constexpr char EVT_SELECTBOX[] = "EVT_SELECTBOX";
  static constexpr char EVT_COSTUMEBOX[] = "EVT_COSTUMEBOX";
  static constexpr char EVT_SPECIALBOX[] = "EVT_SPECIALBOX";
  static constexpr char EVT_SEASON1PACKAGE[] = "EVT_SEASON1PACKAGE";
  static constexpr char EVT_SEASON2PACKAGE[] = "EVT_SEASON2PACKAGE";
  static constexpr char EVT_SEASON3PACKAGE[] = "EVT_SEASON3PACKAGE";
  static constexpr char EVT_SEASON4PACKAGE[] = "EVT_SEASON4PACKAGE";
  static constexpr char EVT_RANKUPBONUS[] = "EVT_RANKUPBONUS";
  static constexpr char EVT_CHAMPIONPACKAGE[] = "EVT_CHAMPIONPACKAGE";
  // Each of these two holds several events, whose ids contain its own.
  static constexpr char EVT_MISSIONREWARD[] = "EVT_MISSIONREWARD";
  static constexpr char EVT_IMAGEPACKAGE[] = "EVT_IMAGEPACKAGE";

  explicit EventData(std::string eventId, bool isShopEvent = false)
      : eventId(std::move(eventId)), isShopEvent(isShopEvent) {}
  virtual ~EventData() = default;

  // The request that acts on the event.
  virtual ToS_EVENT CreateSendEventPacket() const;

  std::string eventId;
  // The shop presents these events, the event popup all others.
  bool isShopEvent = false;

 protected:
  ToS_EVENT RequestWith(std::string eventVal) const;
};

}  // namespace tambrel
