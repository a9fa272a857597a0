/*
 * Keeps guilds and their membership in the database, and builds the records that clients see of
 * them. A membership is written twice, in the guild's member list and in the player's
 * GuildMembership, and Enrol, RemoveMember and SetGrade change both sides. GuildOf accepts a
 * membership only when the two agree, so most readers go through it. Guilds are handed out as
 * copies: a change lasts only after GuildStore::Save, which also drops the cached copy. The
 * server's own guilds are made on demand by AllGuilds, and notices wait in the store until
 * DeliverNotices passes them on.
 */
#include "server/game/guilds.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/base/strings.h"
#include "server/game/game_content.h"
#include "server/game/players.h"
#include "server/game/profile.h"
#include "server/game/seed.h"
#include "server/refusal.h"

namespace tambrel::server {
namespace {

// Fixed, so that every new server makes the same guilds.
constexpr uint32_t kGuildsSeed = 0x6D1D'0A57;
// The server's members come back now and then: their last command lies up to this far back, changing by the hour.
constexpr int kServerMemberAwayHours = 30;
// Of the server's guilds, this share of members (after the master) are submasters, then regulars.
constexpr int kMembersPerSubmaster = 8;
constexpr int kMembersPerRegular = 3;
// Limits the list that TopGuilds sends, not the guilds that weekly ranks are counted over.
constexpr size_t kTopGuilds = 100;

// Writes the player's side of a membership, and the guild's.
void Enrol(Call& call, Guild& guild, Account& player, GuildGrade grade) {
  // Loaded first and changed field by field, so that the rest of the record, such as the day's
  // invitation count, survives the save.
  GuildMembership membership = player.Load<GuildMembership>();
  membership.guild = guild.id;
  membership.grade = grade;
  membership.joinedAt = call.now;
  // Used up, and of no use in a guild.
  membership.invitations.clear();
  player.Save(membership);

  // New members go at the back: MayTakeGuildMaster takes the list's order as the order of joining.
  guild.members.push_back({.id = player.Id(), .grade = grade, .joinedAt = call.now, .week = WeekOf(call.now)});
  call.guilds.Save(guild);
}

// Fills the guild from the run of players that starts at `first`, stopping early when the players
// run out. The draws are seeded by the guild's number, so they repeat on another server, while the
// dates are counted back from now.
void MakeServerGuild(Call& call, const ServerGuildRow& row, int number, std::vector<Account>& players, size_t first) {
  std::optional<Guild> made = call.guilds.Create(row.name);
  // A player's guild took the name first: the server does without this one.
  if (!made) return;
  Guild guild = std::move(*made);
  RandomSource random(SeedOf(kGuildsSeed, number));
  guild.description = row.description;
  guild.icon = row.icon;
  guild.type = row.type;
  guild.requireLevel = row.requireLevel;
  guild.serverNumber = number;
  // At least 20 days back, and the other members join at most 20 days back, so nobody joins before
  // the guild was founded.
  guild.foundedAt = call.now - random.Range(20, 200) * kDay;
  // Places the guild in the lower half of its level: with bounds of 1000 and 3000 the draw adds up
  // to about 1000. The max keeps the range from being empty when the bounds are close together.
  if (const GuildLevelData* level = call.content.Shared().GetGuildLevelData(row.level)) {
    guild.gxp = level->minGXP + random.Range(0, std::max(1, (level->maxGXP - level->minGXP) / 2));
  }
  guild.gcoin = guild.gxp / 4;

  // With 16 members this gives 2 submasters and 5 regulars: index 0 is the master, 1 and 2 are
  // submasters, 3 to 7 regulars, and 8 to 15 associates.
  const int submasters = row.members / kMembersPerSubmaster;
  const int regulars = row.members / kMembersPerRegular;
  for (int index = 0; index < row.members && first + index < players.size(); ++index) {
    const GuildGrade grade = index == 0                       ? GuildGrade::MASTER
                             : index <= submasters            ? GuildGrade::SUBMASTER
                             : index <= submasters + regulars ? GuildGrade::REGULAR
                                                              : GuildGrade::ASSOCIATE;
    Account& player = players[first + index];
    // Enrolling a player who already belongs to a guild would overwrite that membership while the
    // other guild still lists the player.
    if (player.Load<GuildMembership>().guild != 0) continue;
    Enrol(call, guild, player, grade);
    // Joined over the guild's life, the master first.
    guild.members.back().joinedAt = index == 0 ? guild.foundedAt : call.now - random.Range(1, 20) * kDay;
    // Enrol has already saved the membership with the present time, so it is loaded again and
    // given the same date as the guild's entry.
    GuildMembership membership = player.Load<GuildMembership>();
    membership.joinedAt = guild.members.back().joinedAt;
    player.Save(membership);
  }
  // Enrol saved the guild before the joining dates were moved back, so the last dates need this
  // save.
  call.guilds.Save(guild);
}

// Makes those of the server's guilds that the store lacks, each of the server's players that its row gives it.
void MakeServerGuilds(Call& call, const std::vector<Guild>& existing) {
  const std::vector<ServerGuildRow>& rows = call.content.Own().guilds;
  std::vector<Account> players;
  size_t first = 0;
  for (size_t index = 0; index < rows.size(); ++index) {
    // Numbers start at 1 because serverNumber above 0 marks a server's guild. The number is the
    // row's position, so moving rows would tie existing guilds to other rows.
    const int number = static_cast<int>(index) + 1;
    const bool isMade = std::ranges::any_of(existing, [&](const Guild& guild) { return guild.serverNumber == number; });
    if (!isMade) {
      // Loaded only when the first missing guild turns up, and then reused for the later ones.
      if (players.empty()) players = ServerPlayers(call);
      MakeServerGuild(call, rows[index], number, players, first);
    }
    // Advances past existing guilds too, so a row gets the same players whichever guilds are
    // missing: after a row of 20 members the next starts at player 20.
    first += static_cast<size_t>(rows[index].members);
  }
}

// The server's players get an invented time, seeded by account and hour so that the draw holds
// within the hour: draws of 5 and 12 mean 5 hours and 12 minutes ago. For others it is the time
// that NoteCommand stored.
int64_t LastCommandOf(Call& call, const Account& account) {
  if (IsServerPlayer(account)) {
    RandomSource random(SeedOf(kGuildsSeed, account.Id(), call.now / kHour));
    return call.now - random.Range(0, kServerMemberAwayHours) * kHour - random.Range(0, 60) * 60;
  }
  return account.Load<GuildMembership>().lastCommandAt;
}

}  // namespace

std::optional<GuildGrade> GuildGradeOf(std::string_view word) {
  GuildGrade grade{};
  // The copy gives the lookup a null-terminated string, which a string_view does not promise.
  if (!boost::describe::enum_from_string(std::string(word).c_str(), grade)) return std::nullopt;
  return grade;
}

std::string GuildGradeWord(GuildGrade grade) { return boost::describe::enum_to_string(grade, ""); }

// Points into the member list, so adding or removing members invalidates it. Null for a player who
// is not listed.
GuildMember* Guild::Member(int64_t player) {
  const auto found = std::ranges::find(members, player, &GuildMember::id);
  return found == members.end() ? nullptr : &*found;
}

// The other overload only searches, and its result becomes const again here.
const GuildMember* Guild::Member(int64_t player) const { return const_cast<Guild*>(this)->Member(player); }

const GuildMember* Guild::Master() const {
  const auto found = std::ranges::find(members, GuildGrade::MASTER, &GuildMember::grade);
  return found == members.end() ? nullptr : &*found;
}

// The count belongs to invitationDay, so on another day the full number is left without anything
// being reset. With 10 a day and 4 sent today, 6 are left.
int GuildMembership::InvitationsLeft(int64_t now) const {
  return invitationDay == DayOf(now) ? std::max(0, kInvitationsPerDay - invitationsSent) : kInvitationsPerDay;
}

// An expired invitation may still be in the list, so the time is checked here. At exactly sentAt
// plus the lifetime it no longer counts.
const GuildInvitation* GuildMembership::InvitationFrom(int64_t from, int64_t now) const {
  const auto found = std::ranges::find_if(invitations, [&](const GuildInvitation& invitation) {
    return invitation.guild == from && now < invitation.sentAt + kGuildInvitationSeconds;
  });
  return found == invitations.end() ? nullptr : &*found;
}

namespace {

// The table of the guilds' own records, as kept by the database.
constexpr std::string_view kTable = "guilds";

}  // namespace

// The unique name ignores the case of ASCII letters, so "Wolves" and "wolves" cannot both exist.
GuildStore::GuildStore(Database& database) : database(database) {
  // AUTOINCREMENT: the id of a dissolved guild is never given to another, whose letters and lines it would take over.
  database.Run(R"(CREATE TABLE IF NOT EXISTS guilds (
      id INTEGER PRIMARY KEY AUTOINCREMENT,
      name TEXT NOT NULL UNIQUE COLLATE NOCASE,
      json TEXT NOT NULL))");
  // The cascade removes a guild's documents along with its row, which is why Dissolve deletes from
  // one table only. SQLite applies it only where foreign key enforcement is on.
  database.Run(R"(CREATE TABLE IF NOT EXISTS guild_documents (
      guild INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
      name TEXT NOT NULL,
      json TEXT NOT NULL,
      PRIMARY KEY (guild, name)))");
}

