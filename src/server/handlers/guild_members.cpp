// What members do to one another by grade: invitations, expelling, grades, leaving and the master's role.

#include "server/game/guild_members.h"
#include "records/guild_records.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// The count in the answer is what InviteToGuild itself returns, so it is not looked up again.
ToC_INVITE_GUILD Invite(Call& call, const ToS_INVITE_GUILD& request) {
  return {.guildInviteCount = InviteToGuild(call, request.inviteUserId)};
}

// The request's own id is sent back, and only if ExpelMember returned without throwing.
ToC_KICKOUT_GUILD_MEMBER Expel(Call& call, const ToS_KICKOUT_GUILD_MEMBER& request) {
  ExpelMember(call, request.memberId);
  return {.memberId = request.memberId};
}

// ChangeMemberGrade both makes the change and returns the member's record for the answer.
ToC_CHANGE_MEMBER_GRADE ChangeGrade(Call& call, const ToS_CHANGE_MEMBER_GRADE& request) {
  return {.memberId = request.memberId, .memberInfo = ChangeMemberGrade(call, request.memberId, request.memberGrade)};
}

// The request carries nothing that is read; who leaves comes from the call alone.
ToC_QUIT_GUILD Leave(Call& call, const ToS_QUIT_GUILD&) {
  LeaveGuild(call);
  return {};
}

ToC_TAKE_GUILD_MASTER TakeMaster(Call& call, const ToS_TAKE_GUILD_MASTER&) { return {.result = TakeGuildMaster(call)}; }

}  // namespace

void AddGuildMemberCommands(CommandTable& commands) {
  commands.Add(Invite);
  commands.Add(Expel);
  commands.Add(ChangeGrade);
  commands.Add(Leave);
  commands.Add(TakeMaster);
}

}  // namespace tambrel::server
