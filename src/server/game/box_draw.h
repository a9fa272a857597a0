#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/tables/shop_rows.h"
#include "server/command_table.h"
#include "server/game/collection.h"
#include "server/game/purse.h"

namespace tambrel::server {

// Opens a box by its row of the shared box table, at the very odds that the odds popup discloses from that row and the
// lists that the server sends:
// - each random card falls on a kind of object by the card odds table, then evenly on any listed object of that kind,
//   locked ones too, and the cards of a row's guaranteed entries ("C001#20") go where they say;
// - a costume comes with the row's costume chance, drawn by the costumes' weights among every costume listed, and
//   each confirmed costume ("C001_C2#0.05") with its own chance;
// - pieces of equipment come by the row's chance and guaranteed count, each of a kind by the same odds table, then
//   evenly among that kind's pieces;
// - gold, rubies and crystals within 30 % either way of the row's figures.
// The cards, costumes and pieces go into the collection, which is saved, and the currencies into `purse`. It answers
// with one result for each object, piece and costume, at most 10: "2@C007*10=40", flagged "#NEW" when first had,
// "#LVUP" when a costume rose a level, and "#CRYSTAL*30" for what could no longer be used and was paid as crystals.
// A select box or an offer adds its own cards and costume to a copy of the row first (`cardProb`, `AddCostumeProb`).
// The caller then reports the collection (`Collection::Report`) and the prices (`AddPriceSections`), and settles.
std::vector<std::string> OpenBox(Call& call, const BoxInfoData& box, Purse& purse);

// Pays cards of an object or of a piece of equipment, or one costume, outside a box, and answers its result as above.
// The collection is saved by the caller.
std::string GiveOne(Call& call, Collection& collection, Purse& purse, const std::string& id, int cards);

// The least and most gold, rubies or crystals that a box's figure can pay: the whole numbers within 30 % either way.
std::pair<int, int> CurrencyRange(int nominal);

// The crystals for each card that can no longer be used, and for a costume past its last level.
inline constexpr int kCrystalsPerSpareCard = 1;
inline constexpr int kCrystalsPerSpareCostume = 30;

}  // namespace tambrel::server