std::optional<Guild> GuildStore::Create(std::string_view name) {
  // The id is known only after the insert, so the row starts with an empty object and Save then
  // writes the full record. Both belong in one transaction, or a row without its data could
  // remain.
  const auto rows =
      database.Run("INSERT INTO guilds (name, json) VALUES (?, '{}') ON CONFLICT DO NOTHING RETURNING id", {name});
  // A name already taken inserts nothing and returns no row; the caller gets an empty result and
  // no exception.
  if (rows.empty()) return std::nullopt;
  Guild guild{.id = rows.front().Integer(0), .name = std::string(name)};
  Save(guild);
  return guild;
}

// Answers from the copy kept in memory when there is one, and otherwise reads the row and keeps
// it.
std::optional<Guild> GuildStore::Find(int64_t id) const {
  const Database::Key key{kTable, id, {}};
  if (const auto kept = database.Kept<Guild>(key)) return *kept;
  const auto rows = database.Run("SELECT json FROM guilds WHERE id = ?", {id});
  if (rows.empty()) return std::nullopt;
  std::optional<Guild> guild = FromJson<Guild>(rows.front().Text(0));
  // Thrown so that an unreadable record is not mistaken for a guild that does not exist.
  if (!guild) throw DatabaseError("damaged guild: " + std::to_string(id));
  database.Keep(key, *guild);
  return guild;
}

