/*
 * Leads a player to a lobby for a friends' race or a battle, then opens and finishes battle runs.
 * The lobby key ties the account to the kind of race, and for a battle also to its id. Rules for
 * runs are left to GuildBattleRun.
 */
#include "records/social_records.h"
#include "server/game/guild_battle.h"
#include "server/game/missions.h"
#include "server/handlers/handlers.h"
#include "server/sockets/socket_sign_ins.h"

namespace tambrel::server {
namespace {

// A room of friends races a championship; a battle finds its racers in the pool of the battle that is running.
ToC_FIND_LOBBY_SERVER FindLobby(Call& call, const ToS_FIND_LOBBY_SERVER& request) {
  if (request.type != "COOP" && request.type != "BATTLE") throw MalformedRequest();
  ToC_FIND_LOBBY_SERVER answer{.lobbySvrAddr = call.sockets->GetAddresses().lobby};
  if (request.type == "BATTLE") {
    const BattleSlot battle = GuildBattleRun::CheckLookup(call);
    answer.battleType = battle.type;
    answer.lobbySvrKey = call.sockets->OpenLobby(call.account.Id(), battle.type, battle.id);
  } else {
    // A friends' room belongs to no battle, so its key carries an empty id.
    answer.lobbySvrKey = call.sockets->OpenLobby(call.account.Id(), request.type, {});
  }
  return answer;
}

ToC_PLAY_GUILD_GAME PlayBattle(Call& call, const ToS_PLAY_GUILD_GAME& request) {
  GuildBattleRun run = call.account.Load<GuildBattleRun>();
  return run.Open(call, request);
}

ToC_FINISH_GUILD_GAME FinishBattle(Call& call, const ToS_FINISH_GUILD_GAME& request) {
  GuildBattleRun run = call.account.Load<GuildBattleRun>();
  // Copied before Finish, which may change it. A finish that leaves the paid race as it was, such
  // as a repeated one, is not counted towards missions again.
  const std::string paidBefore = run.paidRace;
  ToC_FINISH_GUILD_GAME answer = run.Finish(call, request);
  if (run.paidRace != paidBefore) CountRun(call, OrEmpty(request.playData));
  ReportMissions(call, answer);
  return answer;
}

}  // namespace

void AddBattleCommands(CommandTable& commands) {
  commands.Add(FindLobby);
  commands.Add(PlayBattle);
  commands.Add(FinishBattle);
}

}  // namespace tambrel::server
