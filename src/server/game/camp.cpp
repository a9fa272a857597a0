/*
 * Spends cards and currency to unlock an object, raise its level or awaken it. Each step finds the
 * holding by the request's id, checks its state, takes the cards, then the price, and last raises
 * the level or the awakening count. A refusal is thrown, sometimes after the cards have left the
 * holding in memory, so a collection touched by a refused step must not be saved. Awakening ends
 * by handing a costume to the box code and passing on its result text.
 */
#include "server/game/camp.h"

#include <algorithm>

#include "engine/base/log.h"
#include "server/game/box_draw.h"
#include "server/game/game_content.h"

namespace tambrel::server {
namespace {

// The suffix of the costume that an object's first awakening gives, and later ones raise.
constexpr std::string_view kAwakeningCostume = "_C3";

// The player's object of that id, which must be an object of the game.
Holding& ListedHolding(Call& call, Collection& collection, const std::string& id) {
  // The id comes from the request, so it is checked before it is used to index the holdings.
  if (std::ranges::count(call.content.Own().objects, id, &ObjectRow::id) == 0) RefuseCamp("TEXT_SERVER_CAMP_UNKNOWN");
  return collection.holdings[id];
}

// Level 0 means not yet unlocked, even when cards have been gathered.
Holding& OwnedHolding(Call& call, Collection& collection, const std::string& id) {
  Holding& holding = ListedHolding(call, collection, id);
  if (holding.level < 1) RefuseCamp("TEXT_SERVER_CAMP_LOCKED");
  return holding;
}

void SpendCards(Holding& holding, int cards) {
  if (holding.cards < cards) RefuseCamp("TEXT_SERVER_CAMP_NOT_ENOUGH_CARDS");
  holding.cards -= cards;
}

// Goes by the first letter, so "C001" is CHAR. An empty id gives NONE without calling front(),
// which needs a character.
ObjType TypeOf(std::string_view id) {
  switch (id.empty() ? '\0' : id.front()) {
    case 'C': return ObjType::CHAR;
    case 'R': return ObjType::RIDE;
    case 'P': return ObjType::PET;
    case 'K': return ObjType::CAPSULE;
    default: return ObjType::NONE;
  }
}

}  // namespace

void RefuseCamp(std::string_view textKey) { throw Refusal(textKey, Refusal::Then::Continue); }

void PayAsked(Purse& purse, const std::optional<PriceData>& asked, std::string_view shown) {
  if (!asked || asked->priceType.empty()) RefuseCamp("TEXT_SERVER_CAMP_NO_PRICE");
  // The texts are compared, so a price that changed since the player saw it is refused instead of
  // charged.
  if (asked->priceData != shown) RefuseCamp("TEXT_SERVER_CAMP_PRICE_CHANGED");
  if (!purse.CanSpend(asked->priceType, asked->priceValue)) RefuseCamp("TEXT_SERVER_CAMP_CANNOT_AFFORD");
  purse.Spend(asked->priceType, asked->priceValue);
}

void UnlockObject(Call& call, Collection& collection, Purse& purse, const ToS_UNLOCK_OBJECT& request) {
  Holding& holding = ListedHolding(call, collection, request.obj);
  if (request.objType != TypeOf(request.obj)) RefuseCamp("TEXT_SERVER_CAMP_UNKNOWN");
  if (holding.level > 0) RefuseCamp("TEXT_SERVER_CAMP_OWNED");
  SpendCards(holding, kUnlockCards);
  PayAsked(purse, PriceData::FromText(kUnlockPrice), request.priceData);
  holding.level = 1;
}

void LevelUpObject(Call& call, Collection& collection, Purse& purse, const ToS_OBJECT_LEVEL_UP& request) {
  const StaticData& tables = call.content.Shared();
  Holding& holding = OwnedHolding(call, collection, request.obj);
  // Level n of the table is the step from level n; the number of rows is the highest level.
  if (holding.level >= tables.GetObjectLevelUpDataCount()) RefuseCamp("TEXT_SERVER_CAMP_HIGHEST_LEVEL");
  const ObjectAwakenData* awakening = tables.GetObjectAwakenData(holding.awakenCount);
  // AwakenObject reads the same row: with a required level of 10, level 9 can still rise, while
  // level 10 must awaken first. Without a row no awakening is left to wait for.
  if (awakening && holding.level >= awakening->requireLevel) RefuseCamp("TEXT_SERVER_CAMP_AWAKEN_FIRST");
  const ObjectLevelUpData* step = tables.GetObjectLevelUpData(holding.level);
  if (!step) RefuseCamp("TEXT_SERVER_CAMP_NO_PRICE");
  SpendCards(holding, step->requireCardCount);
  PayAsked(purse, step->priceData, request.priceData);
  ++holding.level;
}

std::vector<std::string> AwakenObject(Call& call, Collection& collection, Purse& purse,
                                      const ToS_OBJECT_AWAKEN& request) {
  Holding& holding = OwnedHolding(call, collection, request.obj);
  const ObjectAwakenData* step = call.content.Shared().GetObjectAwakenData(holding.awakenCount);
  if (!step) RefuseCamp("TEXT_SERVER_CAMP_HIGHEST_AWAKENING");
  if (holding.level < step->requireLevel) RefuseCamp("TEXT_SERVER_CAMP_LEVEL_TOO_LOW");
  SpendCards(holding, step->requireCardCount);
  PayAsked(purse, step->priceData, request.priceData);
  ++holding.awakenCount;

  const std::string costume = request.obj + std::string(kAwakeningCostume);
  // The awakening stands, with its cards and price spent, even when there is no costume to give.
  if (!call.content.Shared().GetCostumeDetailData(costume)) {
    Log::Error("server: {} awakens without a costume, since {} has no row", request.obj, costume);
    return {};
  }
  return {GiveOne(call, collection, purse, costume, 1)};
}

}  // namespace tambrel::server
