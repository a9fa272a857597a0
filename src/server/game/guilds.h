#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_record.h"
#include "records/guild_payloads.h"
#include "records/social_payloads.h"
#include "server/command_table.h"
#include "server/game/calendar.h"
#include "server/store/database.h"

namespace tambrel::server {

// A member's standing, lowest first, sent by name.
BOOST_DEFINE_ENUM_CLASS(GuildGrade, ASSOCIATE, REGULAR, SUBMASTER, MASTER)

// "ASSOCIATE" to "MASTER"; empty for a word that is no grade ("QUIT" included).
std::optional<GuildGrade> GuildGradeOf(std::string_view word);
std::string GuildGradeWord(GuildGrade grade);

// The guild week starts on Monday at 00:00 of the client's clock (UTC+9). 1970-01-01 was a Thursday.
constexpr int kWeekDays = 7;
constexpr int WeekOf(int64_t unixSeconds) { return (DayOf(unixSeconds) + 3) / kWeekDays; }

// One member, as the guild keeps them. What a member brings is the guild's record, so that it outlives the member's
// account being deleted.
struct GuildMember {
  int64_t id = 0;
  GuildGrade grade = GuildGrade::ASSOCIATE;
  int64_t joinedAt = 0;  // Unix seconds.
  // What the member has brought in all, and in the week `week`.
  int64_t gxp = 0;
  int64_t gcoin = 0;
  int cards = 0;
  int week = 0;
  int64_t weekGxp = 0;
  int64_t weekGcoin = 0;
  int weekCards = 0;
  JSON_FIELDS(id, grade, joinedAt, gxp, gcoin, cards, week, weekGxp, weekGcoin, weekCards);

  // This week's values, 0 once the week has turned since they were earned.
  int64_t WeekGxp(int64_t now) const { return week == WeekOf(now) ? weekGxp : 0; }
  int64_t WeekGcoin(int64_t now) const { return week == WeekOf(now) ? weekGcoin : 0; }
  int WeekCards(int64_t now) const { return week == WeekOf(now) ? weekCards : 0; }
};

// A guild's own record. Other features keep theirs beside it as documents of the guild (see `GuildStore`), and
// every one of them goes when the guild is dissolved.
struct Guild {
  static constexpr int kMostMembers = 30;
  static constexpr int kNameCharacters = 10;
  static constexpr int kDescriptionCharacters = 50;
  static constexpr int kDescriptionLines = 2;
  static constexpr std::string_view kOpen = "OPEN";
  static constexpr std::string_view kClosed = "CLOSE";

  int64_t id = 0;  // The store's; never given to another guild.
  std::string name;
  std::string description;
  std::string icon;         // "A01" to "E05".
  std::string type{kOpen};  // kOpen or kClosed.
  int requireLevel = 1;     // The player level needed to join.
  int64_t foundedAt = 0;    // Unix seconds.
  int64_t gxp = 0;          // The guild's experience: its level follows it.
  int64_t gcoin = 0;        // The guild's coin, which it spends on missions and fairies.
  int week = 0;             // Of `weekGxp`.
  int64_t weekGxp = 0;
  std::vector<GuildMember> members;  // In the order they joined.
  int serverNumber = 0;              // Of the server's own guilds, its row from 1; 0 for a player's.
  JSON_FIELDS(id, name, description, icon, type, requireLevel, foundedAt, gxp, gcoin, week, weekGxp, members,
              serverNumber);

  GuildMember* Member(int64_t player);
  const GuildMember* Member(int64_t player) const;
  const GuildMember* Master() const;
  bool IsOpen() const { return type == kOpen; }
  bool IsFull() const { return std::ssize(members) >= kMostMembers; }
  int64_t WeekGxp(int64_t now) const { return week == WeekOf(now) ? weekGxp : 0; }
};

// A guild invitation that the player has been sent and not used.
struct GuildInvitation {
  int64_t guild = 0;
  int64_t from = 0;
  int64_t sentAt = 0;  // Unix seconds; it lasts `kGuildInvitationSeconds`.
  JSON_FIELDS(guild, from, sentAt);
};
inline constexpr int64_t kGuildInvitationSeconds = 7 * kDay;

// The player's side of a guild: which one, at what grade since when, and the invitations sent and received. The grade
// is also the guild's: change both through the operations below, never one alone.
struct GuildMembership {
  static constexpr std::string_view kDocumentName = "guildMembership";
  static constexpr int kInvitationsPerDay = 10;

