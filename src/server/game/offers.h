#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/shop_records.h"
#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// One line of the offers' calendar. Days count from an account's first day, which is day 1; an offer that comes round
// again does so every `every` days, and starts afresh each time.
struct OfferRow {
  std::string event;
  int from = 0;
  int to = 0;
  int every = 0;  // 0: once.
  int order = 0;
  std::string text;
  std::string textJapanese;
  // What the offer holds, by key: "GOLD=20000,30000;RUBY=100,150".
  TextMap<std::string> settings;
};

// Why a line of the calendar cannot run, or empty when it can.
std::string OfferFault(const OfferRow& row);

// What the player has done with one showing of one offer.
struct OfferProgress {
  std::string event;
  int showing = 0;
  int goldRounds = 0;  // Boxes bought, for gold and for rubies.
  int rubyRounds = 0;
  int purchases = 0;  // Of the select box.
  int goldRows = 0;   // Rank-up rows received on each track.
  int rubyRows = 0;
  int trialDay = 0;  // The day on which the weekly package began; 0 before.
  int receivedDays = 0;
  int paidKinds = 0;  // Season packages paid, one a day.
  int paidDay = 0;
  bool isRewarded = false;
  TextMap<int64_t> opensAt;  // League packages: when the player first reached the step.
  JSON_FIELDS(event, showing, goldRounds, rubyRounds, purchases, goldRows, rubyRows, trialDay, receivedDays, paidKinds,
              paidDay, isRewarded, opensAt);
};

// The shop's time-limited offers of one account, as the calendar runs them.
struct Offers {
  static constexpr std::string_view kDocumentName = "offers";
  // A league package stays on sale this long after its league is reached.
  static constexpr int64_t kLeaguePackageSeconds = 3 * 24 * 60 * 60;

  // The account's first day is the first on which this is asked.
  static Offers Of(Call& call);

  // Every running offer into the answer's events, and, once, a withdrawal for each offer that has ended since the
  // last answer. A season that runs pays its package of the day first. Saves.
  void Report(Call& call, Purse& purse, ToC_PACKETBASE& answer);
  // Acts on one offer as its event value says, or refuses the command. The boxes that it opens go to `results`.
  void Act(Call& call, Purse& purse, const ToS_EVENT& request, std::vector<std::string>& results);

  int firstDay = 0;
  std::string language;  // Of the last sign-in: the tabs' words are sent in it.
  std::vector<OfferProgress> progress;
  std::vector<std::string> told;  // The offers that the client holds.
  JSON_FIELDS(firstDay, language, progress, told);
};

}  // namespace tambrel::server
