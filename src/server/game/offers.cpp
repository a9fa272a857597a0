/*
 * Works out which offers of the calendar an account sees today, tells the client about them, and
 * carries out what the player buys or receives. Offers::Of loads the account's state, and a
 * Calendar built over it and the call finds the showings under way and the progress kept for each.
 * Report builds one payload per offer, pays season packages that have come due, withdraws what was
 * told before and has gone, and saves. Act finds the named offer and hands the request to its
 * handler, but does not save the offers, so its changes last only if a Report or another save
 * follows.
 */
#include "server/game/offers.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"
#include "server/game/calendar.h"
#include "server/game/career.h"
#include "server/game/game_content.h"
#include "server/game/offer_draws.h"

namespace tambrel::server {
namespace {

constexpr char kImagePackage[] = "EVT_IMAGEPACKAGE";
constexpr int kRowsPerPage = 5;
// The order is the order of payment: a season offer's paidKinds is a position among those of these
// kinds that its row fills in. Reordering them, or changing which ones a running row has, shifts
// what is paid next.
constexpr std::string_view kSeasonKinds[] = {"CHAR", "RIDE", "PET", "CAPSULE"};
constexpr std::string_view kLeagues[] = {"BRONZE", "SILVER", "GOLD"};

// Being noreturn, it lets the callers use a checked optional or index right after the call.
[[noreturn]] void Refuse(std::string_view textKey) { throw Refusal(textKey, Refusal::Then::Continue); }

// Where an account's day falls in one line of the calendar.
struct Showing {
  // Points into the content's own list of offers, so a copied Showing stays usable after the
  // vector it came from is gone.
  const OfferRow* row = nullptr;
  int number = 0;  // Which time round.
  int day = 0;     // Of the showing, from 1.
  // Up to the end of the showing's last day, not of today.
  int64_t leftSec = 0;
};

// Places the account's day in the row's cycle, or gives nothing outside its days. With every 14,
// from 3 and to 5, account day 18 gives number 17 / 14 = 1 and day 17 % 14 + 1 = 4: the second day
// of the second showing, with the rest of today and one more day left. A row whose every is 0 has
// a single showing, number 0.
std::optional<Showing> ShowingOf(const OfferRow& row, int accountDay, int64_t now) {
  int number = 0;
  int day = accountDay;
  if (row.every > 0) {
    number = (accountDay - 1) / row.every;
    day = (accountDay - 1) % row.every + 1;
  }
  if (day < row.from || day > row.to) return std::nullopt;
  return Showing{&row, number, day - row.from + 1, SecondsLeftOfDay(now) + (row.to - day) * kDay};
}

// One price for each round, in order, so the number of prices is also the number of boxes on sale.
// A currency without a setting has none and reads as sold out.
std::vector<int> Prices(const OfferRow& row, std::string_view currency) {
  std::vector<int> prices;
  for (const std::string& price : Split(row.settings.ValueOr(currency), ',')) {
    if (!price.empty()) prices.push_back(Util::ParseInt(price));
  }
  return prices;
}

// A run of boxes: "GOLD:20000" while one is left, else "SOLDOUT".
std::string RunPrice(const std::vector<int>& prices, int bought, std::string_view currency) {
  return bought < std::ssize(prices) ? fmt::format("{}:{}", currency, prices[bought]) : "SOLDOUT";
}

// Lists in a cell are written with '&' between their entries.
std::vector<std::string> Entries(const OfferRow& row, std::string_view key) {
  // Blank entries are dropped and the others trimmed, so a trailing '&' adds nothing to the counts
  // taken from this list.
  std::vector<std::string> entries;
  for (const std::string& entry : Split(row.settings.ValueOr(key), '&')) {
    if (!Trim(entry).empty()) entries.emplace_back(Trim(entry));
  }
  return entries;
}

struct RankRow {
  int rank = 0;
  int gold = 0;
  int ruby = 0;
};

// The decimal text of a number as the client writes it: digits only, no leading zero, and within range.
std::optional<int> StrictNumber(std::string_view text) {
  const bool isDigits = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  // An empty text passes the digit test above and needs its own check. Six digits at most keep the
  // value within an int; "0" is accepted, "07" is not.
  if (text.empty() || text.size() > 6 || !isDigits || (text.size() > 1 && text[0] == '0')) {
    return std::nullopt;
  }
  return Util::ParseInt(text);
}

// "5:1000:10" is rank 5, 1000 gold and 10 rubies. The rows fill whole pages of five; a line that does not, or that
// holds a row of another shape, has none (and is left out of the calendar when it is read).
std::vector<RankRow> RankRows(const OfferRow& row) {
  std::vector<RankRow> rows;
  for (const std::string& entry : Entries(row, "ROWS")) {
    const std::vector<std::string> cells = Split(entry, ':');
    std::optional<int> numbers[3];
    if (cells.size() == 3) {
      for (size_t cell = 0; cell < 3; ++cell) numbers[cell] = StrictNumber(Trim(cells[cell]));
    }
    // One bad row empties the whole list, since leaving out just that row would shift the numbers
    // of those after it.
    if (!numbers[0] || !numbers[1] || !numbers[2]) return {};
    rows.push_back({*numbers[0], *numbers[1], *numbers[2]});
  }
  if (rows.size() % kRowsPerPage != 0) return {};
  return rows;
}

// The page whose rows are being received, from 1: the next once both tracks of one are through.
int RankPage(const OfferProgress& progress, int rowCount) {
  // With 10 rows, gold at 5 and ruby at 4 is still page 1; ruby at 5 opens page 2. With both at 10
  // the sum gives 3, which the cap brings back to 2. No rows still count as one page.
  const int pages = std::max((rowCount + kRowsPerPage - 1) / kRowsPerPage, 1);
  return std::min(std::min(progress.goldRows, progress.rubyRows) / kRowsPerPage + 1, pages);
}

// The day of the trial counts as day 1: begun on day 40, day 42 is the third. Gives 0 before the
// trial has begun, and stays at the last day once the list has run out.
int WeeklyDay(const OfferProgress& progress, int today, int dayCount) {
  return progress.trialDay == 0 ? 0 : std::min(today - progress.trialDay + 1, dayCount);
}

std::vector<std::string_view> SeasonKinds(const OfferRow& row) {
  std::vector<std::string_view> kinds;
  for (const std::string_view kind : kSeasonKinds) {
    if (!row.settings.ValueOr(kind).empty()) kinds.push_back(kind);
  }
  return kinds;
}

// A helper for one call. It holds references to the call and to the offers it is built over, so
// both must outlive it, and what is changed through it is changed in those offers.
class Calendar {
 public:
  Calendar(Call& call, Offers& offers) : call(call), offers(offers), today(DayOf(call.now)) {}

