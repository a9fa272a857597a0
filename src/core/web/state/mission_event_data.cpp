/*
 * Reads a mission event from the server's packed text, picks its sprites and builds the requests
 * that claim or buy its box. The event holds no missions itself: it keeps their type and asks the
 * MissionManager for counts, which therefore follow the latest event missions parsed there.
 */
#include "core/web/state/mission_event_data.h"

#include "core/web/state/deadline.h"
#include "core/web/state/mission_manager.h"
#include "engine/base/format.h"
#include "records/shop_records.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

struct CodeSprite {
  std::string_view code;
  const char* sprite;
};

constexpr CodeSprite kCoinSprites[] = {
    {"EVTCOIN_1", "Icon_EventCoin_03"},
    {"EVTCOIN_2", "Icon_EventCoin_01"},
    {"EVTCOIN_3", "Icon_EventCoin_04"},
    {"EVTCOIN_5", "Icon_EventCoin_05"},
};

constexpr CodeSprite kBoxSprites[] = {
    {"EVENTBOX1", "Icon_Event_Box_01"}, {"EVENTBOX2", "Icon_Event_Box_02"}, {"EVENTBOX3", "Icon_Event_Box_04"},
    {"EVENTBOX5", "Icon_Event_Box_05"}, {"BOSSBOX", "Icon_Event_Box_03"},   {"WELCOMEBOX1", "Icon_Shop_Box_03"},
};

// "RUBY:30" sets the price to 30 and drops the currency. Text without a ':' leaves the price
// unchanged.
void ReadPrice(std::string_view text, int& price) {
  if (const auto amount = SplitPair(text, ':')) price = Util::ParseInt(amount->value);
}

}  // namespace

// Keys that are absent leave the defaults in place, and unknown keys are ignored.
MissionEventData::MissionEventData(std::string eventId, std::string_view text) : EventData(std::move(eventId)) {
  for (const auto& [key, value] : SplitPairs(text, '|', '=')) {
    // Converted for text values too, although just the numeric keys use the result.
    const int number = Util::ParseInt(value);
    if (key == "ID") missionType = value;
    if (key == "IMAGEURL") imageURL = value;
    if (key == "ORDER") order = number;
    if (key == "LEFTSEC") leftSec = DeadlineIn(number);
    // A negative number means that the reward stage has begun; 0 or more keeps it closed.
    if (key == "PURCHASEABLELEFTSEC") isOpen = number < 0;
    if (key == "PACKAGE") box = value;
    if (key == "PACKAGETYPE") isPurchaseEvent = value == "BUY";
    if (key == "SPECIALOBJ") eventCoin = value;
    if (key == "SPECIALOBJCNT") eventCoinCount = number;
    if (key == "PRICE") ReadPrice(value, eventPrice);
    if (key == "RUBYPRICE") ReadPrice(value, rubyPrice);
    if (key == "RUBYPURCHASECOUNT") rubyPurchaseCount = number;
    if (key == "PURCHASECOUNT") {
      purchaseCount = number;
      // An explicit count of 0 marks the box as received. If the key is missing, purchaseCount is
      // 0 as well but isReceived stays false.
      isReceived = number == 0;
    }
    if (key == "TEXTSCRIPT") dialogue = value;
  }
  // Set after the loop, so the position of TEXTSCRIPT in the text does not matter.
  isCurtain = !dialogue.empty();
}

std::string MissionEventData::GetEventCoinSpriteName(std::string_view coin, bool isBig) {
  for (const auto& [code, sprite] : kCoinSprites) {
    if (code == coin) return std::string(sprite) + (isBig ? "_Big" : "");
  }
  return {};
}

std::string MissionEventData::GetRewardBoxSpriteName(std::string_view box) {
  for (const auto& [code, sprite] : kBoxSprites) {
    if (code == box) return sprite;
  }
  // An unknown box still gets a picture, unlike an unknown coin, which gets an empty name.
  return "Icon_Shop_Box_01";
}

ToS_EVENT MissionEventData::CreateSendEventPacket(RequestType type) const {
  ToS_EVENT request;
  request.eventId = EVT_MISSIONREWARD;
  switch (type) {
    case RequestType::Receive: request.eventVal = eventId; break;
    // Event "E7" with coin "EVTCOIN_2" and price 30 sends "E7;EVTCOIN_2:30"; the ruby form is
    // "E7;RUBY:30". Claiming an earned box sends the bare event id.
    case RequestType::BuyWithCoins: request.eventVal = Format("{0};{1}:{2}", eventId, eventCoin, eventPrice); break;
    case RequestType::BuyWithRubies: request.eventVal = Format("{0};RUBY:{1}", eventId, rubyPrice); break;
  }
  return request;
}

int MissionEventData::GetReceptibleMissionCount() const {
  return MissionManager::Instance()->GetReceptibleEventMissionCount(missionType);
}

int MissionEventData::GetCompletedMissionCount() const {
  return MissionManager::Instance()->GetCompletedEventMissionCount(missionType);
}

int MissionEventData::GetTotalMissionCount() const {
  return static_cast<int>(MissionManager::Instance()->GetEventMissionDatas(missionType).size());
}

}  // namespace tambrel
