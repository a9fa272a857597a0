#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/guild_payloads.h"
#include "records/mission_payloads.h"
#include "server/command_table.h"
#include "server/game/guild_experience.h"
#include "server/game/guilds.h"
#include "server/game/purse.h"

namespace tambrel {
class TableRow;
}

namespace tambrel::server {

// A kind of guild mission that a scroll may bring: a run counter to fill together, its goal, and what each member
// receives once it is reached.
struct GuildMissionKindRow {
  static GuildMissionKindRow Read(TableRow& row);

  std::string kind;
  std::string counter;  // A key of the runs' counters.
  int64_t goal = 0;
  std::string icon;
  std::string reward;  // "GOLD:3000,GXP:120,GCOIN:60"
};

// One mission of a guild, under way until its deadline.
struct GuildMission {
  static constexpr int64_t kSeconds = 3 * kDay;

  std::string key;  // "GM_STAR:4": the kind's mission id, and a number of the guild's own.
  std::string counter;
  int64_t goal = 0;
  int64_t progress = 0;
  std::string icon;
  std::string reward;
  int64_t startedAt = 0;
  int64_t endsAt = 0;
  TextMap<int64_t> contributions;  // By member id.
  std::vector<std::string> receivedBy;
  bool isReachedTold = false;  // The room has heard that the goal was reached.
  JSON_FIELDS(key, counter, goal, progress, icon, reward, startedAt, endsAt, contributions, receivedBy, isReachedTold);

  std::string MissionId() const { return key.substr(0, key.find(':')); }
  bool IsReached() const { return progress >= goal; }
  bool IsOpen(int64_t now) const { return now < endsAt; }
  // One plus the number of members who gave more; none for a member who gave nothing.
  int RankOf(std::string_view member) const;
  // The three best contributors, ties included, receive every amount twice.
  bool PaysTwice(std::string_view member) const;
};

// A guild's missions under way, and the scrolls bought today.
struct GuildMissions {
  static constexpr std::string_view kDocumentName = "missions";

  // Those whose deadline has not passed, with the server's own members' contributions brought up to the clock. The
  // server's own guilds always have one under way.
  static GuildMissions Of(Call& call, const Guild& guild);
  // Saves, and tells the room of every goal newly reached.
  void Save(Call& call, const Guild& guild);

  int PurchasesToday(int64_t now) const { return purchaseDay == DayOf(now) ? purchases : 0; }
  GuildMission* Find(std::string_view key);
  // As the guild record sends them, with ";COMPLETE" after the reward of those the viewer has received.
  TextMap<P_Mission> Listed(int64_t now, std::string_view viewer) const;

  std::vector<GuildMission> missions;
  int purchaseDay = 0;
  int purchases = 0;
  int serial = 0;  // The number of the last mission bought.
  JSON_FIELDS(missions, purchaseDay, purchases, serial);
};

// Buys the day's next scroll, which brings a mission of a kind drawn at random: by a submaster or the master, with the
// count of today's purchases and the price of the scroll price table's row that follows them, paid in guild coin.
// Refuses the command otherwise. Saves the guild and its missions, and answers the new mission's key.
std::string PurchaseGuildScroll(Call& call, Guild& guild, std::string_view price, int purchaseCount);

// A finished run's counters, added to every mission under way and to the sender's contribution. The caller saves.
void AddRunCounters(Call& call, GuildMissions& missions, const TextMap<int64_t>& counters);

// Each member's contribution to the mission, those who have left among them.
TextMap<P_GuildMemberData> Contributions(Call& call, const Guild& guild, std::string_view missionKey);

// Pays the sender a reached mission's reward, once: the player's part to the purse, the guild's goods to the guild and
// the member, every amount twice for the three best contributors. Refuses the command otherwise. Saves the guild and
// its missions, and answers the guild's goods.
GuildGoods ReceiveGuildMission(Call& call, Purse& purse, Guild& guild, std::string_view missionKey);

}  // namespace tambrel::server
