/*
 * Lists the practice stages, opens a practice run and pays for its finish. The Practice loaded
 * from the account links the calls: PlayPractice opens a run in it, and FinishPractice later
 * settles that run. The handlers do not save it themselves but hand the call to Open and Finish.
 */
#include "server/game/practice.h"

#include "records/run_records.h"
#include "server/game/missions.h"
#include "server/game/purse.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

ToC_PRACTICE_STAGE_DATAS PracticeStages(Call& call, const ToS_PRACTICE_STAGE_DATAS&) {
  return {.stageInfo = call.account.Load<Practice>().Lists(call)};
}

ToC_PLAY_PRACTICE PlayPractice(Call& call, const ToS_PLAY_PRACTICE& request) {
  Practice practice = call.account.Load<Practice>();
  practice.Open(call, request);
  return {.stageId = request.stageId, .playSetting = request.playSetting};
}

// A finish of a run that has been paid, or was never opened, is answered all the same: the result is waiting for it.
ToC_FINISH_PRACTICE FinishPractice(Call& call, const ToS_FINISH_PRACTICE& request) {
  Practice practice = call.account.Load<Practice>();
  Purse purse(call);
  // Only a finish that Finish accepts counts towards the missions, so sending the same one again
  // does not count the run twice.
  if (practice.Finish(call, purse, request)) CountRun(call, OrEmpty(request.playData));
  // Built after Finish, so that today's gold and the stage lists are read with this run included.
  ToC_FINISH_PRACTICE answer{.stageId = request.stageId,
                             .playResult = TextMap<std::string>{},
                             .practiceType = std::string(PracticeListOf(request.stageId)),
                             .todayGainGold = purse.GoldEarnedToday(),
                             .stageInfo = practice.Lists(call)};
  ReportMissions(call, answer);
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddPracticeCommands(CommandTable& commands) {
  commands.Add(PracticeStages);
  commands.Add(PlayPractice);
  commands.Add(FinishPractice);
}

}  // namespace tambrel::server
