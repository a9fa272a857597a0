// The thema run: its panel, start stages, team, history and result, against the local server.

#include <gmock/gmock.h>

#include <chrono>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/thema_run_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/championship_rows.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_content_theme.h"
#include "screens/modes/ui_thema_setting.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;

// Tests reach a state in two ways: by scripted taps on the panel, or by reporting runs to the
// server and launching again, so that the next sign-in brings what the server has counted.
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
    // The start goes out before the finish, which is the only one of the two with a callback. That
    // callback writes to a local by reference, so the method has to wait for it before it returns.
    server->SendPlayGameThemaRun(1, Data().CurPlaySetting(), {}, {});
    server->SendFinishThemaRun(3, score, 0, 0, 60, {}, {}, [&] { isDone = true; }, {});
    driver->Until([&] { return isDone; }, "the run to be counted");
  }

  // Starts the client again with the clock moved on by the absence. An empty absence keeps the
  // same day and serves just to sign in afresh.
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
  // The ranking stays hidden while the player has no score; later tests wait for this same node
  // once a run has been counted.
  EXPECT_FALSE(Shows("objRankingScroll"));
  EXPECT_FALSE(Shows("objHistoryBadge"));
  Play("key back\n gone UIThemaPanel");
}

TEST_F(ThemaRun, AStoredStartBeyondTheLimitOpensAtTheLimit) {
  SignIn();
  // The stored stage counts from 0 and the label from 1, spanning three stages: a stored 7 reads 8
  // ~ 10, and 6 reads 7 ~ 9. The stored 9 is beyond the limit, so opening the panel lowers it to 7
  // and writes that back to the options.
  GameOptions::SetThemaWarpStage(9);
  OpenPanel();
  Play("expect uiStageWarp/lblStage 8 ~ 10");
  EXPECT_EQ(GameOptions::GetThemaWarpStage(), 7);
  // At the limit the next button stays in sight but takes no tap.
  ASSERT_TRUE(Shows("uiStageWarp/btnNext"));
  EXPECT_FALSE(FindVisible("uiStageWarp/btnNext").front()->GetComponent<UICustomButton>()->IsButtonEnabled());
  Play("expect uiStageWarp/lblStage 8 ~ 10\n tap btnPrev\n expect uiStageWarp/lblStage 7 ~ 9");
  // One tap on the previous button is stored at once, without a start or a closing of the panel.
  EXPECT_EQ(GameOptions::GetThemaWarpStage(), 6);
}