std::vector<Guild> GuildStore::All() const {
  std::vector<Guild> guilds;
  // Reads only the ids, and leaves the records to Find, which can answer from memory.
  for (const Database::Row& row : database.Run("SELECT id FROM guilds ORDER BY id")) {
    if (std::optional<Guild> guild = Find(row.Integer(0))) guilds.push_back(std::move(*guild));
  }
  return guilds;
}

// The name is stored in its own column as well as in the JSON, so that the unique rule covers it.
// Being an update, this does not bring back a guild that has been dissolved.
void GuildStore::Save(const Guild& guild) {
  database.Run("UPDATE guilds SET name = ?, json = ? WHERE id = ?", {guild.name, ToJson(guild), guild.id});
  // Without this, Find would go on returning the copy from before the save.
  database.Forget({kTable, guild.id, {}});
  database.NoteWritten(kTable, guild.id);
}

bool GuildStore::IsAnyWrittenSince(uint64_t writes) const { return database.LastWritten(kTable) > writes; }

bool GuildStore::IsWrittenSince(int64_t id, uint64_t writes) const { return database.LastWritten(kTable, id) > writes; }

// Former members' records are not touched. GuildOf treats their membership as none, since the id
// is no longer found and is not given out again.
void GuildStore::Dissolve(int64_t id) {
  database.Run("DELETE FROM guilds WHERE id = ?", {id});
  database.Forget({kTable, id, {}});
  database.NoteWritten(kTable, id);
}

