/*
 * Turns the text fields of server events into typed offers and builds the requests that buy or
 * claim them. Packed texts are split from the outside in: first into pairs, then into entries,
 * then into a type and an amount. Remaining seconds become deadlines during construction, so an
 * offer should be built when its answer arrives. The requests themselves are made by RequestWith,
 * which gets only the text that names the choice.
 */
#include "core/web/state/offer_events.h"

#include <algorithm>

#include "core/web/state/deadline.h"
#include "engine/base/strings.h"
#include "records/shop_records.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

constexpr char kSoldOut[] = "SOLDOUT";

int NumberOf(const P_Event& event, std::string_view key) { return Util::ParseInt(event.ValueOr(key)); }

// The 100 of "RUBY:100".
int AmountOf(std::string_view text) { return Util::ParseInt(ValueAfter(text, ':')); }

// The rewards that a package's text lists.
std::vector<std::string> ContentsOf(std::string_view package) {
  // "PACKAGE=RUBY:100,CRYSTAL:5" gives the entries "RUBY:100" and "CRYSTAL:5". Other keys are
  // ignored, and a repeated PACKAGE replaces the earlier one.
  std::vector<std::string> contents;
  for (const auto& [key, value] : SplitPairs(package, '|', '=')) {
    if (key == "PACKAGE") contents = Split(value, ',');
  }
  return contents;
}

}  // namespace

// Each price text does two jobs: "RUBY:100" carries a price, while the bare sold-out word sets the
// flag instead.
ConstumeBoxEventData::ConstumeBoxEventData(std::string eventId, const P_Event& event)
    : EventData(std::move(eventId), true),
      rubyIndex(NumberOf(event, "RUBY_IDX")),
      rubyPrice(AmountOf(event.ValueOr("RUBY_PRICE"))),
      isRubySoldOut(event.ValueOr("RUBY_PRICE") == kSoldOut),
      goldIndex(NumberOf(event, "GOLD_IDX")),
      goldPrice(AmountOf(event.ValueOr("GOLD_PRICE"))),
      isGoldSoldOut(event.ValueOr("GOLD_PRICE") == kSoldOut) {
  // An event that names no time keeps leftSec at 0 instead of getting a deadline.
  if (!event.ValueOr("LEFTSEC").empty()) leftSec = DeadlineIn(NumberOf(event, "LEFTSEC"));
}

ToS_EVENT ConstumeBoxEventData::CreateSendEventPacket(bool isGold) const {
  return RequestWith(isGold ? "GOLD:" + std::to_string(goldPrice) : "RUBY:" + std::to_string(rubyPrice));
}

CostumePackage::CostumePackage(std::string_view data) : rewards(ContentsOf(data)) {}

int CostumePackage::GetRewardValue(std::string_view rewardType) const {
  // The first entry of the type wins and amounts are not summed. A result of 0 can mean an absent
  // type or an amount of zero.
  for (const std::string& entry : rewards) {
    const auto reward = SplitPair(entry, ':');
    if (reward && reward->key == rewardType) return Util::ParseInt(reward->value);
  }
  return 0;
}

CostumePackageEventData::CostumePackageEventData(std::string eventId, const P_Event& event)
    : EventData(std::move(eventId), true),
      possibleReward(event.ValueOr("STATUS") == "REWARD"),
      finalReward(ValueAfter(event.ValueOr("REWARD"), ':')) {
  for (const char* kind : {PACKAGE_CHAR, PACKAGE_RIDE, PACKAGE_PET, PACKAGE_CAPSULE}) {
    const std::string package = event.ValueOr(kind);
    // A kind without text gets no entry, so a missing key means that it is not on offer.
    if (!package.empty()) packageStatusDic.Add(kind, CostumePackage(package));
  }
}

ToS_EVENT CostumePackageEventData::CreateSendEventPacket() const { return RequestWith("REWARD"); }

