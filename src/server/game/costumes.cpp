/*
 * Sells and raises costumes, and tracks and pays the collections that count them. OpenCostume and
 * LevelUpCostume both start from OwnedCostume, which refuses what cannot be bought, and change the
 * holding only after PayAsked. Progress gives the count that CostumeCollectionRecords shows and
 * that ReceiveCostumeCollection holds against the goal. The changes go into the collection passed
 * in, which the caller has to save.
 */
#include "server/game/costumes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"
#include "server/game/box_draw.h"
#include "server/game/camp.h"
#include "server/game/game_content.h"

namespace tambrel::server {
namespace {

constexpr std::string_view kTaken = ";COMPLETE";

// `holding` refers into the caller's collection, so a write through it changes that collection;
// `row` is read from the shared table.
struct CostumeOfOwned {
  Holding& holding;
  const CostumeDetailData& row;
};

// A costume of the table, other than the one that its object comes in, whose object the player owns.
CostumeOfOwned OwnedCostume(Call& call, Collection& collection, const std::string& costume) {
  const std::string object = ObjectOf(costume);
  const CostumeDetailData* row = call.content.Shared().GetCostumeDetailData(costume);
  // A costume may have a row although its object is not among the game's objects; such a costume
  // is refused as unknown.
  const bool isListed = std::ranges::count(call.content.Own().objects, object, &ObjectRow::id) > 0;
  if (!row || !isListed || costume == BaseCostumeOf(object)) RefuseCamp("TEXT_SERVER_CAMP_UNKNOWN");
  // This adds an empty holding when there is none, so it has to follow the check that the object
  // is listed. The empty one has level 0 and is refused next.
  Holding& holding = collection.holdings[object];
  if (holding.level < 1) RefuseCamp("TEXT_SERVER_CAMP_LOCKED");
  return {holding, *row};
}

// Null for an id that no goal has.
const CostumeCollectionGoalRow* GoalOf(Call& call, std::string_view id) {
  const auto& goals = call.content.CollectionGoals();
  const auto found = std::ranges::find(goals, id, &CostumeCollectionGoalRow::id);
  return found == goals.end() ? nullptr : &*found;
}

int64_t Progress(Call& call, const Collection& collection, const std::string& object) {
  const Holding holding = collection.holdings.ValueOr(object);
  // Needed because Wears grants the base costume even to a locked object, which would then count
  // 1.
  if (holding.level < 1) return 0;
  // The base costume counts too: an owned object with "C001_C2" won besides has a progress of 2.
  return std::ranges::count_if(CostumesOf(call, object),
                               [&](const std::string& costume) { return holding.Wears(object, costume); });
}

// "3@C001_C2*1=1#NEW": results are numbered in the order of the answer.
std::string Numbered(const std::string& result, size_t number) {
  // Whatever number stands before '@' gives way to the new one; a result without '@' is passed on
  // unchanged.
  const size_t at = result.find('@');
  return at == std::string::npos ? result : fmt::format("{}{}", number, result.substr(at));
}

}  // namespace

CostumeCollectionGoalRow CostumeCollectionGoalRow::Read(TableRow& row) {
  return {
      .id = row.Text("ID"), .object = row.Text("OBJECT"), .goal = row.StrictInt("GOAL"), .reward = row.Text("REWARD")};
}

void OpenCostume(Call& call, Collection& collection, Purse& purse, const ToS_OPEN_COSTUME& request) {
  const auto [holding, row] = OwnedCostume(call, collection, request.costume);
  // Having an entry is what counts, not its level, since a costume just bought stands at level 0.
  if (holding.costumes.Find(request.costume)) RefuseCamp("TEXT_SERVER_CAMP_OWNED");
  // Paid before the entry is made, so that a refusal thrown here leaves the costume locked.
  PayAsked(purse, row.priceData, request.priceData);
  holding.costumes[request.costume] = 0;
}

void LevelUpCostume(Call& call, Collection& collection, Purse& purse, const ToS_COSTUME_LEVEL_UP& request) {
  const auto [holding, row] = OwnedCostume(call, collection, request.costume);
  int* level = holding.costumes.Find(request.costume);
  if (!level) RefuseCamp("TEXT_SERVER_CAMP_COSTUME_LOCKED");
  // The rarity's number of price rows is also its highest level: with 3 rows, a costume at level 2
  // can still rise and one at level 3 cannot.
  if (*level >= call.content.Shared().GetCostumeLevelUpPriceDataCount(row.rarity))
    RefuseCamp("TEXT_SERVER_CAMP_HIGHEST_LEVEL");
  if (request.level != *level + 1) RefuseCamp("TEXT_SERVER_CAMP_CHANGED");
  // Rows are indexed by the level that the costume leaves: from 2 to 3 the price is that of row 2,
  // and the request must have named 3.
  const PriceData* price = call.content.Shared().GetCostumeLevelUpPriceData(row.rarity, *level);
  PayAsked(purse, price ? std::optional(*price) : std::nullopt, request.priceData);
  ++*level;
}

TextMap<P_CostumeCollection> CostumeCollectionRecords(Call& call, const Collection& collection) {
  TextMap<P_CostumeCollection> records;
  for (const CostumeCollectionGoalRow& row : call.content.CollectionGoals()) {
    const bool isTaken = std::ranges::count(collection.takenCollections, row.id) > 0;
    // "CRYSTAL:40" becomes "CRYSTAL:40;COMPLETE" once taken. Progress is not capped at the goal.
    records.Add(row.id, {.reward = isTaken ? row.reward + std::string(kTaken) : row.reward,
                         .prog = Progress(call, collection, row.object),
                         .goal = row.goal});
  }
  return records;
}

std::vector<std::string> ReceiveCostumeCollection(Call& call, Collection& collection, Purse& purse,
                                                  const std::string& collectionId) {
  const CostumeCollectionGoalRow* goal = GoalOf(call, collectionId);
  if (!goal) RefuseCamp("TEXT_SERVER_CAMP_UNKNOWN");
  // Asked before the progress, which stays at the goal after the reward is taken and so could not
  // stop a second payment.
  if (std::ranges::count(collection.takenCollections, collectionId) > 0) RefuseCamp("TEXT_SERVER_COLLECTION_TAKEN");
  if (Progress(call, collection, goal->object) < goal->goal) RefuseCamp("TEXT_SERVER_COLLECTION_UNFINISHED");
  collection.takenCollections.push_back(collectionId);

  std::vector<std::string> results;
  for (const std::string& part : Split(goal->reward, ',')) {
    // The separator tells the sorts apart. Of "CRYSTAL:40,C001_C2,C003*5", the first goes to the
    // purse and adds no result; the costume and the cards become results 1 and 2.
    if (const std::optional<TextPair> currency = SplitPair(part, ':')) {
      purse.Add(currency->key, ParseNumber<int>(currency->value).value_or(0));
      continue;
    }
    // "C001_C2" a costume, "C003*5" cards.
    const std::optional<TextPair> cards = SplitPair(part, '*');
    const std::string id = cards ? std::string(cards->key) : part;
    // A part without '*' is a costume and is given once.
    std::string result = GiveOne(call, collection, purse, id, cards ? ParseNumber<int>(cards->value).value_or(0) : 1);
    // An empty result is dropped before it takes a number, so the numbering has no gaps.
    if (!result.empty()) results.push_back(Numbered(result, results.size() + 1));
  }
  return results;
}

}  // namespace tambrel::server
