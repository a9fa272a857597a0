/*
 * Counts runs towards missions, lists the missions for the client and pays each one once. The
 * operations on a player's missions start from PlayerMissions::Of, which brings the stored record
 * up to the present, and those that change it save it again. Progress is kept apart from `done`,
 * the keys already received. A scroll takes several calls: OfferScroll names a pet,
 * CountChampionshipRun grants the scroll if the run brought that pet back, later runs advance it
 * and a receive call pays it. Rewards are checked when MissionRow::Read loads the table, and the
 * paying code relies on that.
 */
#include "server/game/missions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "records/mission_payloads.h"
#include "records/tables/table_row.h"
#include "records/tables/text_pairs.h"
#include "server/game/box_draw.h"
#include "server/game/calendar.h"
#include "server/game/career.h"
#include "server/game/game_content.h"
#include "server/game/profile.h"
#include "server/game/seed.h"

namespace tambrel::server {
namespace {

using Kind = MissionRow::Kind;

// Mixed into the seeds of both scroll draws, the offer and the grant.
constexpr uint32_t kScrollSeed = 0x5C70;
// A run now and then brings a scroll: after the first, one in three.
constexpr int kOfferOneIn = 3;
// The offered pet is one of the first ones rescued.
constexpr int kLastOfferedPet = 2;
// Golden and special are drawn separately: one scroll in five is golden, one in eight special, and
// so one in forty both.
constexpr int kGoldenOneIn = 5;
constexpr int kSpecialOneIn = 8;
// Received scrolls are remembered for so many scrolls after them, so that none is paid twice.
constexpr int kScrollsRemembered = 50;
// Scrolls wait until the first lessons are over.
constexpr std::string_view kLastLesson = "TUTO_CHAMP3";

// Two counters that are not read from a run's own numbers: PLAY adds one for each championship
// run, and LEAGUE is set from the career in PlayerMissions::Of.
constexpr std::string_view kPlayCounter = "PLAY";
constexpr std::string_view kLeagueCounter = "LEAGUE";
constexpr std::string_view kCompleteMark = ";COMPLETE";

// What a reward entry may pay besides cards, costumes and event coins.
constexpr std::string_view kCurrencies[] = {"GOLD", "RUBY", "EXP", "CRYSTAL", "SPECIALTICKET", "BESTBOXTICKET"};

// Never returns, so CheckClaim may use a row or an iterator right after the check that refuses a
// missing one.
[[noreturn]] void Refuse(std::string_view textKey) { throw Refusal(textKey, Refusal::Then::Continue); }

bool IsCurrency(std::string_view type) { return std::ranges::count(kCurrencies, type) > 0; }

// "CARD:C002*3": the object and the count.
std::optional<TextPair> CardsOf(const TextPair& entry) {
  if (entry.key != "CARD") return std::nullopt;
  std::optional<TextPair> cards = SplitPair(entry.value, '*');
  // A count that is no number gives an empty result, so callers may parse it again without
  // checking.
  if (!cards || !ParseNumber<int>(cards->value)) return std::nullopt;
  return cards;
}

// Decides at loading what Pay can handle later: "EVTCOIN_1:5" passes, while "GOLD:0", an unknown
// currency or an entry without ':' does not.
bool IsPayable(const std::string& entry) {
  const std::optional<TextPair> pair = SplitPair(entry, ':');
  if (!pair) return false;
  if (pair->key == "COSTUME") return Contains(pair->value, "_C");
  if (pair->key == "CARD") return CardsOf(*pair).has_value();
  const std::optional<int> amount = ParseNumber<int>(pair->value);
  return amount && *amount > 0 && (IsCurrency(pair->key) || pair->key.starts_with("EVTCOIN_"));
}

// A golden scroll pays every amount twice.
std::string Scaled(const std::string& reward, int times) {
  if (times == 1) return reward;
  // Twice "GOLD:100,CARD:C002*3" is "GOLD:200,CARD:C002*6". A costume has no amount to multiply
  // and stays single.
  std::vector<std::string> entries;
  for (const std::string& entry : Split(reward, ',')) {
    const TextPair pair = SplitPair(entry, ':').value();
    if (const std::optional<TextPair> cards = CardsOf(pair)) {
      entries.push_back(fmt::format("CARD:{}*{}", cards->key, *ParseNumber<int>(cards->value) * times));
    } else if (const std::optional<int> amount = ParseNumber<int>(pair.value)) {
      entries.push_back(fmt::format("{}:{}", pair.key, *amount * times));
    } else {
      entries.push_back(entry);
    }
  }
  return Join(entries, ",");
}

// "3@C001_C2*1=1#NEW": results are numbered in the order of the answer.
std::string Numbered(const std::string& result, size_t number) {
  // Only what stands before '@' is replaced: as second result, "3@C001" becomes "2@C001". A text
  // without '@' stays as it is.
  const size_t at = result.find('@');
  return at == std::string::npos ? result : fmt::format("{}{}", number, result.substr(at));
}

// Appends to `results` and numbers from its present size, so the numbers run on when several
// missions are paid into one list.
void Pay(Call& call, Collection& collection, Purse& purse, const std::string& reward,
         std::vector<std::string>& results) {
  for (const std::string& entry : Split(reward, ',')) {
    const TextPair pair = SplitPair(entry, ':').value();
    // Stays empty for currencies and event coins, which therefore take no number and no place in
    // the results.
    std::string result;
    if (const std::optional<TextPair> cards = CardsOf(pair)) {
      result = GiveOne(call, collection, purse, cards->key, *ParseNumber<int>(cards->value));
    } else if (pair.key == "COSTUME") {
      result = GiveOne(call, collection, purse, pair.value, 1);
    } else if (pair.key.starts_with("EVTCOIN_")) {
      AddEventCoins(call, pair.key, ParseNumber<int>(pair.value).value_or(0));
    } else {
      purse.Add(pair.key, ParseNumber<int>(pair.value).value_or(0));
    }
    if (!result.empty()) results.push_back(Numbered(result, results.size() + 1));
  }
}

const std::vector<MissionRow>& Rows(Call& call) { return call.content.Missions(); }

// Null when the table has no such mission, which can happen to a stored key after the table
// changes. The pointer leads into the content's own list.
const MissionRow* RowOf(Call& call, std::string_view id) {
  const std::vector<MissionRow>& rows = Rows(call);
  const auto row = std::ranges::find(rows, id, &MissionRow::id);
  return row == rows.end() ? nullptr : &*row;
}

// "D1:19000" gives "D1", and a key without ':' is its own id. This is why the table may not have
// ':' in an id.
std::string IdOf(std::string_view key) { return std::string(key.substr(0, key.find(':'))); }
// With the day in the key, a mission received yesterday is open again today, and yesterday's key
// no longer fits.
std::string DailyKey(const MissionRow& row, int day) { return fmt::format("{}:{}", row.id, day); }
// With the start in the key, a later showing of the same event begins with fresh progress and
// nothing received.
std::string EventKey(const MissionRow& row, const MissionEventTerm& term) {
  return fmt::format("{}:{}", row.id, term.startsAt);
}

int LeagueOf(Call& call) { return call.account.Load<Career>().term.league; }

// A finished run's counters, and whether it counts as a championship run played.
struct FinishedRun {
  // Only refers to the caller's map, so a FinishedRun must not outlive the call it is made for.
  const TextMap<int64_t>& counters;
  bool isChampionship = false;
};

// What one run adds, no more than the whole goal whatever a client claims.
int64_t RunShare(const MissionRow& row, const FinishedRun& run) {
  if (row.counter == kPlayCounter) return run.isChampionship ? 1 : 0;
  // With a goal of 10, a claim of 500 adds 10 and one of -3 adds 0, so a run never lowers
  // progress.
  return std::clamp<int64_t>(run.counters.ValueOr(row.counter), 0, row.goal);
}

void Advance(int64_t& progress, const MissionRow& row, const FinishedRun& run) {
  // Stops at the goal: 8 of 10 and a share of 5 make 10.
  progress = std::min(progress + RunShare(row, run), row.goal);
}

// Every mission under way takes its share of the run: today's, the achievements not yet received, the scrolls before
// their end and the events' under way.
void Count(Call& call, PlayerMissions& missions, const FinishedRun& run) {
  // Expects missions fresh from PlayerMissions::Of. Otherwise the run would be added to
  // yesterday's daily progress or to events that are over.
  for (const MissionRow& row : Rows(call)) {
    // Runs do not add to the league reached; PlayerMissions::Of sets it.
    if (row.counter == kLeagueCounter) continue;
    if (row.kind == Kind::Daily) Advance(missions.daily[row.id], row, run);
    if (row.kind == Kind::Achievement && !missions.IsDone(row.id)) Advance(missions.achievements[row.id], row, run);
  }
  for (ScrollMission& scroll : missions.scrolls) {
    const MissionRow* row = RowOf(call, scroll.MissionId());
    if (row && call.now < scroll.endsAt) Advance(scroll.progress, *row, run);
  }
  for (auto& [key, progress] : missions.events) {
    if (const MissionRow* row = RowOf(call, IdOf(key))) Advance(progress, *row, run);
  }
}

std::string RewardText(const std::string& reward, bool isDone) {
  // "GOLD:100" becomes "GOLD:100;COMPLETE" once received.
  return isDone ? reward + std::string(kCompleteMark) : reward;
}

P_Mission Listed(const MissionRow& row, std::string_view type, int64_t progress, int64_t leftSec, bool isDone) {
  return {.missionType = std::string(type),
          .reward = RewardText(row.reward, isDone),
          .contents = row.contents,
          .leftSec = leftSec,
          .prog = progress,
          .goal = row.goal,
          .icon = row.icon,
          .action = row.action};
}

bool HasFinishedLessons(Call& call) {
  const std::vector<std::string>& steps = call.account.Load<Profile>().completedTutorials;
  return std::ranges::count(steps, kLastLesson) > 0;
}

void GrantScroll(Call& call, PlayerMissions& missions, ToC_PACKETBASE& answer) {
  // Raised before it is used, so each scroll has its own draw and its own key, such as "S1:7" for
  // the seventh. The caller must save the missions, or the next scroll would repeat both. The
  // limit on scrolls held is checked in OfferScroll, and one offer grants one scroll at most.
  ++missions.scrollSerial;
  RandomSource random(SeedOf(call.account.Id(), missions.scrollSerial, kScrollSeed));
  const bool isSpecial = random.Range(0, kSpecialOneIn) == 0;
  std::vector<MissionRow> choices;
  for (const MissionRow& row : Rows(call)) {
    if (row.kind == (isSpecial ? Kind::Special : Kind::Scroll)) choices.push_back(row);
  }
  // PickOne needs something to pick from, so a table without missions of the drawn kind is an
  // error.
  if (choices.empty()) throw TableError("the mission table has no scroll missions");
  const MissionRow& row = PickOne(choices, random);
  ScrollMission scroll{.key = fmt::format("{}:{}", row.id, missions.scrollSerial),
                       .isGolden = random.Range(0, kGoldenOneIn) == 0,
                       .endsAt = call.now + ScrollMission::kSeconds};
  if (!answer.C_UpdateDataList) answer.C_UpdateDataList.emplace();
  // Tells the client which scroll is new. It has to come before the move below, which takes the
  // key away.
  answer.C_UpdateDataList->push_back("MISSION;" + scroll.key);
  missions.scrolls.push_back(std::move(scroll));
}

// Which missions may be received now, by key, with their rewards.
struct Claim {
  std::string key;
  std::string reward;
};

// Applies the conditions of CheckClaim without refusing, so a change to one belongs in the other
// too. Event missions are not gathered for any tab; they are received singly. Keys and rewards are
// copies, which stay good while MarkDone shortens the list of scrolls.
std::vector<Claim> Claimable(Call& call, const PlayerMissions& missions, MissionTab tab) {
  std::vector<Claim> claims;
  for (const MissionRow& row : Rows(call)) {
    if (tab == MissionTab::Achievement && row.kind == Kind::Achievement && !missions.IsDone(row.id) &&
        missions.achievements.ValueOr(row.id) >= row.goal) {
      claims.push_back({row.id, row.reward});
    }
    if (tab == MissionTab::Daily && row.kind == Kind::Daily) {
      const std::string key = DailyKey(row, missions.day);
      if (!missions.IsDone(key) && missions.daily.ValueOr(row.id) >= row.goal) claims.push_back({key, row.reward});
    }
  }
  if (tab != MissionTab::Scroll) return claims;
  for (const ScrollMission& scroll : missions.scrolls) {
    const MissionRow* row = RowOf(call, scroll.MissionId());
    if (row && call.now < scroll.endsAt && scroll.progress >= row->goal && !missions.IsDone(scroll.key)) {
      claims.push_back({scroll.key, Scaled(row->reward, scroll.isGolden ? 2 : 1)});
    }
  }
  return claims;
}

// The reward of a mission that may be received now; refuses any other.
std::string CheckClaim(Call& call, const PlayerMissions& missions, std::string_view key, bool isAchievement) {
  const MissionRow* row = RowOf(call, IdOf(key));
  // An achievement asked for as a mission, or the other way round, counts as unknown.
  if (!row || (row->kind == Kind::Achievement) != isAchievement) Refuse("TEXT_SERVER_MISSION_UNKNOWN");
  // Comes before the search among the scrolls: a received scroll has left that list and would
  // otherwise be refused as unknown.
  if (missions.IsDone(key)) Refuse("TEXT_SERVER_MISSION_RECEIVED");

  switch (row->kind) {
    case Kind::Achievement:
      // Only the bare id will do. "A1:5" also leads to row A1 but is not the key in `done`, so
      // without this check a received achievement could be paid again.
      if (key != row->id) Refuse("TEXT_SERVER_MISSION_UNKNOWN");
      if (missions.achievements.ValueOr(row->id) < row->goal) Refuse("TEXT_SERVER_MISSION_NOT_REACHED");
      return row->reward;
    case Kind::Daily:
      // On day 19001, "D1:x" is unknown, while "D1:19000" was a real key once and has expired.
      if (!ParseNumber<int>(ValueAfter(key, ':'))) Refuse("TEXT_SERVER_MISSION_UNKNOWN");
      if (key != DailyKey(*row, missions.day)) Refuse("TEXT_SERVER_MISSION_EXPIRED");
      if (missions.daily.ValueOr(row->id) < row->goal) Refuse("TEXT_SERVER_MISSION_NOT_REACHED");
      return row->reward;
    case Kind::Scroll:
    case Kind::Special: {
      // Compares the whole key with its serial, so two scrolls of the same mission are told apart.
      const auto scroll = std::ranges::find(missions.scrolls, key, &ScrollMission::key);
      if (scroll == missions.scrolls.end()) Refuse("TEXT_SERVER_MISSION_UNKNOWN");
      // A scroll stays listed for a while after its end, but can no longer be received.
      if (call.now >= scroll->endsAt) Refuse("TEXT_SERVER_MISSION_EXPIRED");
      if (scroll->progress < row->goal) Refuse("TEXT_SERVER_MISSION_NOT_REACHED");
      return Scaled(row->reward, scroll->isGolden ? 2 : 1);
    }
    case Kind::Event:
      // PlayerMissions::Of keeps only the keys of events under way, so a missing one means that
      // its event is not running.
      if (!missions.events.Find(key)) Refuse("TEXT_SERVER_MISSION_EXPIRED");
      if (missions.events.ValueOr(key) < row->goal) Refuse("TEXT_SERVER_MISSION_NOT_REACHED");
      return row->reward;
  }
  Refuse("TEXT_SERVER_MISSION_UNKNOWN");
}

// The key must not be a view into missions.scrolls, since erasing moves the scrolls about while
// their keys are still being compared.
void MarkDone(PlayerMissions& missions, std::string_view key) {
  missions.done.emplace_back(key);
  // A received scroll leaves the list.
  std::erase_if(missions.scrolls, [&](const ScrollMission& scroll) { return scroll.key == key; });
}

}  // namespace

MissionRow MissionRow::Read(TableRow& row) {
  MissionRow mission{.id = row.Text("ID")};
  const std::string& kind = row.Text("KIND");
  mission.counter = row.Text("COUNTER");
  mission.goal = row.StrictInt("GOAL");
  mission.reward = row.Text("REWARD");
  mission.icon = row.Text("ICON");
  mission.contents = row.Text("CONTENTS");
  mission.action = row.Text("ACTION");

  if (kind == "DAILY") {
    mission.kind = Kind::Daily;
  } else if (kind == "SCROLL") {
    mission.kind = Kind::Scroll;
  } else if (kind == "SPECIAL") {
    mission.kind = Kind::Special;
  } else if (kind == "ACHIEVEMENT") {
    mission.kind = Kind::Achievement;
  } else if (kind.starts_with("EVENT:") && kind.size() > 6) {
    mission.kind = Kind::Event;
    // Skips the six characters of "EVENT:", so "EVENT:E1" belongs to event "E1". The bare word
    // "EVENT:" ends as an unknown kind.
    mission.eventType = kind.substr(6);
  } else {
    throw TableError("mission " + mission.id + ": an unknown kind " + kind);
  }
  // The ':' separates the id from the day, serial or start in a key. A goal of 0 would count as
  // reached before the first run.
  if (mission.id.empty() || Contains(mission.id, ":") || mission.counter.empty() || mission.goal < 1) {
    throw TableError("mission " + mission.id +
                     ": a mission needs an id without ':', a counter and a goal of 1 or more");
  }
  // Scaled and Pay take these entries apart with value() and would throw in the middle of a
  // command if a malformed one got through here.
  if (!std::ranges::all_of(Split(mission.reward, ','), IsPayable)) {
    throw TableError("mission " + mission.id + ": a reward that cannot be paid: " + mission.reward);
  }
  return mission;
}

bool PlayerMissions::IsDone(std::string_view key) const { return std::ranges::count(done, key) > 0; }

// Ended scrolls that are still shown do not count, so they do not keep new ones from being
// offered.
int PlayerMissions::ScrollsHeld(int64_t now) const {
  return static_cast<int>(
      std::ranges::count_if(scrolls, [&](const ScrollMission& scroll) { return now < scroll.endsAt; }));
}

// Brings the record up to call.now but does not save it. The order matters: the day and the events
// have to be settled first, because the clearing of `done` compares keys with both.
PlayerMissions PlayerMissions::Of(Call& call) {
  PlayerMissions missions = call.account.Load<PlayerMissions>();
  if (const int today = DayOf(call.now); missions.day != today) {
    missions.day = today;
    missions.daily = {};
  }
  std::erase_if(missions.scrolls,
                [&](const ScrollMission& scroll) { return call.now >= scroll.endsAt + ScrollMission::kShownAfterEnd; });

  // Only the missions of the events under way stay, each event's from its own start.
  TextMap<int64_t> events;
  for (const MissionEventTerm& term : MissionEventsUnderWay(call)) {
    for (const MissionRow& row : Rows(call)) {
      if (row.kind != Kind::Event || row.eventType != term.missionType) continue;
      const std::string key = EventKey(row, term);
      // Carries over the progress of a known key. A key seen for the first time starts afresh, and
      // those not added here are dropped with the old map.
      events.Add(key, missions.events.ValueOr(key));
    }
  }
  missions.events = std::move(events);

  // The keys received that can still be asked for: today's, the recent scrolls', the events' under way, and every
  // achievement.
  std::erase_if(missions.done, [&](const std::string& key) {
    const MissionRow* row = RowOf(call, IdOf(key));
    // A mission that has left the table takes its received key with it.
    if (!row) return true;
    switch (row->kind) {
      case Kind::Daily: return ValueAfter(key, ':') != std::to_string(missions.day);
      case Kind::Scroll:
      case Kind::Special:
        // With 60 scrolls granted, serials 11 to 60 are remembered and 10 or lower are dropped. A
        // key without a number counts as 0.
        return ParseNumber<int>(ValueAfter(key, ':')).value_or(0) <= missions.scrollSerial - kScrollsRemembered;
      case Kind::Event: return !missions.events.Find(key);
      case Kind::Achievement: return false;
    }
    return false;
  });

  // The league reached counts even between runs.
  for (const MissionRow& row : Rows(call)) {
    if (row.kind != Kind::Achievement || row.counter != kLeagueCounter) continue;
    int64_t& progress = missions.achievements[row.id];
    // The larger value wins, so falling back does not undo progress: with a goal of 5, a player
    // who reached league 4 and is now in 2 keeps 4. With a goal of 3, it stays at 3.
    progress = std::clamp<int64_t>(std::max<int64_t>(progress, LeagueOf(call)), 0, row.goal);
  }
  return missions;
}

void ReportMissions(Call& call, ToC_PACKETBASE& answer) {
  const PlayerMissions missions = PlayerMissions::Of(call);
  // Saved even though this only reports, since PlayerMissions::Of may have turned the day or
  // dropped what is over.
  call.account.Save(missions);

  // The maps are created before anything is added, so the answer carries them even when they stay
  // empty.
  TextMap<P_Mission>& listed = answer.C_MissionDatas.emplace();
  TextMap<P_Achievement>& achievements = answer.C_AchievementDatas.emplace();
  for (const MissionRow& row : Rows(call)) {
    if (row.kind == Kind::Daily) {
      const std::string key = DailyKey(row, missions.day);
      listed.Add(
          key, Listed(row, "DAILY", missions.daily.ValueOr(row.id), SecondsLeftOfDay(call.now), missions.IsDone(key)));
    }
    if (row.kind == Kind::Achievement) {
      achievements.Add(row.id, {.reward = RewardText(row.reward, missions.IsDone(row.id)),
                                .prog = missions.achievements.ValueOr(row.id),
                                .goal = row.goal,
                                .icon = row.icon,
                                .action = row.action});
    }
  }
  for (const ScrollMission& scroll : missions.scrolls) {
    const MissionRow* row = RowOf(call, scroll.MissionId());
    if (!row) continue;
    // Never marked complete, because MarkDone removes a received scroll. The time left falls to 0
    // and below while an ended scroll is still shown.
    P_Mission mission = Listed(*row, "SCROLL", scroll.progress, scroll.endsAt - call.now, false);
    // Replaces the plain reward set by Listed, so that a golden scroll shows the doubled amounts
    // that will be paid.
    mission.reward = Scaled(row->reward, scroll.isGolden ? 2 : 1);
    mission.IsGolden = scroll.isGolden;
    listed.Add(scroll.key, std::move(mission));
  }

  TextMap<P_Mission>& events = answer.C_EventMissionDatas.emplace();
  for (const MissionEventTerm& term : MissionEventsUnderWay(call)) {
    for (const MissionRow& row : Rows(call)) {
      if (row.kind != Kind::Event || row.eventType != term.missionType) continue;
      const std::string key = EventKey(row, term);
      // The time left is never sent as less than 1 second.
      events.Add(key, Listed(row, "EVENT:" + term.missionType, missions.events.ValueOr(key),
                             std::max<int64_t>(term.endsAt - call.now, 1), missions.IsDone(key)));
    }
  }
}

WireMap<std::string> OfferScroll(Call& call) {
  PlayerMissions missions = PlayerMissions::Of(call);
  // Withdraws the last offer first, so a pet that was not caught cannot be brought back from a
  // later run.
  missions.offeredPet = 0;
  RandomSource random(SeedOf(call.account.Id(), call.account.Load<Career>().playCount, call.now, kScrollSeed));
  // All must hold: lessons finished, room for another scroll, and luck. While `offers` is 0 the
  // last test passes without a draw, so the first offer is certain.
  const bool isOffered = HasFinishedLessons(call) && missions.ScrollsHeld(call.now) < PlayerMissions::kMostScrolls &&
                         (missions.offers == 0 || random.Range(0, kOfferOneIn) == 0);
  if (isOffered) {
    ++missions.offers;
    missions.offeredPet = random.Range(1, kLastOfferedPet + 1);
  }
  // Saved without an offer too, as the earlier pet has been withdrawn.
  call.account.Save(missions);
  // Sent empty without one, so that the client forgets an earlier run's pet.
  if (!isOffered) return TextMap<std::string>{};
  return TextMap<std::string>{{"SCROLL", std::to_string(missions.offeredPet)}};
}

void CountChampionshipRun(Call& call, const TextMap<int64_t>& counters, ToC_PACKETBASE& answer) {
  PlayerMissions missions = PlayerMissions::Of(call);
  // Counted before the scroll is granted, so the run that brings a scroll does not already advance
  // it.
  Count(call, missions, {.counters = counters, .isChampionship = true});
  // The scroll comes with the offered pet alone, and once.
  const int offered = std::exchange(missions.offeredPet, 0);
  // Without the first test, a run reporting 0 would match the 0 that stands for no offer. The pet
  // is used up even when the run did not catch it.
  if (offered > 0 && counters.ValueOr("SCROLL") == offered) GrantScroll(call, missions, answer);
  call.account.Save(missions);
}

void CountRun(Call& call, const TextMap<int64_t>& counters) {
  PlayerMissions missions = PlayerMissions::Of(call);
  // The run is not marked as a championship, so PLAY missions stay where they are, and a pet on
  // offer is left alone.
  Count(call, missions, {.counters = counters});
  call.account.Save(missions);
}

std::vector<std::string> ReceiveMission(Call& call, Collection& collection, Purse& purse, std::string_view key,
                                        bool isAchievement) {
  PlayerMissions missions = PlayerMissions::Of(call);
  // Has to come before MarkDone, which puts the key among those received and takes a scroll off
  // the list that this check searches.
  const std::string reward = CheckClaim(call, missions, key, isAchievement);
  MarkDone(missions, key);
  call.account.Save(missions);
  std::vector<std::string> results;
  Pay(call, collection, purse, reward, results);
  return results;
}

std::vector<std::string> ReceiveAllMissions(Call& call, Collection& collection, Purse& purse, MissionTab tab) {
  PlayerMissions missions = PlayerMissions::Of(call);
  std::vector<Claim> claims = Claimable(call, missions, tab);
  // Rewards with a costume are left for ReceiveMission. If nothing else is waiting, the refusal
  // below comes although a costume could be received.
  std::erase_if(claims, [](const Claim& claim) { return Contains(claim.reward, "COSTUME"); });
  if (claims.empty()) Refuse("TEXT_SERVER_MISSION_NONE_TO_RECEIVE");
  std::vector<std::string> results;
  for (const Claim& claim : claims) {
    MarkDone(missions, claim.key);
    Pay(call, collection, purse, claim.reward, results);
  }
  // One save covers all claims; nothing of the marks is stored before the last has been paid.
  call.account.Save(missions);
  return results;
}

bool AreEventMissionsReceived(Call& call, const MissionEventTerm& term) {
  const PlayerMissions missions = PlayerMissions::Of(call);
  // Keeps an event without missions from counting as finished.
  bool hasAny = false;
  for (const MissionRow& row : Rows(call)) {
    if (row.kind != Kind::Event || row.eventType != term.missionType) continue;
    hasAny = true;
    // PlayerMissions::Of forgets an event's received keys once it is no longer under way, so the
    // answer is yes only while the term runs.
    if (!missions.IsDone(EventKey(row, term))) return false;
  }
  return hasAny;
}

}  // namespace tambrel::server