  // The account's first day is 1, which ShowingOf relies on; firstDay must therefore be set, as
  // Offers::Of does.
  int AccountDay() const { return today - offers.firstDay + 1; }

  std::vector<Showing> Running() const {
    std::vector<Showing> running;
    for (const OfferRow& row : call.content.Own().offers) {
      if (auto showing = ShowingOf(row, AccountDay(), call.now)) running.push_back(*showing);
    }
    return running;
  }

  // The first running row of that name wins. An offer that is not showing today is not found,
  // whatever the client still displays.
  std::optional<Showing> Find(std::string_view event) const {
    for (const Showing& showing : Running()) {
      if (showing.row->event == event) return showing;
    }
    return std::nullopt;
  }

  // Started afresh for each showing.
  OfferProgress& ProgressOf(const Showing& showing) {
    // Progress is kept by event name, so rows that share a name share an entry. Adding an entry
    // may move the others: do not hold a returned reference across a call for another event.
    auto found = std::ranges::find(offers.progress, showing.row->event, &OfferProgress::event);
    if (found == offers.progress.end()) {
      offers.progress.push_back({.event = showing.row->event});
      found = offers.progress.end() - 1;
    }
    // A new time round wipes all that was bought or received in the last one. Within one showing
    // the entry is left as it is.
    if (found->showing != showing.number) *found = {.event = showing.row->event, .showing = showing.number};
    return *found;
  }

  std::string TabText(const OfferRow& row) const {
    return offers.language == "ja" && !row.textJapanese.empty() ? row.textJapanese : row.text;
  }

