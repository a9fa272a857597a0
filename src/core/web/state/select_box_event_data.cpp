/*
 * Reads a select box offer from an event's texts and works out which reward the next purchase
 * gives. The constructor splits the reward list, finds the current index from the purchases left
 * and copies that reward into the card and costume fields. The getters by index parse the list
 * anew through ReadReward, so they can show later rewards too.
 */
#include "core/web/state/select_box_event_data.h"

#include <algorithm>

#include "core/web/state/deadline.h"
#include "engine/base/strings.h"
#include "records/shop_records.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

struct CostumeChance {
  std::string id;
  float percent = 0;
};

// The items of one purchase's reward, in the order written.
struct RewardItems {
  std::vector<int> cardCounts;
  std::vector<CostumeChance> costumes;
};

// "CARD:C001*100,COSTUME:C001_C2^0.05" gives one card count, 100, and one costume at 5 per cent.
// An index outside the list gives no items.
RewardItems ReadReward(const std::vector<std::string>& rewards, int index) {
  RewardItems items;
  if (index < 0 || index >= std::ssize(rewards)) return items;
  for (const auto& [type, value] : SplitPairs(rewards[index], ',', ':')) {
    if (Contains(type, "CARD")) {
      if (const auto cards = SplitPair(value, '*')) items.cardCounts.push_back(Util::ParseInt(cards->value));
    } else if (const auto costume = SplitPair(value, '^'); costume && type == "COSTUME") {
      items.costumes.push_back({costume->key, Util::ParseFloat(costume->value) * 100});
    }
  }
  return items;
}

template <class Item>
Item FirstOf(const std::vector<Item>& items) {
  return items.empty() ? Item{} : items.front();
}

}  // namespace

SelectBoxEventData::SelectBoxEventData(std::string eventId, const P_Event& event)
    : EventData(std::move(eventId), true),
      objectID(event.ValueOr("OBJECTID")),
      purchaseCount(Util::ParseInt(event.ValueOr("PURCHASECOUNT"))),
      priceData(event.ValueOr("PRICE")),
      tabText(event.ValueOr("TEXT")),
      order(Util::ParseInt(event.ValueOr("ORDER"))) {
  if (const std::string list = event.ValueOr("REWARD"); !list.empty()) rewards = Split(list, '|');
  if (const std::string* seconds = event.Find("LEFTSEC")) leftSec = DeadlineIn(Util::ParseInt(*seconds));
  if (const auto price = SplitPair(priceData, ':')) {
    priceType = price->key;
    priceValue = Util::ParseInt(price->value);
  }

  // Needs rewards and purchaseCount, which are both set by now. With several items of a kind the
  // last one counts here, while the getters by index take the first.
  const RewardItems current = ReadReward(rewards, GetNowRewardIndex());
  if (!current.cardCounts.empty()) cardCount = current.cardCounts.back();
  if (!current.costumes.empty()) {
    costumeID = current.costumes.back().id;
    costumeChance = current.costumes.back().percent;
  }
}

int SelectBoxEventData::GetNowRewardIndex() const {
  // With 5 rewards and 2 purchases left the index is 3. More purchases left than rewards gives 0.
  return purchaseCount < 1 ? 0 : std::max(GetRewardCount() - purchaseCount, 0);
}

int SelectBoxEventData::GetRewardCardCount(int index) const { return FirstOf(ReadReward(rewards, index).cardCounts); }

float SelectBoxEventData::GetRewardCostumeChance(int index) const {
  return FirstOf(ReadReward(rewards, index).costumes).percent;
}

std::string SelectBoxEventData::GetRewardCostumeID(int index) const {
  return FirstOf(ReadReward(rewards, index).costumes).id;
}

// A current reward of 100 cards gives "SELECTBOX100".
std::string SelectBoxEventData::GetBoxID() const { return "SELECTBOX" + std::to_string(cardCount); }

ToS_EVENT SelectBoxEventData::CreateSendEventPacket() const { return RequestWith(priceData); }

}  // namespace tambrel