ImagePackageEventData::ImagePackageEventData(std::string eventId, std::string_view data)
    : EventData(std::move(eventId), true) {
  // The pairs may come in any order; a field whose key is absent keeps its default.
  for (const auto& [key, value] : SplitPairs(data, '|', '=')) {
    if (key == "PURCHASECOUNT") purchaseCount = Util::ParseInt(value);
    if (key == "IMGURL") imgURL = value;
    if (key == "LEFTSEC") leftSec = DeadlineIn(Util::ParseInt(value));
    if (key == "TEXT") tabText = value;
    if (key == "ORDER") order = Util::ParseInt(value);
  }
}

RankUpBonus::RankUpBonus(std::string_view data) {
  // In "1=RANK:5;GOLD:1000;RUBY:10" the part up to the equals sign is dropped, which leaves three
  // pairs.
  for (const auto& [key, value] : SplitPairs(ValueAfter(data, '='), ';', ':')) {
    if (key == "RANK") rank = Util::ParseInt(value);
    if (key == "GOLD") gold = Util::ParseInt(value);
    if (key == "RUBY") ruby = Util::ParseInt(value);
  }
}

RankUpBonusEventData::RankUpBonusEventData(std::string eventId, const P_Event& event)
    : EventData(std::move(eventId), true),
      goldIndex(NumberOf(event, "GOLD_RWDIDX")),
      rubyIndex(NumberOf(event, "RUBY_RWDIDX")),
      rewardPage(NumberOf(event, "REWARD_PAGE")) {
  const std::string rows = event.ValueOr("REWARD_DATA");
  if (rows.empty()) return;
  for (const std::string& row : Split(rows, '&')) rankUpBonuses.emplace_back(row);
}

// Row 3 for gold is sent as "3,GOLD". The goldIndex and rubyIndex fields count from 0, so they
// need one added before they are passed here.
ToS_EVENT RankUpBonusEventData::CreateSendEventPacket(int index, bool isGold) const {
  return RequestWith(std::to_string(index) + (isGold ? ",GOLD" : ",RUBY"));
}

ChampionshipPackage::ChampionshipPackage(std::string_view data, std::string_view stateData) {
  for (const std::string& entry : ContentsOf(data)) {
    const auto reward = SplitPair(entry, ':');
    // Skipping the whole entry keeps rewardTypes and rewardCounts the same length, so that one
    // index fits both.
    if (!reward) continue;
    rewardTypes.push_back(reward->key);
    rewardCounts.push_back(Util::ParseInt(reward->value));
  }

  const std::vector<std::string> state = Split(stateData, ':');
  // A state that matches none of the words leaves all three flags false, and IsOpen then holds.
  isLocked = state[0] == "LOCKED";
  isPurchased = state[0] == "PURCHASED";
  isExpired = state[0] == "EXPIRED";
  if (state[0] == "LEFTSEC" && state.size() > 1) {
    const int seconds = Util::ParseInt(state[1]);
    // "LEFTSEC:600" sets a deadline, "LEFTSEC:0" still counts as not expired, and "LEFTSEC:-1"
    // expires the package and leaves leftSec at 0.
    isExpired = seconds < 0;
    if (!isExpired) leftSec = DeadlineIn(seconds);
  }
}

ChampionshipPackageEventData::ChampionshipPackageEventData(std::string eventId, const P_Event& event)
    : EventData(std::move(eventId), true) {
  static constexpr std::pair<const char*, const char*> kLeagues[] = {
      {BRONZE_PRD, BRONZE_STATE}, {SILVER_PRD, SILVER_STATE}, {GOLD_PRD, GOLD_STATE}};
  for (const auto& [packageKey, stateKey] : kLeagues) {
    const std::string package = event.ValueOr(packageKey);
    if (!package.empty()) championshipPackages.Add(packageKey, ChampionshipPackage(package, event.ValueOr(stateKey)));
  }
}

int ChampionshipPackageEventData::GetMinimumLeftSec() const {
  int nearest = 0;
  for (const char* key : {SILVER_PRD, GOLD_PRD}) {
    const ChampionshipPackage* package = championshipPackages.Find(key);
    if (!package || !package->IsOpen() || package->leftSec < 1) continue;
    // Zero stands for nothing found yet, so it must be replaced outright; std::min would keep it.
    nearest = nearest == 0 ? package->leftSec : std::min(nearest, package->leftSec);
  }
  return nearest;
}

}  // namespace tambrel