  Call& call;
  Offers& offers;
  int today;
};

// The values that the client reads of each kind of offer. An empty result means that the offer has ended.
std::optional<P_Event> BoxPayload(Calendar& calendar, const Showing& showing) {
  // The progress counts rounds bought while the client reads the round on sale, hence the 1 added.
  // With prices 20000 and 30000 and one bought, it reads index 2 and "GOLD:30000"; with both
  // bought, index 3 and "SOLDOUT".
  const OfferProgress& progress = calendar.ProgressOf(showing);
  return P_Event{
      {"GOLD_IDX", std::to_string(progress.goldRounds + 1)},
      {"GOLD_PRICE", RunPrice(Prices(*showing.row, "GOLD"), progress.goldRounds, "GOLD")},
      {"RUBY_IDX", std::to_string(progress.rubyRounds + 1)},
      {"RUBY_PRICE", RunPrice(Prices(*showing.row, "RUBY"), progress.rubyRounds, "RUBY")},
      {"LEFTSEC", std::to_string(showing.leftSec)},
  };
}

std::optional<P_Event> SelectBoxPayload(Calendar& calendar, const Showing& showing) {
  const OfferRow& row = *showing.row;
  const std::vector<std::string> rewards = Entries(row, "REWARD");
  // Each entry of REWARD is one purchase. The floor of 0 covers a list that has become shorter
  // than the purchases already made.
  const int left = std::max(static_cast<int>(rewards.size()) - calendar.ProgressOf(showing).purchases, 0);
  return P_Event{
      {"OBJECTID", row.settings.ValueOr("OBJECT")},
      {"PURCHASECOUNT", std::to_string(left)},
      {"REWARD", Join(rewards, "|")},
      {"PRICE", row.settings.ValueOr("PRICE")},
      {"LEFTSEC", std::to_string(showing.leftSec)},
      {"TEXT", calendar.TabText(row)},
      {"ORDER", std::to_string(row.order)},
  };
}

std::optional<P_Event> RankUpPayload(Calendar& calendar, const Showing& showing) {
  const OfferProgress& progress = calendar.ProgressOf(showing);
  const std::vector<RankRow> rows = RankRows(*showing.row);
  const int count = static_cast<int>(rows.size());
  // Both tracks through, or a row without valid rank rows, ends the offer. Report then withdraws
  // it if the client had been told of it.
  if (progress.goldRows >= count && progress.rubyRows >= count) return std::nullopt;
  std::vector<std::string> texts;
  for (int index = 0; index < count; ++index) {
    texts.push_back(
        fmt::format("{}=RANK:{};GOLD:{};RUBY:{}", index + 1, rows[index].rank, rows[index].gold, rows[index].ruby));
  }
  return P_Event{
      {"GOLD_RWDIDX", std::to_string(progress.goldRows)},
      {"RUBY_RWDIDX", std::to_string(progress.rubyRows)},
      {"REWARD_PAGE", std::to_string(RankPage(progress, count))},
      {"REWARD_DATA", Join(texts, "&")},
  };
}

std::optional<P_Event> WeeklyPayload(Calendar& calendar, const Showing& showing) {
  const OfferProgress& progress = calendar.ProgressOf(showing);
  const std::vector<std::string> days = Entries(*showing.row, "DAYS");
  std::vector<std::string> texts;
  for (size_t index = 0; index < days.size(); ++index) texts.push_back(fmt::format("{}={}", index + 1, days[index]));
  return P_Event{
      {"FREETRIAL", progress.trialDay == 0 ? "1" : "0"},
      {"DAYS", std::to_string(WeeklyDay(progress, calendar.today, static_cast<int>(days.size())))},
      {"RCVD", std::to_string(progress.receivedDays)},
      {"REWARDS", Join(texts, "&")},
  };
}

// Unlike the other payloads, building this one also pays: it adds to the purse, moves paidKinds on
// and puts a popup in the answer. The progress has to be saved afterwards, or the same packages
// would be paid again.
std::optional<P_Event> SeasonPayload(Calendar& calendar, const Showing& showing, Purse& purse, ToC_PACKETBASE& answer) {
  OfferProgress& progress = calendar.ProgressOf(showing);
  if (progress.isRewarded) return std::nullopt;
  const std::vector<std::string_view> kinds = SeasonKinds(*showing.row);
  // From the second day on, one kind's package a day, and those of the days that the player was away.
  const int due = std::min(showing.day - 1, static_cast<int>(kinds.size()));
  while (progress.paidKinds < due) {
    purse.AddReward(showing.row->settings.ValueOr(kinds[progress.paidKinds]));
    ++progress.paidKinds;
    progress.paidDay = calendar.today;
    if (!answer.C_PopupList) answer.C_PopupList.emplace();
    answer.C_PopupList->push_back({.text = "TEXT_SERVER_SEASON_PACKAGE_PAID", .button = "TEXT_COMMON_OK"});
  }

  P_Event payload;
  // The kinds still to be paid are listed; once none is left, STATUS tells that the costume can be
  // received, the same condition that ReceiveSeason checks.
  for (size_t index = progress.paidKinds; index < kinds.size(); ++index) {
    payload.Add(std::string(kinds[index]), "PACKAGE=" + showing.row->settings.ValueOr(kinds[index]));
  }
  if (progress.paidKinds >= std::ssize(kinds)) payload.Add("STATUS", "REWARD");
  payload.Add("REWARD", "COSTUME:" + showing.row->settings.ValueOr("COSTUME"));
  payload.Add("LEFTSEC", std::to_string(showing.leftSec));
  return payload;
}

// Each league's package opens for a limited time, counted from the first report that finds the
// player's league high enough. The payload is what starts that time, so it too changes the
// progress.
std::optional<P_Event> LeaguePayload(Calendar& calendar, const Showing& showing) {
  OfferProgress& progress = calendar.ProgressOf(showing);
  const int league = calendar.call.account.Load<Career>().term.league;
  P_Event payload;
  for (const std::string_view key : kLeagues) {
    const std::string package = showing.row->settings.ValueOr(fmt::format("{}_PRD", key));
    if (package.empty()) continue;
    const int step = Util::ParseInt(showing.row->settings.ValueOr(key));
    int64_t& opensAt = progress.opensAt[std::string(key)];
    // Set once per showing: a later fall in league does not lock the package again, nor does a
    // return to it restart the time. A league of 0 opens nothing, even where the step is 0.
    if (opensAt == 0 && league > 0 && league >= step) opensAt = calendar.call.now;
    const int64_t left = opensAt + Offers::kLeaguePackageSeconds - calendar.call.now;
    // LOCKED is tested first because left means nothing while opensAt is 0. At exactly the full
    // time left is 0, which is already EXPIRED.
    const std::string state = opensAt == 0 ? "LOCKED" : left >= 1 ? fmt::format("LEFTSEC:{}", left) : "EXPIRED";
    payload.Add(fmt::format("{}_PRD", key), "PACKAGE=" + package);
    payload.Add(std::string(key), state);
  }
  return payload;
}

// "PURCHASECOUNT=1|IMGURL=...|LEFTSEC=600|TEXT=...|ORDER=100"
std::string ImageText(Calendar& calendar, const Showing& showing) {
  const OfferRow& row = *showing.row;
  return fmt::format("PURCHASECOUNT={}|IMGURL={}|LEFTSEC={}|TEXT={}|ORDER={}", row.settings.ValueOr("PURCHASECOUNT"),
                     row.settings.ValueOr("IMGURL"), showing.leftSec, calendar.TabText(row), row.order);
}

bool IsBox(std::string_view event) { return event == "EVT_COSTUMEBOX" || event == "EVT_SPECIALBOX"; }
bool IsSeason(std::string_view event) { return event.starts_with("EVT_SEASON") && event.ends_with("PACKAGE"); }

// The box that a costume or special box offer opens.
std::string BoxCodeOf(std::string_view event) { return event == "EVT_COSTUMEBOX" ? "COSTUMEBOX" : "SPECIALBOX"; }

// The value is the price text that the client was shown, such as "GOLD:20000", and it picks the
// currency too. If the round has moved on since, the text no longer matches and the purchase is
// refused instead of being charged at another price.
void BuyBox(Calendar& calendar, const Showing& showing, Purse& purse, std::string_view value,
            std::vector<std::string>& results) {
  OfferProgress& progress = calendar.ProgressOf(showing);
  for (const std::string_view currency : {"GOLD", "RUBY"}) {
    int& rounds = currency == "GOLD" ? progress.goldRounds : progress.rubyRounds;
    const std::vector<int> prices = Prices(*showing.row, currency);
    // The count is checked first because RunPrice gives "SOLDOUT" past the last round; a client
    // sending that word would otherwise match and read beyond the prices.
    if (rounds >= std::ssize(prices) || value != RunPrice(prices, rounds, currency)) continue;
    // Payment comes before the round is counted and the box opened, so if it throws, neither
    // happens.
    purse.Spend(currency, prices[rounds]);
    ++rounds;
    std::ranges::move(OpenOfferBox(calendar.call, purse, BoxCodeOf(showing.row->event)), std::back_inserter(results));
    return;
  }
  Refuse("TEXT_SERVER_OFFER_PRICE_CHANGED");
}

void BuySelectBox(Calendar& calendar, const Showing& showing, Purse& purse, std::string_view value,
                  std::vector<std::string>& results) {
  OfferProgress& progress = calendar.ProgressOf(showing);
  const std::vector<std::string> rewards = Entries(*showing.row, "REWARD");
  // Checked before anything is spent, and it keeps the index into rewards below within range.
  if (progress.purchases >= std::ssize(rewards)) Refuse("TEXT_SERVER_OFFER_SOLD_OUT");
  const std::optional<TextPair> price = SplitPair(showing.row->settings.ValueOr("PRICE"), ':');
  if (!price || value != showing.row->settings.ValueOr("PRICE")) Refuse("TEXT_SERVER_OFFER_PRICE_CHANGED");
  purse.Spend(price->key, Util::ParseInt(price->value));
  // Purchases go through the list in order: the first buys the first entry, the second the next.
  const std::string reward = rewards[progress.purchases];
  ++progress.purchases;
  std::ranges::move(OpenSelectBox(calendar.call, purse, reward), std::back_inserter(results));
}

// "7,GOLD": the seventh row of the gold track, which must be the next, reached and on the current page.
void ReceiveRankUp(Calendar& calendar, const Showing& showing, Purse& purse, std::string_view value) {
  OfferProgress& progress = calendar.ProgressOf(showing);
  const std::vector<RankRow> rows = RankRows(*showing.row);
  const std::vector<std::string> parts = Split(value, ',');
  const std::optional<int> number = parts.size() == 2 ? StrictNumber(parts[0]) : std::nullopt;
  const bool isGold = number && parts[1] == "GOLD";
  // Without a number isGold is false and the test stops at the first half, so parts[1] is read
  // only when there are two parts.
  if (!number || (!isGold && parts[1] != "RUBY")) Refuse("TEXT_SERVER_OFFER_REFUSED");
  int& received = isGold ? progress.goldRows : progress.rubyRows;
  const int index = *number - 1;
  const int page = RankPage(progress, static_cast<int>(rows.size()));
  // For "7,GOLD" the index is 6: gold must stand at 6, and its page, 6 / 5 = 1 from zero, must be
  // page 2, which needs five rows received on both tracks. "0" gives -1, which no count equals.
  if (index != received || index >= std::ssize(rows) || index / kRowsPerPage != page - 1) {
    Refuse("TEXT_SERVER_OFFER_REFUSED");
  }
  if (purse.Level() < rows[index].rank) Refuse("TEXT_SERVER_OFFER_RANK_LOW");
  purse.Add(isGold ? "GOLD" : "RUBY", isGold ? rows[index].gold : rows[index].ruby);
  ++received;
}

// Takes two kinds of request: the word that begins the trial, once per showing, and the number of
// a day to receive.
void ReceiveWeekly(Calendar& calendar, const Showing& showing, Purse& purse, std::string_view value) {
  OfferProgress& progress = calendar.ProgressOf(showing);
  if (value == "TRY_WEEKLYREWARD") {
    if (progress.trialDay != 0) Refuse("TEXT_SERVER_OFFER_REFUSED");
    progress.trialDay = calendar.today;
    return;
  }
  const std::vector<std::string> days = Entries(*showing.row, "DAYS");
  const std::optional<int> day = StrictNumber(value);
  const int current = WeeklyDay(progress, calendar.today, static_cast<int>(days.size()));
  // Days are received one by one in order, and missed ones stay open. With the third day reached
  // and one received, "2" passes, then "3", while "4" is refused. As current never exceeds the
  // list, the index below is in range.
  if (!day || *day != progress.receivedDays + 1 || *day > current) Refuse("TEXT_SERVER_OFFER_REFUSED");
  purse.AddReward(days[*day - 1]);
  ++progress.receivedDays;
}

void ReceiveSeason(Calendar& calendar, const Showing& showing, Purse& purse, std::string_view value,
                   std::vector<std::string>& results) {
  OfferProgress& progress = calendar.ProgressOf(showing);
  if (value != "REWARD" || progress.isRewarded || progress.paidKinds < std::ssize(SeasonKinds(*showing.row))) {
    Refuse("TEXT_SERVER_OFFER_REFUSED");
  }
  // From here on SeasonPayload gives nothing, so the next Report withdraws the offer.
  progress.isRewarded = true;
  std::ranges::move(GiveCostume(calendar.call, purse, showing.row->settings.ValueOr("COSTUME")),
                    std::back_inserter(results));
}

}  // namespace

// An empty text means that no fault was found. Rank-up rows are the one thing checked; a row
// without any entries counts as faulty too.
std::string OfferFault(const OfferRow& row) {
  if (row.event == "EVT_RANKUPBONUS" && RankRows(row).empty()) {
    return "its rank-up rows are not whole pages of five rows of rank:gold:rubies";
  }
  return "";
}

// The first load fixes the day from which the account's calendar runs. It is not saved here, so
// until a save the next call would set it anew.
Offers Offers::Of(Call& call) {
  Offers offers = call.account.Load<Offers>();
  if (offers.firstDay == 0) offers.firstDay = DayOf(call.now);
  return offers;
}

// Call it after Act when both serve one command, so that the answer shows the new state. The purse
// is needed because a season offer may pay here.
void Offers::Report(Call& call, Purse& purse, ToC_PACKETBASE& answer) {
  Calendar calendar(call, *this);
  TextMap<std::optional<P_Event>>& events = answer.C_EventDatas ? *answer.C_EventDatas : answer.C_EventDatas.emplace();
  std::vector<std::string> running;
  P_Event images;
  for (const Showing& showing : calendar.Running()) {
    const std::string& event = showing.row->event;
    std::optional<P_Event> payload;
    if (event.starts_with(kImagePackage)) {
      images.Add(event, ImageText(calendar, showing));
      running.push_back(event);
      continue;
    }
    if (IsBox(event)) payload = BoxPayload(calendar, showing);
    if (event == "EVT_SELECTBOX") payload = SelectBoxPayload(calendar, showing);
    if (event == "EVT_RANKUPBONUS") payload = RankUpPayload(calendar, showing);
    if (event == "EVT_WEEKLYREWARD") payload = WeeklyPayload(calendar, showing);
    if (event == "EVT_CHAMPIONPACKAGE") payload = LeaguePayload(calendar, showing);
    if (IsSeason(event)) payload = SeasonPayload(calendar, showing, purse, answer);
    // An ended offer, or an event of no known kind, stays out of running, so the pass over told
    // below withdraws it if it had been sent.
    if (!payload) continue;
    events[event] = std::move(payload);
    running.push_back(event);
  }

  // told holds the names sent by the previous report. Those no longer running get an empty value,
  // which withdraws them; image offers have no entry of their own and are settled as a group.
  bool hadImages = false;
  for (const std::string& event : told) {
    if (std::ranges::count(running, event) > 0) continue;
    if (event.starts_with(kImagePackage)) {
      hadImages = true;
    } else {
      events[event] = std::nullopt;
    }
  }
  // The group's list replaces all of its offers at once; none at all withdraws them.
  if (!images.empty()) {
    events[kImagePackage] = std::move(images);
  } else if (hadImages) {
    events[kImagePackage] = std::nullopt;
  }
  // Replaced only after the comparison above, which needs the old names.
  told = std::move(running);
  // Saves more than the names: fresh showings, season payments and league opening times were all
  // set while the payloads were built.
  call.account.Save(*this);
}

void Offers::Act(Call& call, Purse& purse, const ToS_EVENT& request, std::vector<std::string>& results) {
  Calendar calendar(call, *this);
  const std::optional<Showing> showing = calendar.Find(request.eventId);
  if (!showing) Refuse("TEXT_SERVER_OFFER_ENDED");
  const std::string& event = showing->row->event;
  if (IsBox(event)) {
    BuyBox(calendar, *showing, purse, request.eventVal, results);
  } else if (event == "EVT_SELECTBOX") {
    BuySelectBox(calendar, *showing, purse, request.eventVal, results);
  } else if (event == "EVT_RANKUPBONUS") {
    ReceiveRankUp(calendar, *showing, purse, request.eventVal);
  } else if (event == "EVT_WEEKLYREWARD") {
    ReceiveWeekly(calendar, *showing, purse, request.eventVal);
  } else if (IsSeason(event)) {
    ReceiveSeason(calendar, *showing, purse, request.eventVal, results);
  } else {
    // Image and league packages are reported but have no action here, so a request for one ends in
    // this refusal.
    Refuse("TEXT_SERVER_OFFER_REFUSED");
  }
}

}  // namespace tambrel::server
