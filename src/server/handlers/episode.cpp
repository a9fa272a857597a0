/*
 * Answers the story's four commands: starting and ending a stage, opening a chapter and taking a
 * chapter's reward. Each handler loads the account's Episodes and lets it apply the request
 * together with a Purse. The answer is then built from that same Episodes object, and the purse is
 * settled into it last.
 */
#include "server/game/episode.h"
#include "records/run_records.h"
#include "records/shop_records.h"
#include "server/game/collection.h"
#include "server/game/missions.h"
#include "server/game/purse.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// A story stage answers with its chapter's stages, since the next one may have opened.
ToC_START_EPISODE_STAGE StartEpisodeStage(Call& call, const ToS_START_EPISODE_STAGE& request) {
  Episodes episodes = call.account.Load<Episodes>();
  Purse purse(call);
  // Has to run before StageRecords, which reads the same object and would otherwise list the
  // stages as they were.
  episodes.Start(call, purse, request);
  ToC_START_EPISODE_STAGE answer{.stageId = request.stageId,
                                 .epStages = episodes.StageRecords(call, ChapterOfStage(request.stageId))};
  purse.Settle(answer);
  return answer;
}

ToC_END_EPISODE_STAGE EndEpisodeStage(Call& call, const ToS_END_EPISODE_STAGE& request) {
  Episodes episodes = call.account.Load<Episodes>();
  Purse purse(call);
  episodes.Finish(call, purse, request);
  // The run is counted before ReportMissions below, so that the missions in the answer can already
  // include it.
  CountRun(call, OrEmpty(request.playData));
  // GoldEarnedToday is asked for only after Finish has had the purse, so the day's total can
  // include this stage's gold.
  ToC_END_EPISODE_STAGE answer{.stageId = request.stageId,
                               .epStages = episodes.StageRecords(call, ChapterOfStage(request.stageId)),
                               .resultDatas = std::vector<std::string>{},
                               .todayGainGold = purse.GoldEarnedToday()};
  ReportMissions(call, answer);
  purse.Settle(answer);
  return answer;
}

ToC_OPEN_CHAPTER UnlockChapter(Call& call, const ToS_OPEN_CHAPTER& request) {
  Episodes episodes = call.account.Load<Episodes>();
  Purse purse(call);
  episodes.Open(call, purse, request);
  // Read after Open, so that the chapter just opened is among them. The answer carries this one
  // chapter, not the whole map, and the dereference below needs it to be there.
  const TextMap<P_EpisodeChapter> chapters = episodes.ChapterRecords();
  ToC_OPEN_CHAPTER answer{
      .chapterId = request.chapterId,
      .epChapters = TextMap<P_EpisodeChapter>{{request.chapterId, *chapters.Find(request.chapterId)}},
      .epStages = episodes.StageRecords(call, request.chapterId)};
  purse.Settle(answer);
  return answer;
}

ToC_REWARD_CHAPTER RewardChapter(Call& call, const ToS_REWARD_CHAPTER& request) {
  Episodes episodes = call.account.Load<Episodes>();
  Purse purse(call);
  std::vector<std::string> results = episodes.TakeReward(call, purse, request);
  const TextMap<P_EpisodeChapter> chapters = episodes.ChapterRecords();
  ToC_REWARD_CHAPTER answer{
      .chapterId = request.chapterId,
      .rewardType = request.rewardType,
      .epChapters = TextMap<P_EpisodeChapter>{{request.chapterId, *chapters.Find(request.chapterId)}},
      .resultDatas = std::move(results)};
  // The collection is looked up after TakeReward, so what the reward changed in it can reach the
  // answer.
  Collection::Of(call).Report(call, answer);
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddEpisodeCommands(CommandTable& commands) {
  commands.Add(StartEpisodeStage);
  commands.Add(EndEpisodeStage);
  commands.Add(UnlockChapter);
  commands.Add(RewardChapter);
}

}  // namespace tambrel::server
