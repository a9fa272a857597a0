/*
 * Opens and finishes runs of boss stages. Both handlers load the stages, let them apply the rules
 * with the purse, and settle the purse once everything that may change it has run.
 */
#include "server/game/boss.h"

#include "records/run_records.h"
#include "server/game/collection.h"
#include "server/game/missions.h"
#include "server/game/purse.h"
#include "server/game/special_tickets.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

ToC_PLAY_BOSSSTAGE PlayBoss(Call& call, const ToS_PLAY_BOSSSTAGE& request) {
  Purse purse(call);
  BossStages bosses = call.account.Load<BossStages>();
  bosses.Open(call, purse, request);
  // Made after Open, so the count and the time to the next ticket describe the state once the run
  // has been opened.
  const SpecialTickets tickets(call, purse);
  ToC_PLAY_BOSSSTAGE answer{.stageId = request.stageId,
                            .playSetting = request.playSetting,
                            .playOptions = std::vector<std::string>{},
                            .bossStage = bosses.Record(call),
                            .specialTicket = tickets.Count(),
                            .specialTicketLeftSec = tickets.SecondsToNext()};
  purse.Settle(answer);
  return answer;
}

// A finish of a run that has been paid, or was never opened, is answered all the same, and pays nothing.
ToC_FINISH_BOSSSTAGE FinishBoss(Call& call, const ToS_FINISH_BOSSSTAGE& request) {
  Purse purse(call);
  BossStages bosses = call.account.Load<BossStages>();
  // Asked before Finish runs below, since the answer decides whether this run counts for missions.
  const bool isOpen = bosses.IsRunOf(request.stageId);
  // Members are initialised in the order written, so Finish has run before Record describes the
  // stage. Swapping the two would report the state from before the result.
  ToC_FINISH_BOSSSTAGE answer{.stageId = request.stageId,
                              .playResult = TextMap<std::string>{},
                              .reward = bosses.Finish(call, purse, request),
                              .bossStage = bosses.Record(call)};
  if (isOpen) CountRun(call, OrEmpty(request.playData));
  ReportMissions(call, answer);
  // Loaded afresh here, after Finish, so that the lists show the collection as Finish left it.
  Collection::Of(call).Report(call, answer);
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddBossCommands(CommandTable& commands) {
  commands.Add(PlayBoss);
  commands.Add(FinishBoss);
}

}  // namespace tambrel::server