  int64_t guild = 0;  // 0 without one.
  GuildGrade grade = GuildGrade::ASSOCIATE;
  int64_t joinedAt = 0;       // Unix seconds; the first day after it locks donations.
  int64_t lastCommandAt = 0;  // Of any command, in a guild or not.
  // Invitations sent today (the day `invitationDay`), and those received.
  int invitationDay = 0;
  int invitationsSent = 0;
  std::vector<GuildInvitation> invitations;
  JSON_FIELDS(guild, grade, joinedAt, lastCommandAt, invitationDay, invitationsSent, invitations);

  int InvitationsLeft(int64_t now) const;
  // A waiting invitation of `guild` that has not lapsed.
  const GuildInvitation* InvitationFrom(int64_t guild, int64_t now) const;
};

// What a command tells the community server about a guild once the command is on disk: a system line in the guild's
// room ("GuildJoin", "GuildLeave", "GuildKickout", "GuildMemberGradeChange", "GuildScrollPurchase",
// "GuildScrollSuccess", "GuildRankUp", "GuildPromotion", "GuildNotification"), or a change of the room's members
// ("JOIN", "QUIT", "GRDCHANGED", "DISSOLVE"). The community server decides how each is worded on the wire.
struct GuildNotice {
  int64_t guild = 0;
  std::string kind;
  std::vector<std::string> arguments;  // As they stand; the community server writes ',' and '|' in them full-width.
  int64_t player = 0;                  // Whom it is about, 0 for the whole guild.
};

// Every guild on this server: a table of their own beside the accounts, in the same database and so in the same
// transaction as the command that changes them.
class GuildStore {
 public:
  // Handed the notices of each command that has been committed, in the order posted, while the command still has its
  // turn: it must not wait, nor call back into the server.
  using NoticeSink = std::function<void(const std::vector<GuildNotice>&)>;

  explicit GuildStore(Database& database);

  // A new guild of that name, with its id set and nothing else; empty when a guild has the name (case-blind for
  // Latin letters).
  std::optional<Guild> Create(std::string_view name);
  std::optional<Guild> Find(int64_t id) const;
  // Every guild, oldest first.
  std::vector<Guild> All() const;
  void Save(const Guild& guild);
  // Whether any guild has been saved or dissolved since the database's count of writes was `writes`.
  bool IsAnyWrittenSince(uint64_t writes) const;
  bool IsWrittenSince(int64_t id, uint64_t writes) const;
  // The guild and every document of it go; its name is free again and its id is never used again.
  void Dissolve(int64_t id);

  // The documents that other features keep for a guild, each a JSON record with a `kDocumentName`. A field added to
  // one later reads as its default.
  template <JsonRecord Document>
  std::optional<Document> FindPart(int64_t guild) const {
    const std::optional<std::string> text = ReadPart(guild, Document::kDocumentName);
    if (!text) return std::nullopt;
    std::optional<Document> document = FromJson<Document>(*text);
    if (!document) throw DatabaseError("damaged guild document: " + std::string(Document::kDocumentName));
    return document;
  }
  template <JsonRecord Document>
  Document LoadPart(int64_t guild) const {
    return FindPart<Document>(guild).value_or(Document{});
  }
  template <JsonRecord Document>
  void SavePart(int64_t guild, const Document& document) {
    WritePart(guild, Document::kDocumentName, ToJson(document));
  }

  // Queued by a command, and sent only once it is committed; a refused command's are dropped.
  void Post(GuildNotice notice) { notices.push_back(std::move(notice)); }
  void SetNoticeSink(NoticeSink sink);
  // The dispatcher calls these: the first after a command's commit, the second before each command.
  void DeliverNotices();
  void DropNotices() { notices.clear(); }

