#pragma once

#include <string_view>
#include <vector>

#include "records/offer_payloads.h"
#include "server/command_table.h"

namespace tambrel::server {

// The day's two objects that run some levels above their own: a character, and a ride. Both are the player's.
struct TodaySpecials {
  static constexpr std::string_view kDocumentName = "todaySpecials";
  static constexpr int kRedrawGold = 500;

  // Drawn anew on each day's first call.
  static TodaySpecials Of(Call& call);

  bool IsRedrawFree(size_t side) const;
  // Gives another object whenever the player owns another.
  void Redraw(Call& call, size_t side);

  int day = 0;
  std::vector<P_TodaySpecial> sides;
  JSON_FIELDS(day, sides);
};

}  // namespace tambrel::server
