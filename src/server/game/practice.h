#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/mode_payloads.h"
#include "records/run_records.h"
#include "records/tables/table_row.h"
#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// One mission of a practice stage, from the server's table: the stage's counter is to reach the goal, or for the
// counters of which less is better to stay at or under it.
struct PracticeMissionRow {
  static PracticeMissionRow Read(TableRow& row);
  // A goal of a whole number, 0 or more, and a reward of "GOLD:n" or "RUBY:n". A stage with a mission that is not is
  // left out, and said so, so that the others can still be played.
  bool IsSound() const;

  std::string stage;
  std::string goalText;
  std::string reward;
  int64_t Goal() const;
};

// Every mission of a practice stage has this many; of a challenge, kChallengeMissions.
inline constexpr size_t kPracticeMissions = 3;

// Whether a run's counter meets a mission's goal. Less is better for HIT, LANDING and PLAYTIME, which count only in a
// run that reached its finish.
bool MeetsGoal(std::string_view counter, int64_t value, int64_t goal, bool isClear);

// Whether `costume` may fill a slot that a stage gives to `object`: its basic costume, or one that the player holds.
bool IsCostumeOf(Call& call, std::string_view object, std::string_view costume);

// The player's practice: the missions met on each stage, and the run under way.
struct Practice {
  static constexpr std::string_view kDocumentName = "practice";

  // The three lists "OBJECT", "CHARRIDE" and "PATTERN", whole: every stage that the table and the server's missions
  // both know, in the table's order.
  TextMap<P_PracticeStages> Lists(Call& call) const;
  // Refuses an unknown stage, or a team other than the stage's own objects. The earlier run, if one is open, is
  // given up.
  void Open(Call& call, const ToS_PLAY_PRACTICE& request);
  // Pays the missions first met by the open run of this stage, and closes it; any other finish pays nothing. Answers
  // whether the run was that open one.
  bool Finish(Call& call, Purse& purse, const ToS_FINISH_PRACTICE& request);

  // One bit for each mission met, by stage.
  TextMap<int> met;
  std::string openStage;
  JSON_FIELDS(met, openStage);
};

// The list that a stage belongs to, by the first letters of its id: empty for none.
std::string_view PracticeListOf(std::string_view stageId);

}  // namespace tambrel::server
