#pragma once

#include <cstdint>
#include <string_view>

#include "records/run_records.h"
#include "records/shop_records.h"
#include "server/command_table.h"

namespace tambrel::server {

struct Purse {
  static constexpr std::string_view kDocumentName = "purse";

  int64_t gold = 0;
  JSON_FIELDS(gold);
};

// The smallest game in which paying twice shows. FINISH_GAME pays what it is told, with no guard of its own, and
// refuses a debt only after writing it down. RUBY_DATA and REFRESH_PRICEDATA tell the balance.
inline CommandTable PurseCommands() {
  CommandTable commands;
  commands.Add(+[](Call& call, const ToS_FINISH_GAME& request) {
    Purse purse = call.account.Load<Purse>();
    purse.gold += request.playGold;
    call.account.Save(purse);
    if (purse.gold < 0) throw Refusal("TEXT_DEBT", Refusal::Then::Continue);
    return ToC_FINISH_GAME{.todayGainGold = static_cast<int>(purse.gold)};
  });
  commands.Add(
      +[](Call& call, const ToS_RUBY_DATA&) { return ToC_RUBY_DATA{.freeRuby = call.account.Load<Purse>().gold}; });
  commands.Add(+[](Call& call, const ToS_REFRESH_PRICEDATA&) {
    return ToC_REFRESH_PRICEDATA{.freeRuby = call.account.Load<Purse>().gold};
  });
  return commands;
}

}  // namespace tambrel::server
