#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/shop_records.h"
#include "records/tables/table_row.h"
#include "server/command_table.h"
#include "server/game/collection.h"
#include "server/game/purse.h"

namespace tambrel::server {

// A costume collection: how many costumes of its object are to be worn, and what that earns once, currencies
// ("CRYSTAL:40"), a costume ("C001_C2") or cards ("C001*5"), several parted by commas.
struct CostumeCollectionGoalRow {
  static CostumeCollectionGoalRow Read(TableRow& row);

  std::string id;
  std::string object;
  int goal = 0;
  std::string reward;
};

// Buys a locked costume of an owned object at the price of its row, and has it at level 0.
void OpenCostume(Call& call, Collection& collection, Purse& purse, const ToS_OPEN_COSTUME& request);
// Raises a costume that the player has, of an owned object, by one level at its rarity's price for its level. The
// request names the level that it is to reach, so that a repeat after the level has risen is refused.
void LevelUpCostume(Call& call, Collection& collection, Purse& purse, const ToS_COSTUME_LEVEL_UP& request);

// Every collection that both tables know, in the shared table's order: progress is the number of costumes that the
// object wears, none while it is locked; a received reward reads "...;COMPLETE".
TextMap<P_CostumeCollection> CostumeCollectionRecords(Call& call, const Collection& collection);
// Pays a collection's reward once its goal is met, and marks it received. Answers the results of its costumes and
// cards, as a box gives them.
std::vector<std::string> ReceiveCostumeCollection(Call& call, Collection& collection, Purse& purse,
                                                  const std::string& collectionId);

}  // namespace tambrel::server
