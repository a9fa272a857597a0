/*
 * Carries out what members do to the membership of their guild: inviting, expelling, regrading,
 * leaving and taking over the master's role. The commands load the sender's guild, check grades,
 * change the records and then post to the guild's room. A membership has two sides, the guild's
 * member list and the player's account, and a member whose account is gone is handled on the
 * guild's side alone. SeedLines stands apart and words the join lines of the server's own players.
 */
#include "server/game/guild_members.h"

#include <algorithm>
#include <utility>

#include "engine/base/strings.h"
#include "server/game/calendar.h"
#include "server/game/inbox.h"
#include "server/game/players.h"
#include "server/game/profile.h"
#include "server/refusal.h"
#include "server/sockets/guild_rooms.h"

namespace tambrel::server {
namespace {

// An account that is gone gives an empty name, so messages about such a member can still be
// posted.
std::string NameOf(const std::optional<Account>& account) {
  return account ? account->Load<Profile>().nickname : std::string();
}

// The member of the sender's guild that the request names, refused when it names none.
GuildMember& MemberNamed(Guild& guild, std::string_view memberId) {
  // Text that is no number and an id outside the guild are refused alike. The returned reference
  // leads into guild.members, so it mustn't be used after the list changes.
  const std::optional<int64_t> id = ParseNumber<int64_t>(memberId);
  GuildMember* member = id ? guild.Member(*id) : nullptr;
  if (!member) throw Refusal("TEXT_SERVER_NOT_GUILD_MEMBER", Refusal::Then::Continue);
  return *member;
}

// The sender must be a member of this guild, as the lookup is dereferenced directly.
GuildGrade OwnGrade(const Guild& guild, const Call& call) { return guild.Member(call.account.Id())->grade; }

// Equal grades are refused too: a submaster can't act on another submaster, and nobody can act on
// themselves. The comparison relies on the grades' values rising with rank.
void RefuseUnlessBelow(GuildGrade grade, GuildGrade own) {
  if (grade >= own) throw Refusal("TEXT_SERVER_GUILD_GRADE_LOW", Refusal::Then::Continue);
}

// Both sides of a membership, also for a member whose account is gone.
void Regrade(Call& call, Guild& guild, int64_t player, GuildGrade grade) {
  // SetGrade needs an account to write to; without one, the guild's entry is changed and saved
  // here.
  if (std::optional<Account> account = call.accounts.Find(player)) return SetGrade(call, guild, *account, grade);
  guild.Member(player)->grade = grade;
  call.guilds.Save(guild);
}

void PostGradeChange(Call& call, const Guild& guild, int64_t player, GuildGrade grade) {
  call.guilds.Post({.guild = guild.id, .kind = "GRDCHANGED", .player = player});
  call.guilds.Post({.guild = guild.id,
                    .kind = "GuildMemberGradeChange",
                    .arguments = {NameOf(call.accounts.Find(player)),
                                  "TEXT_GUILD_GRADE_NAME_" + std::to_string(static_cast<int>(grade))},
                    .player = player});
}

}  // namespace

// Leaves three traces: the invitation on the invitee, the count on the sender and a letter in the
// invitee's inbox. All refusals come before the first save, and the answer is how many invitations
// the sender has left.
int InviteToGuild(Call& call, std::string_view inviteeId) {
  const Guild guild = OwnGuild(call);
  RequireGrade(guild, call.account.Id(), GuildGrade::REGULAR);
  GuildMembership own = call.account.Load<GuildMembership>();
  if (own.InvitationsLeft(call.now) <= 0) throw Refusal("TEXT_SERVER_GUILD_NO_INVITATIONS", Refusal::Then::Continue);

  std::optional<Account> invitee = FindPlayer(call, inviteeId);
  if (!invitee) throw Refusal("TEXT_SERVER_UNKNOWN_PLAYER", Refusal::Then::Continue);
  if (GuildOf(call, *invitee)) throw Refusal("TEXT_SERVER_GUILD_INVITEE_HAS_GUILD", Refusal::Then::Continue);
  GuildMembership theirs = invitee->Load<GuildMembership>();
  // A second invitation from the same guild is refused while the first still stands, whichever
  // member sent it.
  if (theirs.InvitationFrom(guild.id, call.now)) {
    throw Refusal("TEXT_SERVER_GUILD_ALREADY_INVITED", Refusal::Then::Continue);
  }

  // Expired invitations from any guild are dropped before the new one is added, so the list
  // doesn't grow with dead entries.
  std::erase_if(theirs.invitations, [&](const GuildInvitation& invitation) {
    return call.now >= invitation.sentAt + kGuildInvitationSeconds;
  });
  theirs.invitations.push_back({.guild = guild.id, .from = call.account.Id(), .sentAt = call.now});
  invitee->Save(theirs);

  // The first invitation of a new day starts the count again: 5 sent yesterday becomes 0, then 1
  // with this one.
  if (own.invitationDay != DayOf(call.now)) {
    own.invitationDay = DayOf(call.now);
    own.invitationsSent = 0;
  }
  ++own.invitationsSent;
  call.account.Save(own);

  // The letter expires at the same moment as the invitation, since both count
  // kGuildInvitationSeconds from call.now.
  Inbox inbox = Inbox::Of(*invitee, call.now);
  inbox.Post(call.now, {.type = "INVITE",
                        .sender = std::to_string(call.account.Id()),
                        .nickname = call.account.Load<Profile>().nickname,
                        .text = "TEXT_SERVER_LETTER_GUILD_INVITE_TEXT",
                        .expiresAt = call.now + kGuildInvitationSeconds,
                        .etc = TextMap<std::string>{{"INVITETYPE", "GUILD"},
                                                    {"GUILDID", std::to_string(guild.id)},
                                                    {"GUILDNAME", guild.name},
                                                    {"ICON", guild.icon}}});
  invitee->Save(inbox);
  return own.InvitationsLeft(call.now);
}

void ExpelMember(Call& call, std::string_view memberId) {
  Guild guild = OwnGuild(call);
  RequireGrade(guild, call.account.Id(), GuildGrade::SUBMASTER);
  const GuildMember& member = MemberNamed(guild, memberId);
  RefuseUnlessBelow(member.grade, OwnGrade(guild, call));

  // Copied because `member` refers into the list that the removal changes; the erase and both
  // posts below still need the id.
  const int64_t expelled = member.id;
  std::optional<Account> account = call.accounts.Find(expelled);
  const std::string name = NameOf(account);
  if (account) {
    RemoveMember(call, guild, *account);
  } else {
    // Without an account there is only the guild's side to clear.
    std::erase_if(guild.members, [&](const GuildMember& each) { return each.id == expelled; });
    call.guilds.Save(guild);
  }
  call.guilds.Post({.guild = guild.id, .kind = "KICKOUT", .player = expelled});
  call.guilds.Post({.guild = guild.id, .kind = "GuildKickout", .arguments = {name}, .player = expelled});
}

// Answers the target's record after the change. A master naming MASTER hands the role over; every
// other change must set a grade below the sender's own.
P_LeagueData ChangeMemberGrade(Call& call, std::string_view memberId, std::string_view gradeWord) {
  const std::optional<GuildGrade> grade = GuildGradeOf(gradeWord);
  if (!grade) throw MalformedRequest();
  Guild guild = OwnGuild(call);
  RequireGrade(guild, call.account.Id(), GuildGrade::SUBMASTER);
  const GuildGrade own = OwnGrade(guild, call);
  const GuildMember& member = MemberNamed(guild, memberId);
  RefuseUnlessBelow(member.grade, own);
  const int64_t target = member.id;

  if (*grade == GuildGrade::MASTER && own == GuildGrade::MASTER) {
    // The role is handed over: one master at every moment.
    Regrade(call, guild, call.account.Id(), GuildGrade::REGULAR);
    Regrade(call, guild, target, GuildGrade::MASTER);
    PostGradeChange(call, guild, target, GuildGrade::MASTER);
    PostGradeChange(call, guild, call.account.Id(), GuildGrade::REGULAR);
  } else {
    // This also stops a submaster from naming a master, because that request doesn't enter the
    // handover branch.
    RefuseUnlessBelow(*grade, own);
    // Asking for the grade already held saves and posts nothing, but still answers the record.
    if (member.grade != *grade) {
      Regrade(call, guild, target, *grade);
      PostGradeChange(call, guild, target, *grade);
    }
  }

  // Stays at its defaults when the target's account is gone.
  P_LeagueData record;
  if (const std::optional<Account> account = call.accounts.Find(target)) {
    record = CardOf(call, *account);
    AddGuildMarks(call, *account, record);
  }
  return record;
}

void LeaveGuild(Call& call) {
  Guild guild = OwnGuild(call);
  // A master may leave only as the last member; otherwise the guild would go on without one.
  if (OwnGrade(guild, call) == GuildGrade::MASTER && guild.members.size() > 1) {
    throw Refusal("TEXT_SERVER_GUILD_MASTER_NOT_ALONE", Refusal::Then::Continue);
  }
  const std::string name = call.account.Load<Profile>().nickname;
  RemoveMember(call, guild, call.account);
  // RemoveMember has updated this guild object, so an empty list means that the last member has
  // just left. The room then gets DISSOLVE instead of the two leaving messages.
  if (guild.members.empty()) {
    call.guilds.Post({.guild = guild.id, .kind = "DISSOLVE", .player = call.account.Id()});
    return;
  }
  call.guilds.Post({.guild = guild.id, .kind = "QUIT", .player = call.account.Id()});
  call.guilds.Post({.guild = guild.id, .kind = "GuildLeave", .arguments = {name}, .player = call.account.Id()});
}

bool TakeGuildMaster(Call& call) {
  // Checked again here: a member who asked first has the role already, or the master has come back.
  if (!MayTakeGuildMaster(call)) return false;
  Guild guild = OwnGuild(call);
  // Read before any regrading: after the first step the old master no longer holds the grade, and
  // Master() couldn't find them.
  const int64_t master = guild.Master()->id;
  Regrade(call, guild, master, GuildGrade::REGULAR);
  Regrade(call, guild, call.account.Id(), GuildGrade::MASTER);
  PostGradeChange(call, guild, call.account.Id(), GuildGrade::MASTER);
  PostGradeChange(call, guild, master, GuildGrade::REGULAR);
  return true;
}

void InviteGuildToRoom(Call& call, int roomNumber) {
  const Guild guild = OwnGuild(call);
  call.guilds.Post({.guild = guild.id,
                    .kind = "InviteGame",
                    .arguments = {std::to_string(call.account.Id()), std::to_string(roomNumber)},
                    .player = call.account.Id()});
}

// Gives one join line for each of the server's own players in the guild except the master, oldest
// first.
std::vector<std::string> SeedLines(AccountStore& accounts, const Guild& guild) {
  // A player who joined by asking had a line of their own said in the room already, or about to be.
  std::vector<std::pair<const GuildMember*, std::string>> joined;
  for (const GuildMember& member : guild.members) {
    if (member.grade == GuildGrade::MASTER) continue;
    const std::optional<Account> account = accounts.Find(member.id);
    if (account && IsServerPlayer(*account)) joined.emplace_back(&member, NameOf(account));
  }
  // Members who joined in the same second keep their order in the guild's list.
  std::ranges::stable_sort(joined, {}, [](const auto& each) { return each.first->joinedAt; });
  std::vector<std::string> lines;
  for (const auto& [member, name] : joined) {
    const std::optional<std::string> text = guild_lines::SystemText("GuildJoin", {name});
    // joinedAt is in seconds and is stamped in milliseconds, so 12 becomes 12000. "GuildJoin" has
    // to stay a kind that SystemText can word, because its result is used directly.
    lines.push_back(guild_lines::Stamped(member->joinedAt * 1000, *text));
  }
  return lines;
}

}  // namespace tambrel::server
