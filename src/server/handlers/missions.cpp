/*
 * Grants the rewards of missions and achievements, one at a time or a whole tab at once. Each
 * handler supplies only the step that gives its rewards; Paying loads the collection and purse for
 * it, saves what it changed and fills the answer. A step that throws leaves Paying before the
 * save, so no answer is built.
 */
#include "server/game/missions.h"
#include "records/shop_records.h"
#include "server/game/collection.h"
#include "server/game/purse.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// Pays, and answers with the results of the cards and costumes, every mission list, the collection and the balances.
template <class Answer, class Step>
Answer Paying(Call& call, const Step& step) {
  Collection collection = Collection::Of(call);
  Purse purse(call);
  Answer answer;
  answer.result = step(collection, purse);
  // The step works on this local collection, so its changes last only through this save.
  call.account.Save(collection);
  collection.Report(call, answer);
  ReportMissions(call, answer);
  purse.Settle(answer);
  return answer;
}

ToC_RECEIVE_MISSION_REWARD ReceiveMissionReward(Call& call, const ToS_RECEIVE_MISSION_REWARD& request) {
  return Paying<ToC_RECEIVE_MISSION_REWARD>(call, [&](Collection& collection, Purse& purse) {
    return ReceiveMission(call, collection, purse, request.missionId, false);
  });
}

ToC_RECEIVE_ACHIEVEMENT_REWARD ReceiveAchievementReward(Call& call, const ToS_RECEIVE_ACHIEVEMENT_REWARD& request) {
  return Paying<ToC_RECEIVE_ACHIEVEMENT_REWARD>(call, [&](Collection& collection, Purse& purse) {
    return ReceiveMission(call, collection, purse, request.achievementId, true);
  });
}

ToC_RECEIVE_ALL_REWARD ReceiveAllRewards(Call& call, const ToS_RECEIVE_ALL_REWARD& request) {
  const auto tab = static_cast<MissionTab>(request.receiveType);
  // The cast accepts any number that the request holds, so the tab is checked before anything is
  // loaded.
  if (tab != MissionTab::Achievement && tab != MissionTab::Daily && tab != MissionTab::Scroll) throw MalformedRequest();
  return Paying<ToC_RECEIVE_ALL_REWARD>(
      call, [&](Collection& collection, Purse& purse) { return ReceiveAllMissions(call, collection, purse, tab); });
}

}  // namespace

void AddMissionCommands(CommandTable& commands) {
  commands.Add(ReceiveMissionReward);
  commands.Add(ReceiveAchievementReward);
  commands.Add(ReceiveAllRewards);
}

}  // namespace tambrel::server