// Empty when this part has never been written for the guild, which differs from a part with empty
// text.
std::optional<std::string> GuildStore::ReadPart(int64_t guild, std::string_view name) const {
  const auto rows = database.Run("SELECT json FROM guild_documents WHERE guild = ? AND name = ?", {guild, name});
  if (rows.empty()) return std::nullopt;
  return rows.front().Text(0);
}

void GuildStore::WritePart(int64_t guild, std::string_view name, std::string_view text) {
  // Guild and name form the primary key, so a second write replaces the first. Unlike Save, this
  // makes no NoteWritten call.
  database.Run("INSERT OR REPLACE INTO guild_documents (guild, name, json) VALUES (?, ?, ?)", {guild, name, text});
}

void GuildStore::SetNoticeSink(NoticeSink noticeSink) { sink = std::move(noticeSink); }

void GuildStore::DeliverNotices() {
  // The queue is emptied before the sink runs, so notices added during delivery wait for the next
  // call. Without a sink they are dropped.
  const std::vector<GuildNotice> sent = std::exchange(notices, {});
  if (sink && !sent.empty()) sink(sent);
}

std::vector<Guild> AllGuilds(Call& call) {
  std::vector<Guild> guilds = call.guilds.All();
  const auto serverGuilds = std::ranges::count_if(guilds, [](const Guild& guild) { return guild.serverNumber > 0; });
  // While a player's guild holds a row's name, the count stays short and later calls try again, so
  // the server's guild appears once the name is free.
  if (serverGuilds < std::ssize(call.content.Own().guilds)) {
    MakeServerGuilds(call, guilds);
    // Read again because the first list was taken before the new guilds existed.
    guilds = call.guilds.All();
  }
  return guilds;
}

// Ties share a rank, and a guild without experience this week has none: 500, 300, 300, 0 rank 1,
// 2, 2, 0.
int WeeklyRank(const std::vector<Guild>& all, const Guild& guild, int64_t now) {
  const int64_t gxp = guild.WeekGxp(now);
  if (gxp <= 0) return 0;
  return 1 + static_cast<int>(std::ranges::count_if(all, [&](const Guild& other) { return other.WeekGxp(now) > gxp; }));
}

std::optional<Guild> GuildOf(Call& call, const Account& account) {
  const GuildMembership membership = account.Load<GuildMembership>();
  if (membership.guild == 0) return std::nullopt;
  std::optional<Guild> guild = call.guilds.Find(membership.guild);
  // The guild's own list decides: a membership that points to a guild which does not list the
  // player counts as no guild.
  if (!guild || !guild->Member(account.Id())) return std::nullopt;
  return guild;
}

Guild OwnGuild(Call& call) {
  std::optional<Guild> guild = GuildOf(call, call.account);
  if (!guild) throw Refusal("TEXT_SERVER_NO_GUILD", Refusal::Then::Continue);
  return std::move(*guild);
}

Guild ExistingGuild(Call& call, std::string_view guildId) {
  const std::optional<int64_t> id = ParseNumber<int64_t>(guildId);
  // Text that is not a number gets the same refusal as an id that no guild has.
  std::optional<Guild> guild = id ? call.guilds.Find(*id) : std::nullopt;
  if (!guild) throw Refusal("TEXT_SERVER_UNKNOWN_GUILD", Refusal::Then::Continue);
  return std::move(*guild);
}

void RequireGrade(const Guild& guild, int64_t player, GuildGrade lowest) {
  const GuildMember* member = guild.Member(player);
  // Relies on the grades being declared from lowest to highest. Someone outside the guild is
  // refused in the same way as a member of too low a grade.
  if (!member || member->grade < lowest) throw Refusal("TEXT_SERVER_GUILD_GRADE_LOW", Refusal::Then::Continue);
}

