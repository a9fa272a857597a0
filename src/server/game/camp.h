#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/shop_records.h"
#include "records/tables/price_data.h"
#include "server/command_table.h"
#include "server/game/collection.h"
#include "server/game/purse.h"

namespace tambrel::server {

// What unlocking an object costs besides its kUnlockCards cards: the camp shows and sends this very text.
inline constexpr std::string_view kUnlockPrice = "GOLD:1000";

// Turns a camp command down with its popup. Nothing is spent: the command's writes are undone.
[[noreturn]] void RefuseCamp(std::string_view textKey);

// Takes `asked`, the price that the tables give the step, which must be the text that the player was shown.
void PayAsked(Purse& purse, const std::optional<PriceData>& asked, std::string_view shown);

// The steps of an object that cards and gold buy. Each refuses the command when the object or its state does not
// allow the step, when its cards fall short, or when the price is not the one asked, and otherwise spends both.
// The caller saves the collection.
void UnlockObject(Call& call, Collection& collection, Purse& purse, const ToS_UNLOCK_OBJECT& request);
void LevelUpObject(Call& call, Collection& collection, Purse& purse, const ToS_OBJECT_LEVEL_UP& request);
// Answers the awakening costume's result, as a box gives it: "1@C001_C3*1=1#NEW" the first time, "#LVUP" after, and
// crystals once it is at its last level. None when the costume has no row.
std::vector<std::string> AwakenObject(Call& call, Collection& collection, Purse& purse,
                                      const ToS_OBJECT_AWAKEN& request);

}  // namespace tambrel::server
