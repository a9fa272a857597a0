#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/social_payloads.h"
#include "server/command_table.h"
#include "server/game/calendar.h"
#include "server/game/purse.h"

namespace tambrel::server {

// The player's part in one term of the championship.
struct Term {
  // Short enough that a player who comes back finds a result, and long against the client's warning in the last half
  // hour.
  static constexpr int64_t kSeconds = 3 * kHour;

  int number = 0;
  int64_t endsAt = 0;
  int league = 0;  // 0 until the player has been placed.
  int64_t score = 0;
  std::string team;  // That of the best run.
  JSON_FIELDS(number, endsAt, league, score, team);
};

// What the client is told, once, when the player's league has been decided.
struct Verdict {
  std::string tierResult;
  Term finished;
};

// The records that profiles show, under their keys of the extension values.
struct PlayRecordValues {
  int64_t seasonBest = 0;
  int bestStage = 0;
  int playCount = 0;
  int64_t bestCombo = 0;
  int64_t bestRescues = 0;
};
TextMap<std::string> PlayRecords(const PlayRecordValues& values);

// What a run pays in experience: it goes by the league that its score reaches, so the cut lines alone set the scale of
// scores.
int RunExperience(Call& call, int64_t score);

// The most that a run from this stage could score in so many seconds, far above any run played: the score that the
// stage starts it with, and for every second a bound on the points of each unit of distance, at the speed of the
// fastest stage ahead.
int64_t MostRunScore(Call& call, int startStage, int64_t seconds);

// The player's way through the leagues. Each account has terms of its own, against computer rivals.
struct Career {
  static constexpr std::string_view kDocumentName = "career";

  void RecordRun(int64_t score, const std::string& team);
  // The bests that profiles show, from a run's counters.
  void KeepRecords(const TextMap<int64_t>& counters);
  // Places a newcomer who has run, or ends a term whose time is up: pays it and starts the next. Afterwards the term's
  // end lies ahead.
  std::optional<Verdict> Advance(Call& call, Purse& purse);

  // The player as rankings show them.
  P_LeagueData Entry(Call& call, const Purse& purse, const Term& of) const;
  // Everybody in the league, the player included. Nobody before a newcomer's first run.
  TextMap<P_LeagueData> Standings(Call& call, const Purse& purse, const Term& of) const;

  Term term;
  int64_t seasonBest = 0;
  std::string seasonTeam;  // That of the season's best run.
  int playCount = 0;
  int64_t boxFillsSince = 0;
  // A run has begun and has not been paid: from that stage, at that moment.
  bool isRunOpen = false;
  int runStage = 1;
  int64_t runOpenedAt = 0;
  int bestStage = 0;
  int64_t bestCombo = 0;
  int64_t bestRescues = 0;
  JSON_FIELDS(term, seasonBest, seasonTeam, playCount, boxFillsSince, isRunOpen, runStage, runOpenedAt, bestStage,
              bestCombo, bestRescues);
};

}  // namespace tambrel::server