// Does not check whether the founder already has a guild, as AddMember does, so the caller must
// have done so.
void Found(Call& call, Guild& guild, Account& founder) {
  Enrol(call, guild, founder, GuildGrade::MASTER);
  call.guilds.Post({.guild = guild.id, .kind = "JOIN", .player = founder.Id()});
}

void AddMember(Call& call, Guild& guild, Account& player, GuildGrade grade) {
  // Asks GuildOf and not the raw membership, so a leftover reference to a dissolved guild does not
  // keep the player out. The guild's required level and invitations are for the caller to check.
  if (GuildOf(call, player)) throw Refusal("TEXT_SERVER_GUILD_ALREADY", Refusal::Then::Continue);
  Enrol(call, guild, player, grade);
  call.guilds.Post({.guild = guild.id, .kind = "JOIN", .player = player.Id()});
  call.guilds.Post(
      {.guild = guild.id, .kind = "GuildJoin", .arguments = {player.Load<Profile>().nickname}, .player = player.Id()});
}

void RemoveMember(Call& call, Guild& guild, Account& player) {
  std::erase_if(guild.members, [&](const GuildMember& member) { return member.id == player.Id(); });
  GuildMembership membership = player.Load<GuildMembership>();
  // Cleared only if it still names this guild, so a membership of another guild is left alone.
  if (membership.guild == guild.id) membership.guild = 0;
  player.Save(membership);
  // The last member's departure deletes the guild, and the caller's copy then has no row behind
  // it.
  if (guild.members.empty()) {
    call.guilds.Dissolve(guild.id);
  } else {
    call.guilds.Save(guild);
  }
}

// Writes the grade on both sides but looks at no other member, so handing over the master's role
// takes one call for each of the two players.
void SetGrade(Call& call, Guild& guild, Account& player, GuildGrade grade) {
  GuildMember* member = guild.Member(player.Id());
  if (!member) throw Refusal("TEXT_SERVER_NOT_GUILD_MEMBER", Refusal::Then::Continue);
  member->grade = grade;
  call.guilds.Save(guild);
  GuildMembership membership = player.Load<GuildMembership>();
  membership.grade = grade;
  player.Save(membership);
}

// What the member brought and the grade come from the guild's entry, and the personal details from
// the account.
P_GuildMemberData MemberRecord(Call& call, const Guild&, const GuildMember& member) {
  P_GuildMemberData record{.grade = GuildGradeWord(member.grade),
                           .gcoin = member.gcoin,
                           .gxp = member.gxp,
                           .totDonCard = member.cards,
                           .seasonGxp = member.WeekGxp(call.now),
                           .seasonGCoin = member.WeekGcoin(call.now),
                           .seasonDonCard = member.WeekCards(call.now)};
  // An account deleted since keeps its place and what it brought, without a name.
  if (const std::optional<Account> account = call.accounts.Find(member.id)) {
    const Profile profile = account->Load<Profile>();
    record.nickname = profile.nickname;
    record.picture = profile.picture.empty() ? "N" : profile.picture;
    record.rank = LevelOf(call, *account);
    record.termScore = CurrentTermScore(call, *account);
    record.lastConnSec = LastCommandOf(call, *account);
  }
  return record;
}

P_GuildInfoData GuildInfoOf(Call& call, const Guild& guild) {
  // Reads the guilds as stored, without making the server's missing ones; the full list is needed
  // for the weekly rank.
  P_GuildInfoData info = ListedGuildOf(call, call.guilds.All(), guild);
  // Set only here, so the entries of ListedGuildOf go out without members.
  TextMap<P_GuildMemberData>& members = info.guildMembers.emplace();
  for (const GuildMember& member : guild.members) {
    members.Add(std::to_string(member.id), MemberRecord(call, guild, member));
  }
  return info;
}

// The caller passes the list of guilds, so a list of many entries reads the store once and not
// once for each entry.
P_GuildInfoData ListedGuildOf(Call& call, const std::vector<Guild>& all, const Guild& guild) {
  return {.guildId = std::to_string(guild.id),
          .guildName = guild.name,
          .guildDesc = guild.description,
          .guildIcon = guild.icon,
          .guildType = guild.type,
          .memberCount = static_cast<int>(guild.members.size()),
          .gcoin = guild.gcoin,
          .gxp = guild.gxp,
          .weeklyGxp = guild.WeekGxp(call.now),
          .weeklyRank = WeeklyRank(all, guild, call.now),
          .requireRank = guild.requireLevel};
}

