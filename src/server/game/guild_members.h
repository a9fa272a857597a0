#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/social_payloads.h"
#include "server/command_table.h"
#include "server/game/guilds.h"

namespace tambrel::server {

// What members do to one another by grade. Each refuses with a message, changing nothing, unless the sender's grade
// allows it; each writes every player and guild it touches in the command's one transaction, and tells the guild's
// room once that is on disk.

// Sends a guildless player who has no waiting invitation of the guild an INVITE letter of it, which lasts 7 days.
// Needs REGULAR, and one of the 10 invitations of the day. Answers the invitations left today.
int InviteToGuild(Call& call, std::string_view inviteeId);

// Takes a member of a lower grade out of the guild. Needs SUBMASTER.
void ExpelMember(Call& call, std::string_view memberId);

// Gives a member below the sender's grade a new grade below it; the master may instead hand the master's role over,
// and is then REGULAR. Needs SUBMASTER. Answers the member's record as it now stands.
P_LeagueData ChangeMemberGrade(Call& call, std::string_view memberId, std::string_view gradeWord);

// The master may leave only when alone, and the guild is then dissolved, its name free again.
void LeaveGuild(Call& call);

// The master's role for the sender, when `MayTakeGuildMaster` still holds; the master before is then REGULAR. False
// when it no longer holds: another member asked first, or the master came back.
bool TakeGuildMaster(Call& call);

// A card in the chat of the sender's guild that invites its members into the sender's championship room.
void InviteGuildToRoom(Call& call, int roomNumber);

// The lines that a guild of the server's own starts its room with, oldest first: its own players' joining, stamped
// with its time.
std::vector<std::string> SeedLines(AccountStore& accounts, const Guild& guild);

}  // namespace tambrel::server
