#include "server/game/offer_draws.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"
#include "server/game/box_draw.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"

namespace tambrel::server {
namespace {

// A box that the offers' calendar names is one that the content check has found; its absence is a broken install.
const BoxInfoData& RowOf(Call& call, std::string_view boxCode) {
  const BoxInfoData* row = call.content.Shared().GetBoxInfoData(boxCode);
  if (!row) {
    Log::Error("The offers name the box {}, which has no row", boxCode);
    throw Refusal("TEXT_SERVER_OFFER_ENDED", Refusal::Then::Continue);
  }
  return *row;
}

}  // namespace

std::vector<std::string> OpenOfferBox(Call& call, Purse& purse, std::string_view boxCode) {
  return OpenBox(call, RowOf(call, boxCode), purse);
}

// The row of the purchase's card count, with the offer's own cards and costume added to a copy of it.
std::vector<std::string> OpenSelectBox(Call& call, Purse& purse, std::string_view reward) {
  int cards = 0;
  std::string objectId;
  std::string costume;
  for (const auto& [type, value] : SplitPairs(reward, ',', ':')) {
    if (const auto card = SplitPair(value, '*'); card && type == "CARD") {
      objectId = card->key;
      cards = Util::ParseInt(card->value);
    }
    if (const auto chance = SplitPair(value, '^'); chance && type == "COSTUME") {
      costume = fmt::format("{}#{}", chance->key, chance->value);
    }
  }
  BoxInfoData box = RowOf(call, fmt::format("SELECTBOX{}", cards));
  if (!objectId.empty()) box.cardProb.push_back(fmt::format("{}#{}", objectId, cards));
  if (!costume.empty()) box.AddCostumeProb(costume);
  return OpenBox(call, box, purse);
}

std::vector<std::string> GiveCostume(Call& call, Purse& purse, std::string_view costumeId) {
  Collection collection = Collection::Of(call);
  std::string result = GiveOne(call, collection, purse, std::string(costumeId), 0);
  call.account.Save(collection);
  // A costume without a row gives nothing, which the draw has logged.
  if (result.empty()) return {};
  return {std::move(result)};
}

}  // namespace tambrel::server