void SortByStanding(std::vector<Guild>& guilds, int64_t now) {
  // Negated values put the largest first. The id settles ties in favour of the older guild and
  // makes the order the same each time.
  std::ranges::sort(guilds, {},
                    [now](const Guild& guild) { return std::tuple(-guild.gxp, -guild.WeekGxp(now), guild.id); });
}

std::vector<P_GuildInfoData> TopGuilds(Call& call) {
  const std::vector<Guild> all = AllGuilds(call);
  // A copy, because the cut to the top entries must not shrink the list that weekly ranks are
  // counted over.
  std::vector<Guild> ranked = all;
  SortByStanding(ranked, call.now);
  if (ranked.size() > kTopGuilds) ranked.resize(kTopGuilds);
  std::vector<P_GuildInfoData> list;
  for (const Guild& guild : ranked) list.push_back(ListedGuildOf(call, all, guild));
  return list;
}

std::string MemberGradeWord(Call& call) {
  const std::optional<Guild> guild = GuildOf(call, call.account);
  // GuildOf returns only a guild that lists the player, so Member cannot be null here.
  return guild ? GuildGradeWord(guild->Member(call.account.Id())->grade) : std::string();
}

int GuildInvitationsLeft(Call& call) { return call.account.Load<GuildMembership>().InvitationsLeft(call.now); }

int64_t GuildJoinDate(Call& call) {
  // RemoveMember leaves joinedAt in the record, so without the guild check a former member would
  // still get the old date.
  return GuildOf(call, call.account) ? call.account.Load<GuildMembership>().joinedAt : 0;
}

// True for one member at most: the longest-standing of the highest grade below the master, and
// only while the master is away.
bool MayTakeGuildMaster(Call& call) {
  const std::optional<Guild> guild = GuildOf(call, call.account);
  const GuildMember* master = guild ? guild->Master() : nullptr;
  if (!master || master->id == call.account.Id()) return false;
  const std::optional<Account> masterAccount = call.accounts.Find(master->id);
  // The server's own masters never go away.
  if (masterAccount && IsServerPlayer(*masterAccount)) return false;
  // An absence of exactly kMasterAwaySeconds is enough. A master whose account no longer exists
  // passes both checks and counts as away.
  if (masterAccount && call.now - LastCommandOf(call, *masterAccount) < kMasterAwaySeconds) return false;

  const GuildMember* heir = nullptr;
  for (const GuildMember& member : guild->members) {
    // Compares addresses, which works because `master` points into this same list.
    if (&member == master) continue;
    // Members are kept in the order they joined, so the first of a grade stands longest.
    if (!heir || member.grade > heir->grade) heir = &member;
  }
  return heir && heir->id == call.account.Id();
}

void AddGuildMarks(Call& call, const Account& account, P_LeagueData& card) {
  const std::optional<Guild> guild = GuildOf(call, account);
  if (!guild) return;
  // Marks already on the card are kept, and the map is created only if it is missing. A player
  // without a guild leaves the card untouched.
  TextMap<std::string>& ext = card.ext ? *card.ext : card.ext.emplace();
  ext["GDID"] = std::to_string(guild->id);
  ext["GDNAME"] = guild->name;
  ext["GDGRADE"] = GuildGradeWord(guild->Member(account.Id())->grade);
  ext["GDICON"] = guild->icon;
}

void NoteCommand(Call& call) {
  GuildMembership membership = call.account.Load<GuildMembership>();
  // Noted already within this second.
  if (membership.lastCommandAt == call.now) return;
  // LastCommandOf reads this time, which is what keeps an active master from being replaced.
  membership.lastCommandAt = call.now;
  call.account.Save(membership);
}

}  // namespace tambrel::server
