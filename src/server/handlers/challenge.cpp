/*
 * Serves the special modes: the ticket timer, the page that lists challenges, battles and the
 * day's boss, and the start and finish of a challenge. Tickets are worked out together with the
 * purse, so each handler makes the purse first and settles it last. Challenge rules and results
 * stay in Challenges, whose finish also decides whether missions count the run.
 */
#include "server/game/challenge.h"

#include "records/run_records.h"
#include "server/game/boss.h"
#include "server/game/guild_battle.h"
#include "server/game/missions.h"
#include "server/game/purse.h"
#include "server/game/special_tickets.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

ToC_SPECIAL_TICK TickTickets(Call& call, const ToS_SPECIAL_TICK&) {
  Purse purse(call);
  // Takes the purse as well as the call, which is why even this plain query settles the purse
  // before answering.
  const SpecialTickets tickets(call, purse);
  ToC_SPECIAL_TICK answer{.specialTicket = tickets.Count(), .specialTicketLeftSec = tickets.SecondsToNext()};
  purse.Settle(answer);
  return answer;
}

ToC_SPECIAL_MODE_DATAS SpecialModes(Call& call, const ToS_SPECIAL_MODE_DATAS&) {
  Purse purse(call);
  const SpecialTickets tickets(call, purse);
  ToC_SPECIAL_MODE_DATAS answer{.specialTicket = tickets.Count()};

  // Challenges.
  answer.challengeInfo = call.account.Load<Challenges>().Info(call);

  // The battles.
  for (const BattleSlot& battle : BattleSlot::OfTheDay(call)) {
    // The list is created with the first battle, so on a day without battles the field stays
    // absent and is not sent as an empty list.
    if (!answer.todayBattleList) answer.todayBattleList.emplace();
    answer.todayBattleList->push_back(battle.Listed());
  }
  // Set only when a battle is announced; otherwise the field keeps its default.
  if (const auto battle = BattleSlot::Announced(call)) answer.battleInfo = battle->Info(call.now);

  // The boss of the day.
  answer.bossStageInfo = call.account.Load<BossStages>().Record(call);

  purse.Settle(answer);
  return answer;
}

ToC_PLAY_CHALLENGE PlayChallenge(Call& call, const ToS_PLAY_CHALLENGE& request) {
  Purse purse(call);
  Challenges challenges = call.account.Load<Challenges>();
  challenges.Open(call, purse, request);
  // Made after Open, so the answer shows the tickets as they stand once the challenge has started.
  const SpecialTickets tickets(call, purse);
  ToC_PLAY_CHALLENGE answer{.challengeId = request.challengeId,
                            .playSetting = request.playSetting,
                            .specialTicket = tickets.Count(),
                            .specialTicketLeftSec = tickets.SecondsToNext()};
  purse.Settle(answer);
  return answer;
}

// A finish of a run that has been paid, or was never opened, is answered all the same: the result is waiting for it.
ToC_FINISH_CHALLENGE FinishChallenge(Call& call, const ToS_FINISH_CHALLENGE& request) {
  Purse purse(call);
  Challenges challenges = call.account.Load<Challenges>();
  // Finish answers whether this result should count. On a repeated finish the missions are left
  // alone, yet the stored result below is still sent.
  if (challenges.Finish(call, purse, request)) CountRun(call, OrEmpty(request.playData));
  ToC_FINISH_CHALLENGE answer{
      .challengeId = request.challengeId, .playResult = TextMap<std::string>{}, .challengeInfo = challenges.Info(call)};
  // Must follow CountRun, so that the progress in the answer includes this run.
  ReportMissions(call, answer);
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddChallengeCommands(CommandTable& commands) {
  commands.Add(TickTickets);
  commands.Add(SpecialModes);
  commands.Add(PlayChallenge);
  commands.Add(FinishChallenge);
}

}  // namespace tambrel::server
