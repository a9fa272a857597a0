#include "server/game/thema_run.h"

#include "records/run_records.h"
#include "server/game/career.h"
#include "server/game/guild_experience.h"
#include "server/game/guilds.h"
#include "server/game/missions.h"
#include "server/game/purse.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// A play while an earlier run is open is taken: a run left from the pause sends no finish.
ToC_PLAY_THEME_RUN_GAME PlayThemaRun(Call& call, const ToS_PLAY_THEME_RUN_GAME& request) {
  if (!request.playSetting) throw MalformedRequest();
  ThemaRun run = ThemaRun::Of(call);
  run.Open(call, request.startStage, *request.playSetting);
  call.account.Save(run);
  return {.playerSetting = request.playSetting, .playOptions = request.playOptions};
}

// A run that has been paid already is answered all the same: the client is waiting to show its result.
ToC_FINISH_THEME_RUN_GAME FinishThemaRun(Call& call, const ToS_FINISH_THEME_RUN_GAME& request) {
  ThemaRun run = ThemaRun::Of(call);
  Purse purse(call);
  if (run.Finish(call, request.playScore)) {
    purse.AddRunGold(request.playGold);
    purse.AddRunGold(request.bonusGold);
    purse.Add("EXP", RunExperience(call, request.playScore));
    CountRun(call, OrEmpty(request.playData));
  }
  call.account.Save(run);

  ToC_FINISH_THEME_RUN_GAME answer;
  ReportThemaRun(call, run, answer);
  ReportMissions(call, answer);
  purse.Settle(answer);
  return answer;
}

ToC_THEME_RUN_HISTORY ThemaRunHistory(Call& call, const ToS_THEME_RUN_HISTORY&) {
  const ThemaRun run = ThemaRun::Of(call);
  call.account.Save(run);
  return {.themeRunHistory = run.History(call)};
}

ToC_RECEIVE_THEME_RUN_REWARD ReceiveThemaRunReward(Call& call, const ToS_RECEIVE_THEME_RUN_REWARD& request) {
  ThemaRun run = ThemaRun::Of(call);
  Purse purse(call);
  const std::string reward = run.Receive(call, purse, request.themeRunId);
  call.account.Save(run);

  ToC_RECEIVE_THEME_RUN_REWARD answer{.result = Split(reward, ',')};
  if (const std::optional<Guild> guild = GuildOf(call, call.account))
    answer.guildInfo = GuildProgressInfo(call, *guild);
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddThemaRunCommands(CommandTable& commands) {
  commands.Add(PlayThemaRun);
  commands.Add(FinishThemaRun);
  commands.Add(ThemaRunHistory);
  commands.Add(ReceiveThemaRunReward);
}

}  // namespace tambrel::server
