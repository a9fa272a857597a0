#include "server/game/career.h"
#include "server/game/purse.h"
#include "server/game/rivals.h"
#include "server/game/thema_run.h"
#include "server/handlers/handlers.h"
#include "server/sockets/socket_sign_ins.h"
#include "web/records/social_records.h"

namespace tambrel::server {
namespace {

// The computer players of the highest league, as they stand at the end of this term.
TextMap<P_LeagueData> Champions(Call& call, const Career& career) {
  return RivalsOf(call, career.term.number, static_cast<int>(ChampionShipGrade::L1), 1);
}

ToC_USERINFO_DETAIL UserDetail(Call& call, const ToS_USERINFO_DETAIL& request) {
  const Career career = call.account.Load<Career>();
  const Purse purse(call);
  TextMap<P_LeagueData> known = career.Standings(call, purse, career.term);
  known.Add(std::to_string(call.account.Id()), career.Entry(call, purse, career.term));
  for (const auto& [id, champion] : Champions(call, career)) known.Add(id, champion);

  // The thema run's rivals of today.
  const ThemaRunDay today = ThemaRunDay::Of(call.now);
  for (const auto& [id, rival] : ThemaRun::RivalsOn(call, today, today.Progress(call.now))) known.Add(id, rival);

  const P_LeagueData* user = known.Find(request.reqUserId);
  if (!user) throw Refusal("TEXT_SERVER_UNKNOWN_PLAYER", Refusal::Then::Continue);
  return {.infoType = request.infoType, .reqUserId = request.reqUserId, .userInfo = *user};
}

// PENDING: top 100 (other accounts, the season's list and the guilds)
ToC_TOP_RANKING TopRanking(Call& call, const ToS_TOP_RANKING&) {
  return {.championWeek = Champions(call, call.account.Load<Career>())};
}

// PENDING: friends
ToC_FRIEND_DATAS Friends(Call&, const ToS_FRIEND_DATAS&) { return {}; }

// An invitation into the room that the inviter is in. No account has friends or a guild on this server yet, so none of
// those named is one whom it may reach, and it reaches nobody.
// PENDING: friends (delivering "InviteGame" through the community server to the friends and guild mates on line)
ToC_INVITE_GAME InviteGame(Call& call, const ToS_INVITE_GAME& request) {
  if (request.type != "FRIEND" && request.type != "GUILD") throw MalformedRequest();
  const std::string room = call.sockets ? call.sockets->RoomOf(call.account.Id()) : std::string();
  if (room.empty() || room != std::to_string(request.roomNumber)) {
    throw Refusal("TEXT_SERVER_NOT_IN_ROOM", Refusal::Then::Continue);
  }
  return {.result = true};
}

// PENDING: inbox
ToC_MESSAGE_LIST Inbox(Call&, const ToS_MESSAGE_LIST&) { return {.messages = TextMap<P_Message>{}}; }

}  // namespace

void AddSocialCommands(CommandTable& commands) {
  commands.Add(UserDetail);
  commands.Add(TopRanking);
  commands.Add(Friends);
  commands.Add(Inbox);
  commands.Add(InviteGame);
}

}  // namespace tambrel::server
