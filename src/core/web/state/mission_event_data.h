#pragma once

#include <string>
#include <string_view>

#include "core/web/state/event_data.h"

namespace tambrel {

// A set of event missions with a reward box, which is either earned or bought.
struct MissionEventData : EventData {
  enum class RequestType { Receive = 0, BuyWithCoins = 1, BuyWithRubies = 2 };

  // "ID=M1|PACKAGE=EVENTBOX2|LEFTSEC=3600"
  MissionEventData(std::string eventId, std::string_view text);

  // Empty for an unknown coin.
  static std::string GetEventCoinSpriteName(std::string_view coin, bool isBig);
  static std::string GetRewardBoxSpriteName(std::string_view box);

  using EventData::CreateSendEventPacket;
  ToS_EVENT CreateSendEventPacket(RequestType type) const;

  int GetReceptibleMissionCount() const;
  int GetCompletedMissionCount() const;
  int GetTotalMissionCount() const;

  // The `type` of the event's missions.
  std::string missionType;
  std::string imageURL;
  // The deadline of the event.
  int leftSec = 0;
  // A curtain, with `dialogue` behind it, precedes the page.
  bool isCurtain = false;
  // The reward stage has begun.
  bool isOpen = false;
  std::string box;
  bool isReceived = false;
  // The box is bought rather than earned.
  bool isPurchaseEvent = false;
  std::string eventCoin;
  int eventCoinCount = 0;
  // Purchases that are still allowed.
  int purchaseCount = 0;
  int rubyPurchaseCount = 0;
  int eventPrice = 0;
  // Not for sale for rubies unless above 0.
  int rubyPrice = 0;
  int order = 0;
  std::string dialogue;
};

}  // namespace tambrel