TEST_F(ThemaRun, TheDaysBestRanksThePlayerAndPricesThePlace) {
  SignIn();
  // The lower score comes second, so a best of 30,000 shows that the day keeps its highest run and
  // not its last.
  ReportRun(30'000);
  ReportRun(12'000);
  ComeBackAfter({});
  kHudShots.UseLanguage();
  OpenPanel();
  const ThemaRunInfoData& term = *Data().themaRunInfoData;
  EXPECT_EQ(term.bestScore, 30'000);
  // Places count from 1. The place is then the key to the reward row, from which the expected gold
  // is taken instead of a fixed amount.
  ASSERT_GE(term.ranking, 1);
  const ThemaRunRankRewardData* row = Tables().GetThemaRunRankRewardData(term.ranking);
  ASSERT_TRUE(row);
  driver->Expect("lblBestScore", "30,000");
  driver->Expect("lblRewardGold", Util::GetCommaString(row->gold));
  Play("until objRankingScroll\n wait 0.5");
  // The ranking's window, its hit area and its bar are 425 high.
  EXPECT_EQ(FindVisible("uiRecycleScroll").front()->GetComponent<BoxCollider>()->Size(), Vec2(490, 425));
  EXPECT_EQ(FindVisible("objRankingScroll").front()->LocalPosition(), Vec3(0, -89, 0));
  kHudShots.Take(*driver, "thema_panel_ranking");
  driver->Resize(options.size);
  EXPECT_EQ(Data().themaRunLeagueUserDatas.size(), 50u);
}

TEST_F(ThemaRun, ARefusedStartLeavesThePanelWorking) {
  SignIn();
  // The remembered pet is kept under a key that ends in the thema's code, so the code has to come
  // from the sign-in's data. It is stored before the panel opens, and the start is then refused
  // with a popup.
  const int code = Data().themaRunInfoData->themaCode;
  // A pet that the player does not own, remembered for this thema.
  GameOptions::SetQuickSettingData("THEMA_PET_" + std::to_string(code), "P008_C1");
  OpenPanel();
  Play(
      "tap btnStart\n until UISystemPopup 5\n expect UISystemPopup That team cannot be used.\n tap "
      "UISystemPopup/btnOK");
  // Opening the history after the refusal proves that the loading cover is gone and that the panel
  // takes taps again.
  Play("gone UISystemPopup\n gone uiNormalLoading 5\n tap btnHistory\n until UIPopupThemaHistory");
}

TEST_F(ThemaRun, TheBackKeyLeavesThePanelWithItsListOpenAndTheNextVisitFindsItClosed) {
  SignIn();
  OpenPanel();
  // The tab opens a list with a cover over the panel. One press of the back key closes the whole
  // panel, not the list alone.
  Play("tap tabs[1]\n until btnCover\n key back\n gone UIThemaPanel");
  EXPECT_NE(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Thema);
  OpenPanel();
  EXPECT_FALSE(Shows("btnCover"));
  EXPECT_EQ(FindVisible("uiThemaSetting").front()->GetComponent<UIThemaSetting>()->GetTabType(),
            UIQuickSetting::TabType::None);
}

// The team keeps below the counters, and on a wide window it stands as far from the board as from the start stages.
TEST_F(ThemaRun, TheTeamStandsClearOfTheCountersAndBetweenTheBoardAndTheStartStages) {
  SignIn();
  OpenPanel();
  // Returns two gaps: from the board's right edge to the team, and from the team to the start
  // stages. With a board ending at 400, a team from 450 to 500 and stages from 555, they are 50
  // and 55, which is within the 8 allowed. Screen y grows upwards, so the team's top must not pass
  // the counters' bottom.
  const auto place = [] {
    const Rect team = ScreenAreaOf("uiThemaSetting/tabs[1]");
    EXPECT_LE(team.max.y, ScreenAreaOf("UICurrencyPanel/btnGold").min.y);
    return std::pair{team.min.x - ScreenAreaOf("board").max.x, ScreenAreaOf("uiStageWarp").min.x - team.max.x};
  };
  // At the usual size only the check against the counters inside the call matters; the gaps are
  // compared on the wide window alone.
  place();
  driver->Resize({1560, 720});
  Play("wait 0.1");
  const auto [fromBoard, fromStages] = place();
  driver->Resize(options.size);
  EXPECT_NEAR(fromBoard, fromStages, 8);
}

TEST_F(ThemaRun, PastDaysWaitInTheHistoryUntilCollected) {
  SignIn();
  // One run on each of two days, with a day's absence after each, leaves two closed days to
  // collect.
  ReportRun(20'000);
  ComeBackAfter(24h);
  ReportRun(25'000);
  ComeBackAfter(24h);
  OpenPanel();
  Play("expect objHistoryBadge 2\n tap btnHistory\n until UIPopupThemaHistory\n wait 0.5");
  // The latest first.
  ASSERT_EQ(Data().themaRunHistoryDatas.size(), 2u);
  // A smaller time is a more recent day: the first entry holds the 25,000 of the second day. Nodes
  // count from 1 and the data from 0, so history[1] shows entry 0.
  EXPECT_LT(Data().themaRunHistoryDatas[0]->time, Data().themaRunHistoryDatas[1]->time);
  EXPECT_EQ(Data().themaRunHistoryDatas[0]->bestScore, 25'000);
  driver->Expect("history[1]/lblBestScore", "25,000");

  const int gold = Data().gold;
  const ThemaRunRankRewardData* row = Tables().GetThemaRunRankRewardData(Data().themaRunHistoryDatas[0]->ranking);
  ASSERT_TRUE(row);
  // The row must hold a guild share above zero; otherwise its absence from the announcements below
  // would prove nothing.
  ASSERT_GT(row->guildExp, 0);
  ASSERT_GT(row->guildCoin, 0);
  Play("tap history[1]/btnReceive\n until objCenterNoticeUI 5");
  // Outside a guild the guild's share is neither paid nor announced.
  Play("wait 0.1");
  std::vector<std::string> announced;
  for (const Ref<Node>& gain : FindVisible("objCenterGet")) {
    announced.push_back(gain->GetComponent<Image>()->SpriteName());
  }
  EXPECT_THAT(announced, testing::UnorderedElementsAre("Icon_EXPStar", "Icon_Gold"));
  Play("wait 1");
  EXPECT_GE(Data().gold, gold + row->gold);
  EXPECT_FALSE(Data().themaRunHistoryDatas[0]->isReceptible);
  driver->Expect("history[1]/btnReceive", "Collected");
  // The amount as it is, without thousands marks.
  ASSERT_GE(row->gold, 1000);
  // The assertion of at least 1,000 gives this check its meaning: 1500 has to read x1500, where a
  // marked amount would read x1,500.
  driver->Expect("history[1]/rewardLabels[2]", Format("x{0}", row->gold));
}

TEST_F(ThemaRun, TheHistoryListsTheLatestDayFirst) {
  Launch();
  AccountPreset past;
  // Each entry is the seconds since the day ended and its score, given out of order on purpose.
  // Sorted by age, 5 reads as just now, 100 as one minute and 3600 as one hour, so the 30,000
  // lands in the second row.
  past.Set("themas=100:30000,5:20000,3600:25000");
  // The account is furnished between the launch and the sign-in, so that the sign-in already finds
  // these days.
  driver->FurnishAccount(past);
  SignIn();
  OpenPanel();
  Play("expect objHistoryBadge 3\n tap btnHistory\n until UIPopupThemaHistory\n wait 0.5");
  driver->Expect("history[1]/uiTimerAgo", "Just now");
  driver->Expect("history[2]/uiTimerAgo", "1m ago");
  driver->Expect("history[3]/uiTimerAgo", "1h 0m ago");
  driver->Expect("history[2]/lblBestScore", "30,000");
  // The time since each day follows the end of its title, 5 after it.
  for (int row = 1; row <= 3; ++row) {
    const std::string at = Format("history[{0}]/", row);
    const float title = FindVisible(at + "lblTitle").front()->GetComponent<Label>()->Width();
    // The expected place follows from the width of each row's own title: one 100 wide puts the
    // time at 100 - 281.6 + 5 = -176.6.
    EXPECT_NEAR(FindVisible(at + "uiTimerAgo").front()->LocalPosition().x, title - 281.6f + 5, 0.01f) << row;
  }
  kHudShots.UseLanguage();
  Play("key back\n gone UIPopupThemaHistory\n tap btnHistory\n until UIPopupThemaHistory\n wait 0.5");
  kHudShots.Take(*driver, "thema_history");
  driver->Resize(options.size);
}

TEST_F(ThemaRun, AtTenInTheEveningThePanelTurnsToPreparing) {
  SignIn();
  // The run is reported before the evening. Ten and a half hours after noon is 22:30 on the same
  // day, so the score still belongs to the day whose places are now final.
  ReportRun(20'000);
  // The journey's clock stands at noon on the server's calendar.
  ComeBackAfter(10h + 30min);
  OpenPanel();
  Play("until objPrepare\n expect lblCalculate Places are final. Next one in");
  EXPECT_EQ(Data().themaRunInfoData->state, "PREPARE");
  // A start is refused until the next thema begins, and the panel takes taps again.
  Play("tap btnStart\n until UISystemPopup 10");
  driver->Expect("UISystemPopup", TextDataManager::GetSystemText("TEXT_SERVER_THEMA_PREPARING"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n gone objCover 5");
  // The day's ranking stays to be seen.
  Play("until objRankingScroll");
  driver->Expect("lblBestScore", "20,000");
}

TEST_F(ThemaRun, APlayedRunEndsInItsResultAndALeaveGoesBackToThePanel) {
  SignIn();
  kHudShots.UseLanguage();
  OpenPanel();
  Play("tap btnStart\n until UIResultThemaRun 240\n until btnSkip 5\n tap btnSkip");
  // The first run of the day is a new best: its badge shows, without an effect of its own.
  EXPECT_TRUE(Shows("objBestScore"));
  EXPECT_FALSE(Shows("UIResultThemaRun/uiEffectBestScore"));
  Play("until btnStatGame\n wait 0.5");
  kHudShots.Take(*driver, "thema_result");
  // The panel comes back with the ranking in view, because the run just played has given the
  // player a score.
  Play("tap btnClose\n until UIThemaPanel 30\n until objRankingScroll");
}

TEST_F(ThemaRun, AThemeRankingRowShowsThePlayerOnTheDaysThemaAndItsFaceLeadsToTheProfile) {
  SignIn();
  OpenPanel();
  ASSERT_FALSE(Data().themaRunLeagueUserDatas.empty());
  const ThemaRunLeagueUserData& rival = *Data().themaRunLeagueUserDatas.back();
  // Set by hand so that the row's thema name is the same whatever the server's thema of the day
  // is.
  Data().themeRunType = "GHOST";
  const Ref<UIContentTheme> row = ResourceManager::LoadResource<UIContentTheme>("Thema/RankingRow");
  row->GetNode().SetName("themeRow");
  row->GetNode().SetParent(FindVisible("UIThemaPanel").front());
  row->GetNode().SetLocalPosition(0, 0);
  // The id, name and picture are those of a user the server knows, since the tap on the face below
  // asks for that user's profile. The level and score are the test's own.
  auto user = std::make_shared<GameUserData>(rival.userID, rival.nickname, rival.picture);
  user->userLevel = 31;
  user->themaScore = 1'234'567;

  const auto colour = [](std::string_view node) { return FindVisible(node).front()->GetComponent<Image>()->color; };
  struct Case {
    int ranking;
    const char* first;
    const char* third;
  };
  // Places 3 and 4 lie on either side of a change in colours. The same row is refreshed for both,
  // so the second case also shows that the colours of the first do not stay behind.
  for (const Case& c : {Case{3, "7bddf5", "adeffd"}, Case{4, "4cc6f3", "ffffff"}}) {
    row->RefreshData(user, c.ranking);
    Play("wait 0.1");
    driver->Expect("themeRow/lblRanking", std::to_string(c.ranking));
    EXPECT_EQ(colour("themeRow/sprBackground1"), Util::HexToColor(c.first)) << c.ranking;
    EXPECT_EQ(colour("themeRow/sprBackground3"), Util::HexToColor(c.third)) << c.ranking;
  }
  driver->Expect("themeRow/lblLevel", "Rank.31");
  driver->Expect("themeRow/lblNickname", rival.nickname);
  driver->Expect("themeRow/lblScore", "1,234,567");
  driver->Expect("themeRow/lblThemaName", "Ghost Run");

  Play("tap themeRow/btnFace\n wait 0.5");
  ASSERT_TRUE(Data().userDetailData);
  EXPECT_EQ(Data().userDetailData->userID, rival.userID);
  row->Disable();
  EXPECT_TRUE(FindVisible("themeRow").empty());
}

}  // namespace
}  // namespace tambrel
