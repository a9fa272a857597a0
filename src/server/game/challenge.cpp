/*
 * Works out which challenge runs for an account today, checks the team that enters it and pays the
 * missions that a run meets. The schedule is counted, not stored: from the account's first day and
 * first term, the playable rows of the calendar follow one another in a repeating cycle. Find does
 * this count and clears the met missions when the challenge changes, so Info, Open and Finish call
 * it before they use them. Open remembers the id of the challenge entered, and Finish pays only
 * while that id is still the current one.
 */
#include "server/game/challenge.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"
#include "server/game/calendar.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/practice.h"
#include "server/game/special_tickets.h"

namespace tambrel::server {
namespace {

// IsSound turns down any other kind, so these are the only ones that a mission can pay.
constexpr std::string_view kRewardKinds[] = {"GOLD", "RUBY", "CHALLENGEKEY", "CRYSTAL"};

// A slot of the team: the row names the object that it forces, or the kind of object that the player picks.
struct Slot {
  // The table's column for this slot; when empty, the slot is not checked.
  std::string ChallengeDetailData::* column;
  // The word in that column that leaves the choice to the player; any other text is the id of the
  // forced object.
  std::string_view freeChoice;
  // The first letter that the chosen object's id must have.
  char kind;
  std::string P_PlaySetting::* costume;
};
constexpr Slot kSlots[] = {{&ChallengeDetailData::charCode, "CHAR", 'C', &P_PlaySetting::character},
                           {&ChallengeDetailData::rideCode, "RIDE", 'R', &P_PlaySetting::ride},
                           {&ChallengeDetailData::petCode, "PET", 'P', &P_PlaySetting::pet},
                           {&ChallengeDetailData::capsuleCode, "CAPSULE", 'K', &P_PlaySetting::capsule}};

// Points into the content's tables instead of copying them, so it must not outlive them. The
// detail can be null until PlayableTerms has filtered the terms.
struct Term {
  const ChallengeTermRow* row;
  const ChallengeDetailData* detail;
  std::vector<const ChallengeMissionRow*> missions;
};

// Keeps the table's order, and a mission's position here is its bit in `met`; reordering the rows
// changes what saved bits mean.
std::vector<const ChallengeMissionRow*> MissionsOf(Call& call, std::string_view type) {
  std::vector<const ChallengeMissionRow*> missions;
  for (const ChallengeMissionRow& row : call.content.Own().challengeMissions) {
    if (row.type == type) missions.push_back(&row);
  }
  return missions;
}

// The calendar's challenges that can be played: each with a row of the shared table and exactly five missions whose
// goals rise. The others are left out, and said so.
std::vector<Term> PlayableTerms(Call& call) {
  std::vector<Term> terms;
  for (const ChallengeTermRow& row : call.content.Own().challengeCalendar) {
    Term term{&row, call.content.Shared().GetChallengeData(row.type), MissionsOf(call, row.type)};
    const bool isSound = std::ranges::all_of(term.missions, &ChallengeMissionRow::IsSound);
    // Looks for a neighbouring pair that does not rise: goals of 10, 20, 20 fail at the second
    // pair.
    const bool rises = std::ranges::adjacent_find(term.missions, [](const auto* earlier, const auto* later) {
                         return later->Goal() <= earlier->Goal();
                       }) == term.missions.end();
    // Later code uses the detail without a null check and relies on this one.
    if (!term.detail || term.missions.size() != kChallengeMissions || !isSound || !rises) {
      Log::Error("server: the challenge {} is left out: {} row, {} missions of {}{}{}", row.type,
                 term.detail ? "a" : "no", term.missions.size(), kChallengeMissions,
                 isSound ? "" : ", not all of them sound", rises ? "" : ", goals not rising");
      continue;
    }
    terms.push_back(std::move(term));
  }
  return terms;
}

// The inverse of DayOf: day 1 starts at 86400 - 32400 = 54000, and DayOf(54000) is 1 again.
int64_t StartOfDay(int day) { return int64_t{day} * kDay - kZoneOffset; }

[[noreturn]] void Refuse(std::string_view textKey) { throw Refusal(textKey, Refusal::Then::Continue); }

void CheckTeam(Call& call, const ChallengeDetailData& row, const P_PlaySetting& team) {
  const Collection collection = Collection::Of(call);
  // Challenge runs have no relay.
  for (const Slot& slot : kSlots) {
    const std::string& column = row.*slot.column;
    const std::string& costume = team.*slot.costume;
    // A free slot may stay empty, except the character's.
    if (column.empty() || (costume.empty() && column == slot.freeChoice && slot.kind != 'C')) continue;
    const std::string object = ObjectOf(costume);
    const bool isForced = column != slot.freeChoice;
    if (costume.empty() || !object.starts_with(slot.kind) || (isForced && object != column)) {
      Refuse("TEXT_SERVER_BAD_TEAM");
    }
    // A forced object is not lent: the player must have unlocked it as well.
    if (collection.holdings.ValueOr(object).level < 1 || !IsCostumeOf(call, object, costume)) {
      Refuse("TEXT_SERVER_CHALLENGE_LOCKED_MEMBER");
    }
  }
}

}  // namespace

ChallengeTermRow ChallengeTermRow::Read(TableRow& row) {
  ChallengeTermRow term{.type = row.Text("TYPE"), .days = row.StrictInt("DAYS")};
  // Find divides by the sum of the days and steps through the terms by them, so a length of zero
  // must not get in.
  if (term.days < 1) throw TableError(fmt::format("{}: it must last a day or more", term.type));
  return term;
}

// Goal and reward are not checked here; a bad one makes PlayableTerms leave out its challenge
// instead of failing the read.
ChallengeMissionRow ChallengeMissionRow::Read(TableRow& row) {
  return {.type = row.Text("TYPE"), .goalText = row.Text("GOAL"), .reward = row.Text("REWARD")};
}

// "GOLD:500,RUBY:5" is sound; a single reward, an amount of 0 or a negative goal is not. A goal of
// 0 is allowed.
bool ChallengeMissionRow::IsSound() const {
  const std::vector<std::string> rewards = Split(reward, ',');
  return ParseNumber<int64_t>(goalText).value_or(-1) >= 0 && rewards.size() == 2 &&
         std::ranges::all_of(rewards, [](const std::string& one) {
           const std::vector<std::string> pieces = Split(one, ':');
           return pieces.size() == 2 && std::ranges::count(kRewardKinds, pieces[0]) > 0 &&
                  ParseNumber<int>(pieces[1]).value_or(0) > 0;
         });
}

int64_t ChallengeMissionRow::Goal() const { return ParseNumber<int64_t>(goalText).value_or(0); }

struct Challenges::Current {
  Term term;
  // The type and the day it started, so the same challenge gets a new id when the cycle comes
  // round again.
  std::string id;
  int64_t endsAt = 0;
};

std::optional<Challenges::Current> Challenges::Find(Call& call) {
  const std::vector<Term> terms = PlayableTerms(call);
  if (terms.empty()) return std::nullopt;
  const int today = DayOf(call.now);
  // An unset first day, or one ahead of today, starts the schedule afresh with the first term.
  if (firstDay < 1 || firstDay > today) {
    firstDay = today;
    firstTerm = 0;
  }
  const int cycle =
      std::accumulate(terms.begin(), terms.end(), 0, [](int days, const Term& term) { return days + term.row->days; });
  // With terms of 3, 4 and 5 days, firstTerm 1 and 17 days gone, the cycle is 12 and `into` is 5.
  // The 4-day term uses up 4, leaving 1 in the 5-day term, which therefore began yesterday. The
  // loop ends because `into` is less than a whole cycle.
  int into = (today - firstDay) % cycle;
  // Keeps a saved index in range if the list of playable terms has become shorter.
  size_t index = static_cast<size_t>(std::max(firstTerm, 0)) % terms.size();
  while (into >= terms[index].row->days) {
    into -= terms[index].row->days;
    index = (index + 1) % terms.size();
  }
  const int startDay = today - into;
  Current current{terms[index], fmt::format("{}-{}", terms[index].row->type, startDay),
                  StartOfDay(startDay + terms[index].row->days)};
  // A new challenge starts with none of its missions met.
  if (id != current.id) {
    id = current.id;
    met = 0;
  }
  // The first day must be kept, or the schedule would begin anew each day.
  call.account.Save(*this);
  return current;
}

std::optional<P_ChallengeInfoData> Challenges::Info(Call& call) {
  const std::optional<Current> current = Find(call);
  if (!current) return std::nullopt;
  P_ChallengeInfoData info{.challengeId = current->id,
                           .challengeType = current->term.row->type,
                           .challengeState = "PROGRESS",
                           .mission = std::vector<P_StageMission>{},
                           .challengeLeftSec = std::max<int64_t>(current->endsAt - call.now, 1)};
  const std::vector<const ChallengeMissionRow*>& missions = current->term.missions;
  for (size_t index = 0; index < missions.size(); ++index) {
    // Bit 0 is the first mission: a `met` of 5 shows the first and third as complete.
    info.mission->push_back({.mission = fmt::format("{}:{}", current->term.detail->contents, missions[index]->Goal()),
                             .reward = missions[index]->reward,
                             .complete = (met >> index & 1) != 0});
  }
  return info;
}

void Challenges::Open(Call& call, Purse& purse, const ToS_PLAY_CHALLENGE& request) {
  if (purse.Level() < kChallengeLevel) Refuse("TEXT_SERVER_CHALLENGE_LEVEL");
  const std::optional<Current> current = Find(call);
  // The request names the challenge by its type, not by the dated id.
  if (!current || request.challengeId != current->term.row->type) Refuse("TEXT_SERVER_CHALLENGE_OVER");
  CheckTeam(call, *current->term.detail, request.playSetting.value_or(P_PlaySetting{}));
  // Comes after the checks above, so an entry that they refuse costs no ticket.
  SpecialTickets(call, purse).SpendOne();
  openId = current->id;
  call.account.Save(*this);
}

bool Challenges::Finish(Call& call, Purse& purse, const ToS_FINISH_CHALLENGE& request) {
  const std::optional<Current> current = Find(call);
  const bool isOpen =
      current && !openId.empty() && openId == current->id && request.challengeId == current->term.row->type;
  // Cleared whether or not the run counts, so one entry pays for one finish at most. A run that
  // ends after the next challenge has begun pays nothing.
  openId.clear();
  if (isOpen) {
    const std::string& counter = current->term.detail->contents;
    const int64_t value = OrEmpty(request.playData).ValueOr(counter);
    const std::vector<const ChallengeMissionRow*>& missions = current->term.missions;
    for (size_t index = 0; index < missions.size(); ++index) {
      const int bit = 1 << index;
      // Missions already met are skipped, so each pays once per challenge, though one run may meet
      // several.
      if ((met & bit) != 0 || !MeetsGoal(counter, value, missions[index]->Goal(), request.isClear)) continue;
      met |= bit;
      purse.AddReward(missions[index]->reward);
    }
  }
  // Saved even when nothing was open, so that the cleared id is kept.
  call.account.Save(*this);
  return isOpen;
}

// Leaves `met` alone: the next Find clears it on seeing a new id, unless this same challenge had
// already begun today. An unplayable type throws before anything is saved.
void Challenges::Start(Call& call, std::string_view type) {
  const std::vector<Term> terms = PlayableTerms(call);
  const auto term = std::ranges::find(terms, type, [](const Term& t) { return std::string_view(t.row->type); });
  if (term == terms.end()) throw std::invalid_argument(fmt::format("the calendar has no challenge {} to play", type));
  Challenges challenges = call.account.Load<Challenges>();
  challenges.firstDay = DayOf(call.now);
  // Counts among the playable terms, as Find does, not among the calendar's rows.
  challenges.firstTerm = static_cast<int>(term - terms.begin());
  call.account.Save(challenges);
}

}  // namespace tambrel::server
