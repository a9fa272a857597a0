/*
 * Serves the camp, where players unlock, level up and awaken objects, buy and enchant costumes,
 * collect costume rewards and try objects out. The steps that cost or pay something go through one
 * shared frame, which loads the collection and purse, runs the step, then saves and reports.
 * Trials use neither and keep their own document.
 */
#include "server/game/camp.h"
#include "records/run_records.h"
#include "records/shop_records.h"
#include "server/game/collection.h"
#include "server/game/costumes.h"
#include "server/game/experience.h"
#include "server/game/purse.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// Runs one step that cards and currencies pay for, and answers it with every object list, the collections and the
// balances.
template <class Answer, class Step>
Answer Paying(Call& call, const Step& step) {
  // The step works on this one collection and purse, so it must change them and not load its own
  // copy: the save below would overwrite whatever a second copy had stored.
  Collection collection = Collection::Of(call);
  Purse purse(call);
  Answer answer;
  // A step refuses by throwing, which skips the save and the report below.
  step(collection, purse, answer);
  call.account.Save(collection);
  // Reported after the step, so the lists in the answer already contain its changes.
  collection.Report(call, answer);
  purse.Settle(answer);
  return answer;
}

ToC_UNLOCK_OBJECT Unlock(Call& call, const ToS_UNLOCK_OBJECT& request) {
  return Paying<ToC_UNLOCK_OBJECT>(
      call, [&](Collection& collection, Purse& purse, auto&) { UnlockObject(call, collection, purse, request); });
}

ToC_OBJECT_LEVEL_UP LevelUp(Call& call, const ToS_OBJECT_LEVEL_UP& request) {
  return Paying<ToC_OBJECT_LEVEL_UP>(
      call, [&](Collection& collection, Purse& purse, auto&) { LevelUpObject(call, collection, purse, request); });
}

ToC_OBJECT_AWAKEN Awaken(Call& call, const ToS_OBJECT_AWAKEN& request) {
  // Names the answer's type, unlike the steps that ignore it, because awakening also fills in a
  // reward.
  return Paying<ToC_OBJECT_AWAKEN>(call, [&](Collection& collection, Purse& purse, ToC_OBJECT_AWAKEN& answer) {
    answer.reward = AwakenObject(call, collection, purse, request);
  });
}

ToC_OPEN_COSTUME BuyCostume(Call& call, const ToS_OPEN_COSTUME& request) {
  return Paying<ToC_OPEN_COSTUME>(
      call, [&](Collection& collection, Purse& purse, auto&) { OpenCostume(call, collection, purse, request); });
}

ToC_COSTUME_LEVEL_UP EnchantCostume(Call& call, const ToS_COSTUME_LEVEL_UP& request) {
  return Paying<ToC_COSTUME_LEVEL_UP>(
      call, [&](Collection& collection, Purse& purse, auto&) { LevelUpCostume(call, collection, purse, request); });
}

ToC_RECEIVE_COSTUME_COLLECTION_REWARD ReceiveCollection(Call& call,
                                                        const ToS_RECEIVE_COSTUME_COLLECTION_REWARD& request) {
  return Paying<ToC_RECEIVE_COSTUME_COLLECTION_REWARD>(
      call, [&](Collection& collection, Purse& purse, ToC_RECEIVE_COSTUME_COLLECTION_REWARD& answer) {
        answer.result = ReceiveCostumeCollection(call, collection, purse, request.costumeCollectionId);
      });
}

ToC_PLAY_EXPERIENCE PlayTrial(Call& call, const ToS_PLAY_EXPERIENCE& request) {
  Trials trials = Trials::Of(call);
  trials.Open(call, request);
  call.account.Save(trials);
  // Read after Open, so it is the number left once this trial has been started.
  return {.experienceCount = trials.left};
}

// A trial pays nothing, so a finish without an open run is answered as one with it.
ToC_FINISH_EXPERIENCE FinishTrial(Call& call, const ToS_FINISH_EXPERIENCE&) {
  Trials trials = Trials::Of(call);
  // Closes without asking whether a trial is open, so a repeated finish gets the same empty
  // answer.
  trials.Close();
  call.account.Save(trials);
  return {};
}

}  // namespace

void AddCampCommands(CommandTable& commands) {
  commands.Add(Unlock);
  commands.Add(LevelUp);
  commands.Add(Awaken);
  commands.Add(BuyCostume);
  commands.Add(EnchantCostume);
  commands.Add(ReceiveCollection);
  commands.Add(PlayTrial);
  commands.Add(FinishTrial);
}

}  // namespace tambrel::server
