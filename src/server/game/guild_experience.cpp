/*
 * Books what members earn for their guild. AddGuildGoods is the centre: runs, league terms and
 * card donations all reach the guild's totals through it, and it turns the week and tells a new
 * level in the guild's room. It changes only the guild record in hand, so AddRunToGuild and
 * AddTermToGuild save that record afterwards. The last functions build the guild record for
 * answers, with missions and fairies as the sender sees them.
 */
#include "server/game/guild_experience.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "records/tables/parsing.h"
#include "server/game/game_content.h"
#include "server/game/guild_fairies.h"
#include "server/game/guild_missions.h"
#include "server/game/profile.h"

namespace tambrel::server {
namespace {

// A week's values count from the week in which they were earned.
void TurnWeek(Guild& guild, GuildMember& member, int week) {
  // Guild and member carry separate week numbers, because a member's first gain of a week often
  // comes after the guild's own week has turned.
  if (guild.week != week) {
    guild.week = week;
    guild.weekGxp = 0;
  }
  if (member.week != week) {
    member.week = week;
    member.weekGxp = 0;
    member.weekGcoin = 0;
    member.weekCards = 0;
  }
}

// Last week's places, told in every ranked guild's room once, by the first gain of the new week.
void TellLastWeek(Call& call, int week) {
  const std::vector<Guild> guilds = call.guilds.All();
  // A guild already stamped with the new week shows that the places have been told. The stamp
  // comes from TurnWeek, so this has to run before the first gain of the week is stored.
  if (std::ranges::any_of(guilds, [week](const Guild& guild) { return guild.week == week; })) return;
  // A guild that last earned before last week counts as 0: in week 40, a record still at week 38
  // is left out.
  const auto lastWeekGxp = [week](const Guild& guild) { return guild.week == week - 1 ? guild.weekGxp : 0; };
  for (const Guild& guild : guilds) {
    const int64_t gxp = lastWeekGxp(guild);
    if (gxp <= 0) continue;
    const auto isAhead = [&](const Guild& other) { return lastWeekGxp(other) > gxp; };
    // Equal guilds share a place: 500, 300, 300 and 100 give places 1, 2, 2 and 4.
    const int place = 1 + static_cast<int>(std::ranges::count_if(guilds, isAhead));
    call.guilds.Post(
        {.guild = guild.id, .kind = "GuildNotification", .arguments = {std::to_string(place), guild.name}});
  }
}

}  // namespace

std::vector<std::string> GuildGoods::Listed() const {
  return {fmt::format("GXP:{}", gxp), fmt::format("GCOIN:{}", gcoin)};
}

int GuildLevelOf(Call& call, int64_t gxp) {
  const GuildLevelData* level = call.content.Shared().GetGuildLevelDataByGXP(gxp);
  return level ? level->level : 0;
}

// Returns before anything changes when the player is no member or the goods hold nothing, so an
// empty reward doesn't turn the week either.
void AddGuildGoods(Call& call, Guild& guild, int64_t player, GuildGoods goods) {
  GuildMember* member = guild.Member(player);
  if (!member || (goods.gxp <= 0 && goods.gcoin <= 0)) return;
  const int week = WeekOf(call.now);
  if (guild.week != week) TellLastWeek(call, week);
  TurnWeek(guild, *member, week);

  // Read before the addition, since the level is derived from the total experience. A gain that
  // passes several levels posts one message, with the last level reached.
  const int levelBefore = GuildLevelOf(call, guild.gxp);
  guild.gxp += goods.gxp;
  guild.gcoin += goods.gcoin;
  guild.weekGxp += goods.gxp;
  member->gxp += goods.gxp;
  member->gcoin += goods.gcoin;
  member->weekGxp += goods.gxp;
  member->weekGcoin += goods.gcoin;

  const int level = GuildLevelOf(call, guild.gxp);
  if (level > levelBefore) {
    call.guilds.Post({.guild = guild.id, .kind = "GuildRankUp", .arguments = {std::to_string(level)}});
  }
}

// With factor 2, "GOLD:500,GXP:40,GCOIN:20" gives the guild 80 gxp and 20 * 2 = 40 gcoin, and
// leaves "GOLD:1000" as the player's own.
SplitReward SplitGuildGoods(std::string_view reward, int factor) {
  SplitReward split;
  std::vector<std::string> own;
  for (const auto& [kind, value] : Util::StringToDictionary(reward)) {
    const int64_t amount = Util::ParseLong(value) * factor;
    if (kind == "GXP") {
      split.guild.gxp += amount;
    } else if (kind == "GCOIN") {
      split.guild.gcoin += amount;
    } else {
      own.push_back(fmt::format("{}:{}", kind, amount));
    }
  }
  split.own = Join(own, ",");
  return split;
}

void AddRunToGuild(Call& call, const TextMap<int64_t>& counters) {
  std::optional<Guild> guild = GuildOf(call, call.account);
  if (!guild) return;
  GuildMissions missions = GuildMissions::Of(call, *guild);
  AddRunCounters(call, missions, counters);
  // Missions are saved apart from the guild record, which is saved last, once the goods are in it.
  missions.Save(call, *guild);
  AddGuildGoods(call, *guild, call.account.Id(), kRunGoods);
  call.guilds.Save(*guild);
}

void AddTermToGuild(Call& call, int league, int place) {
  std::optional<Guild> guild = GuildOf(call, call.account);
  if (!guild) return;
  const StaticData& tables = call.content.Shared();
  AddGuildGoods(call, *guild, call.account.Id(),
                {.gxp = tables.GetChampionshipLeagueReward(league, "GXP", place),
                 .gcoin = tables.GetChampionshipLeagueReward(league, "GCOIN", place)});
  call.guilds.Save(*guild);
}

void TellPromotion(Call& call, int league) {
  const std::optional<Guild> guild = GuildOf(call, call.account);
  if (!guild) return;
  call.guilds.Post({.guild = guild->id,
                    .kind = "GuildPromotion",
                    .arguments = {call.account.Load<Profile>().nickname, std::to_string(league)},
                    .player = call.account.Id()});
}

P_GuildInfoData GuildProgressInfo(Call& call, const Guild& guild) {
  P_GuildInfoData info = GuildInfoOf(call, guild);
  // Skipped when GuildInfoOf has already filled in the missions, so that they aren't worked out
  // twice.
  if (!info.guildMissionDatas) AddGuildProgress(call, guild, info);
  return info;
}

void AddGuildProgress(Call& call, const Guild& guild, P_GuildInfoData& info) {
  info.guildMissionDatas = GuildMissions::Of(call, guild).Listed(call.now, std::to_string(call.account.Id()));
  info.guildFairyData = GuildFairies::Of(call, guild).Listed();
}

}  // namespace tambrel::server
