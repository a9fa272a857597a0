#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/mode_payloads.h"
#include "records/run_records.h"
#include "records/tables/table_row.h"
#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// One challenge of the calendar, which runs them in its order, each for so many server days, and then again.
struct ChallengeTermRow {
  // Throws TableError for days below 1, which would leave the calendar standing still.
  static ChallengeTermRow Read(TableRow& row);

  std::string type;  // The key of its row in the shared challenge table.
  int days = 0;
};

// One of a challenge's missions, which pays two rewards the first time that it is met.
struct ChallengeMissionRow {
  static ChallengeMissionRow Read(TableRow& row);
  // A goal of a whole number, 0 or more, and a reward of two of "GOLD:n", "RUBY:n", "CHALLENGEKEY:n" and
  // "CRYSTAL:n". A challenge with a mission that is not is left out of the calendar, and said so.
  bool IsSound() const;
  int64_t Goal() const;

  std::string type;
  std::string goalText;
  std::string reward;
};

inline constexpr size_t kChallengeMissions = 5;

// The least level at which challenges are played.
inline constexpr int kChallengeLevel = 25;

// The challenge of the day and the player's part in it. Each account follows the calendar from the day of its first
// look, from its first challenge.
struct Challenges {
  static constexpr std::string_view kDocumentName = "challenges";

  // The current challenge, its missions and the seconds left of it (1 or more). None when the calendar has no
  // challenge that can be played.
  std::optional<P_ChallengeInfoData> Info(Call& call);
  // Refuses the run, with nothing spent, below kChallengeLevel, for another challenge than the current one, with no
  // ticket, or with a member that the player does not own or a forced slot that holds another object. Else spends a
  // ticket and opens the run; an earlier one still open is given up.
  void Open(Call& call, Purse& purse, const ToS_PLAY_CHALLENGE& request);
  // Pays the missions first met by the open run of the current challenge, and closes it; any other finish pays
  // nothing. Answers whether the run was that open one.
  bool Finish(Call& call, Purse& purse, const ToS_FINISH_CHALLENGE& request);

  // Makes `type` the current challenge from today, as a new account's first.
  static void Start(Call& call, std::string_view type);

  // The day from which the account follows the calendar, and the challenge that it began with there.
  int firstDay = 0;
  int firstTerm = 0;
  // Of the challenge with this id, the missions met, one bit each.
  std::string id;
  int met = 0;
  // The challenge whose run is under way.
  std::string openId;
  JSON_FIELDS(firstDay, firstTerm, id, met, openId);

 private:
  struct Current;
  std::optional<Current> Find(Call& call);
};

}  // namespace tambrel::server
