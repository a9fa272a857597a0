#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/mode_payloads.h"
#include "records/run_records.h"
#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// The least level at which bosses are fought.
inline constexpr int kBossLevel = 15;
// A boss's HP for each of its levels.
inline constexpr int64_t kBossHpPerLevel = 1000;

// The boss of a server day: Monday A to Saturday F, and on Sunday one of the six drawn by the day's seed.
std::string BossOfDay(int day);
// The highest level of a boss: 5 for E, 7 for the others.
int BossTopLevel(std::string_view id);
// The bonus bosses whose runs pay the rubies and crystals that they picked up: D and F.
bool PaysGems(std::string_view id);

// The boss of the day, the player's progress against it, and the run under way. Each boss rises a level for its
// next offer each time it is beaten; a fighting boss closes when beaten, a bonus boss after its first paid run, and
// both come back with the next day's offer, at full HP.
struct BossStages {
  static constexpr std::string_view kDocumentName = "bossStages";

  // Today's offer, as every answer that carries it tells it.
  P_BossStage Record(Call& call);
  // Refuses the run, with nothing spent, below kBossLevel, for another boss than today's open one, with no ticket,
  // or with a team that the player does not own. Else spends a ticket and opens the run, keeping the boss, its level
  // and the HP that it had; an earlier run still open is given up.
  void Open(Call& call, Purse& purse, const ToS_PLAY_BOSSSTAGE& request);
  // Pays the open run of that boss, and closes it: its gold up to the daily limit, its damage, for a boss that it
  // beat the box of the boss's level, whose results it answers, and for D and F the rubies and crystals that it
  // picked up, up to what their stages hold. Any other finish pays nothing.
  std::vector<std::string> Finish(Call& call, Purse& purse, const ToS_FINISH_BOSSSTAGE& request);
  // Whether the run under way is one of this boss stage.
  bool IsRunOf(std::string_view stageId) const { return !runId.empty() && runId == stageId; }

  // The level that each boss is offered at next, by id; 1 when it has never been beaten.
  TextMap<int> levels;
  TextMap<int64_t> clears;
  // Today's offer: its day, boss, level, the HP taken from it, and whether it is over.
  int day = 0;
  std::string id;
  int level = 0;
  int64_t damage = 0;
  bool isClosed = false;
  // The run under way: its boss, day, level and the HP taken when it began.
  std::string runId;
  int runDay = 0;
  int runLevel = 0;
  int64_t runDamage = 0;
  JSON_FIELDS(levels, clears, day, id, level, damage, isClosed, runId, runDay, runLevel, runDamage);

 private:
  void CatchUp(Call& call);
};

}  // namespace tambrel::server
