#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/mode_payloads.h"
#include "records/run_records.h"
#include "server/command_table.h"

namespace tambrel::server {

// One battle of the day: the day is cut into kSlotsPerDay slots, four hours long but for the last two hours of the
// day, which take turns through the battle table's rows.
// The last minutes of each slot prepare the next battle, so that players see it coming and gather for its start.
struct BattleSlot {
  static constexpr int kSlotsPerDay = 6;
  static constexpr int64_t kPreparingSeconds = 5 * 60;

  std::string id;
  std::string type;
  int64_t start = 0;  // Unix seconds.
  int64_t end = 0;

  // The one that may be raced now; none while the next is being prepared, or while the table has no rows.
  static std::optional<BattleSlot> Running(Call& call);
  // The one running or being prepared, as the players are told of it.
  static std::optional<BattleSlot> Announced(Call& call);
  // Every slot of the announced battle's day.
  static std::vector<BattleSlot> OfTheDay(Call& call);

  // Prepared until its start, then in progress until the next one's preparation; the deadline always lies ahead.
  P_GuildBattleInfoData Info(int64_t now) const;
  P_BattleInfo Listed() const;
};

// What a battle pays by place, as the battle result shows it.
struct BattleReward {
  int exp = 0;
  int gold = 0;
};
inline constexpr BattleReward kBattleRewards[] = {{30, 1000}, {25, 800}, {20, 650}, {15, 500}};

// The battle run that a ticket has opened, and the room that it was opened for.
struct GuildBattleRun {
  static constexpr std::string_view kDocumentName = "guildBattleRun";
  // Battles are raced against others, who are only found from this level.
  static constexpr int kLowestLevel = 5;

  // Refuses a lookup for a battle below the lowest level, with none running or with no ticket to play it.
  static BattleSlot CheckLookup(Call& call);
  // Spends a ticket, unless the run for this room is open already.
  ToC_PLAY_GUILD_GAME Open(Call& call, const ToS_PLAY_GUILD_GAME& request);
  // Pays the place once, for the room's race that the game server saw the player set off in; refuses a place that
  // the race did not have. A finish of a run that is not open, or whose room never raced, pays nothing.
  ToC_FINISH_GUILD_GAME Finish(Call& call, const ToS_FINISH_GUILD_GAME& request);

  std::string battleId;
  std::string room;
  bool isOpen = false;
  std::string paidRace;  // The last race paid for, so that no race pays twice.
  JSON_FIELDS(battleId, room, isOpen, paidRace);
};

}  // namespace tambrel::server
