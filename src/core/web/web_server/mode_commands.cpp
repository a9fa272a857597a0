/*
 * Refreshes and unlocks data of the game modes outside a run: championship records, special modes,
 * thema run history, practice stages and episode chapters. Each command fills a request packet and
 * hands it to Send with the caller's callbacks and a handler that moves the answer into the shared
 * state. No state is kept here between request and answer, so the handlers look up GameData when
 * they run.
 */
#include "core/web/state/battle_info_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/thema_run_data.h"
#include "core/web/web_server/completions.h"
#include "core/web/web_server/send.h"
#include "engine/base/log.h"
#include "records/run_records.h"
#include "records/shop_records.h"

namespace tambrel {
namespace {

// Sections missing from the answer leave the earlier data in place, whereas the ticket is
// overwritten each time. A present battle list replaces the old one entirely, even if it is empty.
void TakeSpecialModes(const ToC_SPECIAL_MODE_DATAS& answer) {
  GameData& state = GameData::Get();
  state.specialTicket = answer.specialTicket;
  if (answer.battleInfo) state.battleInfoData = std::make_shared<BattleInfoData>(*answer.battleInfo);
  if (const auto& battles = answer.todayBattleList) {
    state.todayBattleDatas = std::vector<TodayBattleData>(battles->begin(), battles->end());
  }
  if (answer.bossStageInfo) state.ParseBossData(answer.bossStageInfo);
  if (answer.challengeInfo) {
    state.ParseChallengeData(answer.challengeInfo);
  } else {
    Log::Debug("packet.challengeInfo == null");
  }
}

// Rebuilds the history from scratch, so entries from an earlier request never mix in. A term
// counts only with both a score and a rank: score 500 with rank 0 is dropped. A missing list
// leaves the history empty.
void TakeThemaRunHistory(const ToC_THEME_RUN_HISTORY& answer) {
  auto& history = GameData::Get().themaRunHistoryDatas;
  history.clear();
  for (const P_ThemeRunHistory& term : OrEmpty(answer.themeRunHistory)) {
    if (term.score > 0 && term.rank > 0) history.push_back(std::make_shared<ThemaRunHistoryData>(term));
  }
}

}  // namespace

void WebServer::SendRefreshTermRecordData(OnCompleteRequest onComplete, OnErrorRequest onError) {
  Send(ToS_REFRESH_TERMRECORD{}, {onComplete, onError},
       [](const auto& answer) { GameData::Get().ParseChampionshipDatas(answer); });
}

void WebServer::SendRefreshChampionshipTodaySpecial(int changeNum, OnCompleteRequest onComplete) {
  Send(ToS_REFRESH_TODAYSPECIAL{.changeNum = changeNum}, {onComplete},
       [](const auto& answer) { GameData::Get().ParseChampionshipTodaySpecialDatas(answer.todaySpecials); });
}

void WebServer::SendRequestSpecialData(OnCompleteRequest onComplete, OnErrorRequest onError) {
  Send(ToS_SPECIAL_MODE_DATAS{}, {onComplete, onError}, TakeSpecialModes);
}

// Named initialisers set the loading mode while the error callback between them keeps its default.
void WebServer::SendSpecialTicketTick(OnCompleteRequest onComplete) {
  Send(ToS_SPECIAL_TICK{}, {.onComplete = onComplete, .loading = Loading::Late},
       [](const auto& answer) { TakeSpecialTickets(answer); });
}

void WebServer::SendRequestThemaRunHistoryData(OnCompleteRequest onComplete) {
  Send(ToS_THEME_RUN_HISTORY{}, {onComplete}, TakeThemaRunHistory);
}

void WebServer::SendReceiveThemaRuneward(const std::string& themaRunId, OnCompleteRequest onComplete) {
  Send(ToS_RECEIVE_THEME_RUN_REWARD{.themeRunId = themaRunId}, {onComplete}, [](const auto& answer) {
    GameData& state = GameData::Get();
    // Guild membership is judged when the answer arrives, not when the request is sent. Without
    // guild data, the goods in the result are skipped as well.
    if (!state.guildData) return;
    if (answer.guildInfo) state.guildData->RefreshGuildData(*answer.guildInfo);
    state.ParseGuildGoodsData(answer.result);
  });
}

void WebServer::SendRequestPracticeDatas(OnCompleteRequest onComplete) {
  Send(ToS_PRACTICE_STAGE_DATAS{}, {onComplete},
       [](const auto& answer) { GameData::Get().ParsePracticeDatas(answer.stageInfo); });
}

// Opening a chapter refreshes both levels of the episode data, chapters first and then their
// stages.
void WebServer::SendOpenEpisodeChapter(const std::string& chapterId, int8_t openKind, OnCompleteRequest onComplete) {
  Send(ToS_OPEN_CHAPTER{.chapterId = chapterId, .openKind = openKind}, {onComplete}, [](const auto& answer) {
    GameData::Get().ParseEpisodeChapterDatas(answer.epChapters);
    GameData::Get().ParseEpisodeStageDatas(answer.epStages);
  });
}

// Only the chapters are refreshed here, since claiming a reward leaves the stage data as it was.
// The reward itself goes through TakeBoxResults.
void WebServer::SendRequestEpisodeChapterReward(const std::string& chapterId, int rewardType,
                                                OnCompleteRequest onComplete) {
  Send(ToS_REWARD_CHAPTER{.rewardType = rewardType, .chapterId = chapterId}, {onComplete}, [](const auto& answer) {
    GameData::Get().ParseEpisodeChapterDatas(answer.epChapters);
    TakeBoxResults(answer.resultDatas);
  });
}

}  // namespace tambrel
