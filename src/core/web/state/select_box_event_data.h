#pragma once

#include <string>
#include <vector>

#include "core/web/state/event_data.h"

namespace tambrel {

// The offer of one object's cards, each purchase giving the next reward of a list.
struct SelectBoxEventData : EventData {
  SelectBoxEventData(std::string eventId, const P_Event& event);

  // 0 when sold out.
  int GetNowRewardIndex() const;
  int GetRewardCount() const { return static_cast<int>(rewards.size()); }
  // These three give 0, or nothing, for an index outside the list.
  int GetRewardCardCount(int index) const;
  float GetRewardCostumeChance(int index) const;
  std::string GetRewardCostumeID(int index) const;
  // The code of the box row that describes the current reward.
  std::string GetBoxID() const;

  // Buys the current reward.
  ToS_EVENT CreateSendEventPacket() const override;

  std::string objectID;
  // Purchases left.
  int purchaseCount = 0;
  // "CARD:C001*100,COSTUME:C001_C2^0.05" for each purchase.
  std::vector<std::string> rewards;
  // The current reward. The chance is in per cent.
  int cardCount = 0;
  std::string costumeID;
  float costumeChance = 0;
  // "RUBY:300", and its two halves.
  std::string priceData;
  std::string priceType;
  int priceValue = 0;
  // The deadline of the offer.
  int leftSec = 0;
  std::string tabText;
  int order = 0;
};

}  // namespace tambrel