 private:
  std::optional<std::string> ReadPart(int64_t guild, std::string_view name) const;
  void WritePart(int64_t guild, std::string_view name, std::string_view text);

  Database& database;
  std::vector<GuildNotice> notices;
  NoticeSink sink;
};

// One of the guilds that the server keeps for itself, of its own players. The features that keep documents of a
// guild seed those of these guilds by `Guild::serverNumber`.
struct ServerGuildRow {
  std::string name;
  std::string description;
  std::string icon;
  std::string type;
  int requireLevel = 1;
  int level = 1;    // Its experience starts at that level's lowest.
  int members = 3;  // The server's players, the first of them its master.
};

// Every guild, the server's own made first where the store lacks them.
std::vector<Guild> AllGuilds(Call& call);

// The guild's place among all by this week's experience, equals sharing one (1, 2, 2, 4); 0 without any this week.
int WeeklyRank(const std::vector<Guild>& all, const Guild& guild, int64_t now);

// The player's guild; empty without one.
std::optional<Guild> GuildOf(Call& call, const Account& account);
// The sender's guild, refused with a message without one.
Guild OwnGuild(Call& call);
// A guild that is still there, refused with a message otherwise.
Guild ExistingGuild(Call& call, std::string_view guildId);
// Refuses the sender unless their grade is at least `lowest`.
void RequireGrade(const Guild& guild, int64_t player, GuildGrade lowest);

// Makes the founder the new guild's master and saves both. Queues "JOIN" but no line: a new room shows its own.
void Found(Call& call, Guild& guild, Account& founder);
// Puts the player into the guild at that grade and saves both; the player must have no guild. Uses up the player's
// invitations, and queues "JOIN" and the "GuildJoin" line.
void AddMember(Call& call, Guild& guild, Account& player, GuildGrade grade);
// Takes the player out of the guild and saves both; with the last member gone, the guild is dissolved. Queues nothing.
void RemoveMember(Call& call, Guild& guild, Account& player);
// Changes a member's grade on both sides and saves both. Queues nothing.
void SetGrade(Call& call, Guild& guild, Account& player, GuildGrade grade);

// The whole record that answers carry, as the sender sees it.
P_GuildInfoData GuildInfoOf(Call& call, const Guild& guild);
// A guild as the lists show it: without its members, missions and fairies, for which its own page asks. `all` gives
// its week's place.
P_GuildInfoData ListedGuildOf(Call& call, const std::vector<Guild>& all, const Guild& guild);
// The largest first, then the liveliest this week, then the older.
void SortByStanding(std::vector<Guild>& guilds, int64_t now);
// The hundred largest, as the top 100 lists them.
std::vector<P_GuildInfoData> TopGuilds(Call& call);
// A member as the guild's pages show them.
P_GuildMemberData MemberRecord(Call& call, const Guild& guild, const GuildMember& member);
// What INIT, the guild's answers and the term record tell of the sender's membership: grade word ("" without),
// invitations left today, the join date.
std::string MemberGradeWord(Call& call);
int GuildInvitationsLeft(Call& call);
int64_t GuildJoinDate(Call& call);
// Whether the sender may take over the master's role: the master has sent no command for `kMasterAwaySeconds`, and
// the sender is the member of the highest grade after them, the longest-standing among equals.
inline constexpr int64_t kMasterAwaySeconds = 7 * kDay;
bool MayTakeGuildMaster(Call& call);

// The guild's marks on a league record: "GDID", "GDNAME", "GDGRADE", "GDICON". Nothing without a guild.
void AddGuildMarks(Call& call, const Account& account, P_LeagueData& card);
// Every command of a player notes its time, for `lastConnSec` and the master's absence.
void NoteCommand(Call& call);

// What founding costs, as INIT's price section "GUILD", "CREATE" sends it.
inline constexpr std::string_view kFoundingPrice = "GOLD:5000";

}  // namespace tambrel::server
