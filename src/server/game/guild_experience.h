#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/command_table.h"
#include "server/game/guilds.h"

namespace tambrel::server {

// Experience and coin that a member earns for the guild: both count for the guild and for the member, in all and in
// the week.
struct GuildGoods {
  int64_t gxp = 0;
  int64_t gcoin = 0;

  // As the answers' `result` lists them: "GXP:n", "GCOIN:n".
  std::vector<std::string> Listed() const;
};

// What a member's finished run brings the guild.
inline constexpr GuildGoods kRunGoods{.gxp = 20, .gcoin = 10};
// What each donated card brings the guild; the donor also gains kDonationExpPerCard of their own experience.
inline constexpr GuildGoods kDonationGoodsPerCard{.gxp = 10, .gcoin = 5};
inline constexpr int kDonationExpPerCard = 10;

// The guild's level by its experience, as the guild level table has it: 1 for a new guild, 0 without a table.
int GuildLevelOf(Call& call, int64_t gxp);

// Adds the goods to the guild and to the member, starting the week afresh where it has turned. A level reached is told
// in the guild's room. The caller saves the guild.
void AddGuildGoods(Call& call, Guild& guild, int64_t player, GuildGoods goods);

// Splits "GOLD:500,GXP:40,GCOIN:20" into what goes to the guild and the rest, which goes to the player.
struct SplitReward {
  GuildGoods guild;
  std::string own;
};
SplitReward SplitGuildGoods(std::string_view reward, int factor = 1);

// What a finished run brings the sender's guild, if they have one: the run's goods and its counters towards the
// guild's missions. Saves the guild.
void AddRunToGuild(Call& call, const TextMap<int64_t>& counters);
// The guild's share of a term's reward: GXP and GCOIN of the league's reward at that place. Saves the guild.
void AddTermToGuild(Call& call, int league, int place);

// The whole record that answers carry: the guild's own, with its missions as the sender sees them and its fairies.
P_GuildInfoData GuildProgressInfo(Call& call, const Guild& guild);
// Adds the missions and the fairies to a record made by `GuildInfoOf`.
void AddGuildProgress(Call& call, const Guild& guild, P_GuildInfoData& info);

}  // namespace tambrel::server
