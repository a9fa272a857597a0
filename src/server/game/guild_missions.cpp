/*
 * Runs the missions that a guild's members fill together: draws them, counts contributions and
 * pays out the reward. GuildMissions::Of loads a guild's document, drops what has expired and
 * works out what the server's own members have brought by now. The other functions work on that
 * copy in memory, and no change lasts until GuildMissions::Save writes it. A mission's progress
 * and its contributions by member rise together by the same amount, because ranks and double pay
 * are read from the contributions. Refusals come before the first change, so a refused command
 * leaves the guild as it was.
 */
#include "server/game/guild_missions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "records/tables/table_row.h"
#include "server/game/game_content.h"
#include "server/game/players.h"
#include "server/game/profile.h"
#include "server/game/seed.h"

namespace tambrel::server {
namespace {

// Goes into the seeds of both the kind draw and the members' shares, so a new value would change
// the draws for missions already under way.
constexpr uint32_t kMissionSeed = 0x6A15;
// A server's own member brings, over a mission's three days, 3 to 9 per cent of its goal.
constexpr int kLeastClockShare = 3;
constexpr int kMostClockShare = 10;

// The decimal form is the key of contributions and the entry in receivedBy; BringUpToClock writes
// its ids the same way.
std::string OwnId(const Call& call) { return std::to_string(call.account.Id()); }

// Copies the row's values into the mission, so a mission under way keeps its goal and reward when
// the table changes.
GuildMission MissionOf(const GuildMissionKindRow& kind, std::string key, int64_t startedAt) {
  return {.key = std::move(key),
          .counter = kind.counter,
          .goal = kind.goal,
          .icon = kind.icon,
          .reward = kind.reward,
          .startedAt = startedAt,
          .endsAt = startedAt + GuildMission::kSeconds};
}

const GuildMissionKindRow& DrawKind(Call& call, uint32_t seed) {
  const std::vector<GuildMissionKindRow>& kinds = call.content.GuildMissionKinds();
  // An empty table leaves nothing to pick from, so it is reported as a table error and not as a
  // refusal to the player.
  if (kinds.empty()) throw TableError("the guild mission table has no rows");
  RandomSource random(seed);
  return PickOne(kinds, random);
}

// The server's own guilds run one mission in every three days of the clock, so one is always under way.
void KeepServersMission(Call& call, const Guild& guild, GuildMissions& missions) {
  // Rounding down gives a period shared by the whole clock: the mission starts at period *
  // kSeconds, at or before now, and ends after now.
  const int64_t period = call.now / GuildMission::kSeconds;
  // Seeded by guild and period, so each call within the three days draws the same kind and builds
  // the same key. That is how Find recognises the mission as already there.
  const GuildMissionKindRow& kind = DrawKind(call, SeedOf(guild.id, period, kMissionSeed));
  // The P keeps these keys apart from those of bought missions, which have a bare serial after the
  // colon.
  std::string key = fmt::format("GM_{}:P{}", kind.kind, period);
  if (missions.Find(key)) return;
  missions.missions.push_back(MissionOf(kind, std::move(key), period * GuildMission::kSeconds));
}

// What one of the server's own members has brought by now: a steady share of the goal for each of its hours.
int64_t ClockShare(const GuildMission& mission, int64_t member, int64_t now) {
  // The same member and mission give the same percentage at each call, so the share grows with
  // time alone and does not jump about.
  RandomSource random(SeedOf(member, mission.startedAt, kMissionSeed));
  const int perCent = random.Range(kLeastClockShare, kMostClockShare);
  // Clamped, so the share is 0 before the start and stops growing at the deadline.
  const int64_t elapsed = std::clamp<int64_t>(now, mission.startedAt, mission.endsAt) - mission.startedAt;
  // Whole-number steps, rounded down: a goal of 1000 at 5 per cent is 50 in full, and 25 halfway
  // through. A goal of 10 at 5 per cent comes to 0.
  return mission.goal * perCent / 100 * elapsed / GuildMission::kSeconds;
}

void BringUpToClock(Call& call, const Guild& guild, GuildMissions& missions) {
  for (const GuildMember& member : guild.members) {
    const std::optional<Account> account = call.accounts.Find(member.id);
    // Players' own contributions come from their runs, so only the server's members are moved by
    // the clock.
    if (!account || !IsServerPlayer(*account)) continue;
    for (GuildMission& mission : missions.missions) {
      const int64_t share = ClockShare(mission, member.id, call.now);
      const std::string id = std::to_string(member.id);
      const int64_t given = mission.contributions.ValueOr(id);
      // The share is a total and not an increment, so a second call at the same moment adds
      // nothing, and a contribution never goes down.
      if (share <= given) continue;
      mission.contributions[id] = share;
      mission.progress += share - given;
    }
  }
}

// Stands in for MemberRecord when the contributor is no longer in the guild. The grade is QUIT in
// either case; name, picture and level are filled in only while the account is found.
P_GuildMemberData FormerMember(Call& call, const std::string& id) {
  P_GuildMemberData record{.grade = "QUIT"};
  const std::optional<Account> account = FindPlayer(call, id);
  if (!account) return record;
  const Profile profile = account->Load<Profile>();
  record.nickname = profile.nickname;
  record.picture = profile.picture;
  record.rank = LevelOf(call, *account);
  return record;
}

}  // namespace

GuildMissionKindRow GuildMissionKindRow::Read(TableRow& row) {
  GuildMissionKindRow kind{.kind = row.Text("KIND"), .counter = row.Text("COUNTER"), .goal = row.StrictInt("GOAL")};
  kind.icon = row.Text("ICON");
  kind.reward = row.Text("REWARD");
  // A goal below 1 would make a mission count as reached before anyone had played.
  if (kind.kind.empty() || kind.counter.empty() || kind.goal < 1) {
    throw TableError("guild mission " + kind.kind + ": a kind needs a counter and a goal of 1 or more");
  }
  return kind;
}

// Only strictly larger contributions count as ahead, so equal ones share a rank: 50, 50, 30 rank
// 1, 1, 3.
int GuildMission::RankOf(std::string_view member) const {
  const int64_t given = contributions.ValueOr(member);
  if (given < 1) return 0;
  const auto isAhead = [given](const auto& entry) { return entry.second > given; };
  return 1 + static_cast<int>(std::ranges::count_if(contributions, isAhead));
}

// More than three members can qualify: contributions of 50, 50, 30, 30, 10 rank 1, 1, 3, 3, 5, and
// the first four are paid twice. Rank 0, for nothing given, is shut out by the lower bound.
bool GuildMission::PaysTwice(std::string_view member) const {
  const int rank = RankOf(member);
  return rank >= 1 && rank <= 3;
}

GuildMissions GuildMissions::Of(Call& call, const Guild& guild) {
  GuildMissions missions = call.guilds.LoadPart<GuildMissions>(guild.id);
  // Goes first, so that a reward not received by the deadline lapses with its mission. The clock
  // step comes last, so that a mission just added gets its shares too.
  std::erase_if(missions.missions, [&](const GuildMission& mission) { return !mission.IsOpen(call.now); });
  if (guild.serverNumber > 0) KeepServersMission(call, guild, missions);
  BringUpToClock(call, guild, missions);
  return missions;
}

void GuildMissions::Save(Call& call, const Guild& guild) {
  for (GuildMission& mission : missions) {
    // The exchange runs only for a reached mission; it marks it as told and yields the former
    // mark, so the notice goes out once. The marks must be set before SavePart writes them.
    if (!mission.IsReached() || std::exchange(mission.isReachedTold, true)) continue;
    call.guilds.Post({.guild = guild.id, .kind = "GuildScrollSuccess", .arguments = {mission.MissionId()}});
  }
  call.guilds.SavePart(guild.id, *this);
}

// Points into the vector, so the pointer must not be used after a mission is added or erased.
GuildMission* GuildMissions::Find(std::string_view key) {
  const auto found = std::ranges::find(missions, key, &GuildMission::key);
  return found == missions.end() ? nullptr : &*found;
}

// A mission at or past its deadline is still listed with 1 second left, never 0 or less.
TextMap<P_Mission> GuildMissions::Listed(int64_t now, std::string_view viewer) const {
  TextMap<P_Mission> listed;
  for (const GuildMission& mission : missions) {
    const bool isReceived = std::ranges::count(mission.receivedBy, viewer) > 0;
    listed.Add(mission.key, {.missionType = "GUILD",
                             .reward = isReceived ? mission.reward + ";COMPLETE" : mission.reward,
                             .leftSec = std::max<int64_t>(mission.endsAt - now, 1),
                             .prog = mission.progress,
                             .goal = mission.goal,
                             .icon = mission.icon});
  }
  return listed;
}

std::string PurchaseGuildScroll(Call& call, Guild& guild, std::string_view price, int purchaseCount) {
  RequireGrade(guild, call.account.Id(), GuildGrade::SUBMASTER);
  GuildMissions missions = GuildMissions::Of(call, guild);
  const int bought = missions.PurchasesToday(call.now);
  // The client names the count it saw. If another member bought a scroll meanwhile, the counts
  // differ and this purchase is refused instead of charging the next price.
  if (purchaseCount != bought) throw Refusal("TEXT_SERVER_GUILD_SCROLL_STALE", Refusal::Then::Continue);
  const PriceData* cost = call.content.Shared().GetGuildMissionPriceData(bought);
  if (!cost) throw Refusal("TEXT_SERVER_GUILD_SCROLL_SOLD_OUT", Refusal::Then::Continue);
  if (price != cost->priceData || cost->priceType != "GCOIN") {
    throw Refusal("TEXT_SERVER_GUILD_SCROLL_STALE", Refusal::Then::Continue);
  }
  if (guild.gcoin < cost->priceValue) throw Refusal("TEXT_SERVER_GUILD_COIN_SHORT", Refusal::Then::Continue);

  guild.gcoin -= cost->priceValue;
  // The day and the count are set together, because PurchasesToday reads the count as 0 on another
  // day.
  missions.purchaseDay = DayOf(call.now);
  missions.purchases = bought + 1;
  // The serial is not reset with the day, so keys stay distinct: after serial 3 the next mission
  // is numbered 4.
  ++missions.serial;
  const GuildMissionKindRow& kind = DrawKind(call, SeedOf(guild.id, missions.serial, call.now, kMissionSeed));
  std::string key = fmt::format("GM_{}:{}", kind.kind, missions.serial);
  missions.missions.push_back(MissionOf(kind, key, call.now));

  const std::string buyer = call.account.Load<Profile>().nickname;
  call.guilds.Post({.guild = guild.id,
                    .kind = "GuildScrollPurchase",
                    .arguments = {buyer, std::to_string(cost->priceValue)},
                    .player = call.account.Id()});
  missions.Save(call, guild);
  call.guilds.Save(guild);
  return key;
}

void AddRunCounters(Call& call, GuildMissions& missions, const TextMap<int64_t>& counters) {
  const std::string member = OwnId(call);
  for (GuildMission& mission : missions.missions) {
    // One run brings no more than the whole goal, whatever a client claims.
    const int64_t counted = std::clamp<int64_t>(counters.ValueOr(mission.counter), 0, mission.goal);
    // Missions may have passed their deadline since they were loaded. An absent or negative
    // counter ends up as 0 and leaves no entry behind.
    if (counted == 0 || !mission.IsOpen(call.now)) continue;
    mission.progress += counted;
    mission.contributions[member] += counted;
  }
}

TextMap<P_GuildMemberData> Contributions(Call& call, const Guild& guild, std::string_view missionKey) {
  GuildMissions missions = GuildMissions::Of(call, guild);
  const GuildMission* mission = missions.Find(missionKey);
  if (!mission) throw Refusal("TEXT_SERVER_GUILD_MISSION_UNKNOWN", Refusal::Then::Continue);
  TextMap<P_GuildMemberData> listed;
  for (const auto& [id, given] : mission->contributions) {
    // An id that is not a number, or is no longer on the member list, is shown as a former member.
    const std::optional<int64_t> number = ParseNumber<int64_t>(id);
    const GuildMember* member = number ? guild.Member(*number) : nullptr;
    P_GuildMemberData record = member ? MemberRecord(call, guild, *member) : FormerMember(call, id);
    // The total is 64 bits wide and the record's field is an int, so larger totals are cut to the
    // int's maximum.
    record.contribution = static_cast<int>(std::min<int64_t>(given, INT32_MAX));
    listed.Add(id, std::move(record));
  }
  return listed;
}

GuildGoods ReceiveGuildMission(Call& call, Purse& purse, Guild& guild, std::string_view missionKey) {
  GuildMissions missions = GuildMissions::Of(call, guild);
  GuildMission* mission = missions.Find(missionKey);
  if (!mission) throw Refusal("TEXT_SERVER_GUILD_MISSION_UNKNOWN", Refusal::Then::Continue);
  const std::string member = OwnId(call);
  if (std::ranges::count(mission->receivedBy, member) > 0) {
    throw Refusal("TEXT_SERVER_GUILD_MISSION_RECEIVED", Refusal::Then::Continue);
  }
  if (!mission->IsReached()) throw Refusal("TEXT_SERVER_GUILD_MISSION_NOT_REACHED", Refusal::Then::Continue);

  // The rank is judged at the moment of receipt, so what others contribute later does not alter an
  // amount already paid.
  const SplitReward reward = SplitGuildGoods(mission->reward, mission->PaysTwice(member) ? 2 : 1);
  purse.AddReward(reward.own);
  AddGuildGoods(call, guild, call.account.Id(), reward.guild);
  // Must be in the list before the save, as this entry is what refuses a second receipt.
  mission->receivedBy.push_back(member);
  missions.Save(call, guild);
  call.guilds.Save(guild);
  return reward.guild;
}

}  // namespace tambrel::server
