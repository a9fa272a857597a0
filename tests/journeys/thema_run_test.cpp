// The thema run: its panel, start stages, team, history and result, against the local server.

#include <chrono>

#include "app/game_options.h"
#include "app/util.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "resources/game_tables.h"
#include "resources/tables/championship_rows.h"
#include "screens/lobby/lobby.h"
#include "support/journey.h"
#include "web/state/game_data.h"
#include "web/state/thema_run_data.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;

class ThemaRun : public Journey {
 protected:
  static GameData& Data() { return GameData::Get(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }

  // The lobby's banners: the league's, the coupon's, then the thema run's.
  void OpenPanel() { Play("tap btnBanner[3]\n until UIThemaPanel\n wait 0.5"); }

  // A run of that score, told to the server without being played.
  void ReportRun(int64_t score) {
    const Ref<WebServer> server = WebServer::Instance();
    bool isDone = false;
    server->SendPlayGameThemaRun(1, Data().CurPlaySetting(), {}, {});
    server->SendFinishThemaRun(3, score, 0, 0, 60, {}, {}, [&] { isDone = true; }, {});
    driver->Until([&] { return isDone; }, "the run to be counted");
  }

  void ComeBackAfter(TimeSpan absence) {
    Launch(absence);
    SignIn();
    Play("wait 1");
  }
};

TEST_F(ThemaRun, TheBannerOpensThePanelWithNoScoreYet) {
  SignIn();
  OpenPanel();
  ASSERT_TRUE(Data().themaRunInfoData);
  driver->Expect("lblThemaName", Data().themaRunInfoData->GetTitle());
  Play("expect lblBestScore No score\n expect lblRewardExp 0\n expect lblRewardGold 0\n until objNoScore");
  // Without a guild only experience and gold are offered.
  EXPECT_FALSE(Shows("objGuildReward"));
  EXPECT_FALSE(Shows("objRankingScroll"));
  EXPECT_FALSE(Shows("objHistoryBadge"));
  Play("key back\n gone UIThemaPanel");
}

TEST_F(ThemaRun, AStoredStartBeyondTheLimitOpensAtTheLimit) {
  SignIn();
  GameOptions::SetThemaWarpStage(9);
  OpenPanel();
  Play("expect uiStageWarp/lblStage 8 ~ 10");
  EXPECT_EQ(GameOptions::GetThemaWarpStage(), 7);
  // Drawn disabled, the next button says why it goes no further.
  Play("tap btnNext\n wait 0.3\n expect UIGlobalNotice A thema run can start at stage 8 at the latest.");
  Play("expect uiStageWarp/lblStage 8 ~ 10\n tap btnPrev\n expect uiStageWarp/lblStage 7 ~ 9");
  EXPECT_EQ(GameOptions::GetThemaWarpStage(), 6);
}

TEST_F(ThemaRun, TheDaysBestRanksThePlayerAndPricesThePlace) {
  SignIn();
  ReportRun(30'000);
  ReportRun(12'000);
  ComeBackAfter({});
  OpenPanel();
  const ThemaRunInfoData& term = *Data().themaRunInfoData;
  EXPECT_EQ(term.bestScore, 30'000);
  ASSERT_GE(term.ranking, 1);
  const ThemaRunRankRewardData* row = Tables().GetThemaRunRankRewardData(term.ranking);
  ASSERT_TRUE(row);
  driver->Expect("lblBestScore", "30,000");
  driver->Expect("lblRewardGold", Util::GetCommaString(row->gold));
  Play("until objRankingScroll\n wait 0.5");
  EXPECT_EQ(Data().themaRunLeagueUserDatas.size(), 50u);
}

TEST_F(ThemaRun, ARefusedStartLeavesThePanelWorking) {
  SignIn();
  const int code = Data().themaRunInfoData->themaCode;
  // A pet that the player does not own, remembered for this thema.
  GameOptions::SetQuickSettingData("THEMA_PET_" + std::to_string(code), "P008_C1");
  OpenPanel();
  Play(
      "tap btnStart\n until UISystemPopup 5\n expect UISystemPopup That team cannot be used.\n tap "
      "UISystemPopup/btnOK");
  Play("gone UISystemPopup\n gone uiNormalLoading 5\n tap btnHistory\n until UIPopupThemaHistory");
}

TEST_F(ThemaRun, TheBackKeyClosesThePickListBeforeThePanel) {
  SignIn();
  OpenPanel();
  Play("tap tabs[1]\n until btnCover\n key back\n gone btnCover\n wait 0.3");
  EXPECT_TRUE(Shows("UIThemaPanel"));
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Thema);
  Play("key back\n gone UIThemaPanel");
}

TEST_F(ThemaRun, PastDaysWaitInTheHistoryUntilCollected) {
  SignIn();
  ReportRun(20'000);
  ComeBackAfter(24h);
  ReportRun(25'000);
  ComeBackAfter(24h);
  OpenPanel();
  Play("expect objHistoryBadge 2\n tap btnHistory\n until UIPopupThemaHistory\n wait 0.5");
  // The latest first.
  ASSERT_EQ(Data().themaRunHistoryDatas.size(), 2u);
  EXPECT_LT(Data().themaRunHistoryDatas[0]->time, Data().themaRunHistoryDatas[1]->time);
  EXPECT_EQ(Data().themaRunHistoryDatas[0]->bestScore, 25'000);
  driver->Expect("history[1]/lblBestScore", "25,000");

  const int gold = Data().gold;
  const ThemaRunRankRewardData* row = Tables().GetThemaRunRankRewardData(Data().themaRunHistoryDatas[0]->ranking);
  ASSERT_TRUE(row);
  Play("tap history[1]/btnReceive\n wait 1");
  EXPECT_GE(Data().gold, gold + row->gold);
  EXPECT_FALSE(Data().themaRunHistoryDatas[0]->isReceptible);
  driver->Expect("history[1]/btnReceive", "Collected");
  driver->Expect("history[1]/rewardLabels[2]", "x" + std::to_string(row->gold));
}

TEST_F(ThemaRun, TheHistoryListsTheLatestDayFirst) {
  Launch();
  AccountPreset past;
  past.Set("themas=100:30000,5:20000,3600:25000");
  driver->FurnishAccount(past);
  SignIn();
  OpenPanel();
  Play("expect objHistoryBadge 3\n tap btnHistory\n until UIPopupThemaHistory\n wait 0.5");
  driver->Expect("history[1]/uiTimerAgo", "Just now");
  driver->Expect("history[2]/uiTimerAgo", "1m ago");
  driver->Expect("history[3]/uiTimerAgo", "1h 0m ago");
  driver->Expect("history[2]/lblBestScore", "30,000");
}

TEST_F(ThemaRun, AtTenInTheEveningThePanelTurnsToPreparing) {
  SignIn();
  ReportRun(20'000);
  // The journey's clock stands at noon on the server's calendar.
  ComeBackAfter(10h + 30min);
  OpenPanel();
  Play("until objPrepare\n expect lblCalculate Places are final. Next thema in");
  EXPECT_FALSE(Shows("btnStart"));
  EXPECT_EQ(Data().themaRunInfoData->state, "PREPARE");
  // The day's ranking stays to be seen.
  Play("until objRankingScroll");
  driver->Expect("lblBestScore", "20,000");
}

TEST_F(ThemaRun, APlayedRunEndsInItsResultAndALeaveGoesBackToThePanel) {
  SignIn();
  OpenPanel();
  Play("tap btnStart\n until UIResultThemaRun 240\n until btnSkip 5\n tap btnSkip");
  // The first run of the day is a new best.
  EXPECT_TRUE(Shows("objBestScore"));
  Play("until btnStatGame\n tap btnClose\n until UIThemaPanel 30\n until objRankingScroll");
}

}  // namespace
}  // namespace tambrel
