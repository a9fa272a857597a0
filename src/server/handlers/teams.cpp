#include "server/game/collection.h"
#include "server/handlers/handlers.h"
#include "web/records/shop_records.h"

namespace tambrel::server {
namespace {

// PENDING: camp (the costume lists, once an object has more than one)
ToC_CHANGE_PLAY_SETTING ChangeTeams(Call& call, const ToS_CHANGE_PLAY_SETTING& request) {
  Collection collection = Collection::Of(call);
  int slot = 0;
  for (const P_PlaySetting& team : OrEmpty(request.playSetting)) collection.SetTeam(slot++, team);
  collection.SelectTeam(request.selectPlaySetting);
  call.account.Save(collection);
  return {.playSetting = collection.teams, .selectPlaySetting = collection.selectedTeam};
}

}  // namespace

void AddTeamCommands(CommandTable& commands) { commands.Add(ChangeTeams); }

}  // namespace tambrel::server
