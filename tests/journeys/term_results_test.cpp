// What the player is shown when a term ends, or a rank is gained.

#include "core/app/util.h"
#include "core/resources/ui_util.h"
#include "core/web/state/deadline.h"
#include "screens/championship/ui_popup_last_league.h"
#include "screens/meta/ui_global_level_up.h"
#include "support/championship_journey.h"
#include "ui/currency/ui_global_currency.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;
using TermResults = ChampionshipJourney;
using RankUp = ChampionshipJourney;

TEST_F(TermResults, PromotionShowsOnceAndChangesTheLeague) {
  JoinLeague(4);
  ReportRunReaching(12);
  // The term runs out while the player is on the panel.
  ComeBackAfter(std::chrono::seconds(SecondsUntil(Data().championshipResetLeftsec) - 25));
  OpenPanel();
  Play("until UIPopupLastLeague 40\n key back");
  driver->Expect("lblLastLeague", UIUtil::GetChampionshipLeagueText(4));
  driver->Expect("lblBestScore", Util::GetCommaString(Tables().GetChampionshipCutLineScore(12)));

  AwaitNextButton();
  driver->Expect("uiRankingLastLeague/lblUserName[1]", Data().myNickname);
  Play("tap uiLastRanking/btnNext\n key back\n until lblState\n expect lblState Promoted!\n until uiLeague/btnClose");
  driver->Expect("lblRubies[5]", Util::GetCommaString(Tables().GetChampionshipLeagueReward(12, "RUBY", 20)));
  Play("key back\n gone UIPopupLastLeague");
  driver->Expect("tgLeague", UIUtil::GetChampionshipLeagueText(12));

  ComeBackAfter({});
  Play("wait 3");
  EXPECT_FALSE(Shows("UIPopupLastLeague"));
  EXPECT_EQ(Data().championshipLeague, 12);
}

TEST_F(TermResults, DemotionCanBeSkippedToTheRewardTable) {
  JoinLeague(6);
  ComeBackAfter(4h);
  AwaitNextButton();
  Play("key back\n until lblState\n expect lblState League held");

  ReportRunReaching(1);
  ComeBackAfter(4h);
  AwaitNextButton();
  Play("key back\n tap btnSkip\n until leagueRewardsAnimator 1.2\n expect lblState One step down");
  // Each column of the prizes is named.
  Play("expect lblRewardPlace Place\n expect lblRewardExp EXP\n expect lblRewardGcoin Guild Coins");
  driver->Expect("lblCurrentLeague", UIUtil::GetChampionshipLeagueText(5));
}

// The panel's request on the way back from the background brings the placement, shown there and then, and once.
TEST_F(TermResults, AreNotLostWhenTheGameComesBackFromTheBackground) {
  SignIn();
  OpenPanel();
  ReportRunReaching(3);
  driver->SetPaused(true);
  driver->SetPaused(false);
  Play(
      "until placementAnimator 3\n until uiLeague/btnClose\n wait 0.5\n tap uiLeague/btnClose\n gone "
      "UIPopupLastLeague");
  driver->SetPaused(true);
  driver->SetPaused(false);
  Play("wait 3");
  EXPECT_FALSE(Shows("UIPopupLastLeague"));
}

TEST_F(TermResults, NewSeasonListsTheCutLinesAndClosesOnlyByItsButton) {
  SignIn();
  UIPopupLastLeague::Instance()->Open({}, {}, "SEASONUPDATE");
  AwaitNextButton();
  EXPECT_FALSE(Shows("lblUserName"));
  Play("tap btnNext\n until uiLeague/btnClose\n key back");
  driver->Expect("lblCutlines[30]", Util::GetCommaString(Tables().GetChampionshipCutLineScore(30)));
  Play("tap uiLeague/btnClose\n gone UIPopupLastLeague");
}

TEST_F(RankUp, FollowsTheRewardsOfARunAndShowsWhatTheServerPaid) {
  SignIn();
  const int level = Data().level;
  const int ruby = Data().ruby;
  ReportRunReaching(30);
  ASSERT_GT(Data().level, level);
  UIGlobalCurrency::Instance()->Open();
  Play("until UIGlobalLevelUp\n key back");
  driver->Expect("lblLevelPrevious", std::to_string(level));
  driver->Expect("UIGlobalLevelUp/lblLevel", std::to_string(Data().level));
  driver->Expect("lblRewardRuby", Format("x{0}", Data().ruby - ruby));
  Play("wait 3");
  EXPECT_TRUE(Shows("UIGlobalLevelUp"));
  Play("key back\n gone UIGlobalLevelUp");
  EXPECT_FALSE(Data().isLevelUp);
}

TEST_F(RankUp, HintsAtWhatOpensNext) {
  // The rank-ups below are drawn from the player's state alone; the server is at the highest of them, so that the NPC
  // friends that they earn are the server's to give.
  Play("account level=24");
  SignIn();
  const auto rise = [&](int from, int to) {
    Data().level = to;
    Data().exp = Tables().GetAccountData(to)->minExp;
    Data().changedExpWhenLevelUp = Data().exp - Tables().GetAccountData(from)->minExp;
    UIGlobalLevelUp::Instance()->Open({});
    driver->Wait(2);
  };
  rise(23, 24);
  EXPECT_FALSE(Shows("obhNextContent"));
  Play("tap btnCollect\n gone UIGlobalLevelUp");
  rise(3, 6);
  Play("expect obhNextContent (rank 15)\n gone lblNextContentValueText1 0\n tap btnCollect\n gone UIGlobalLevelUp");
  rise(3, 4);
  Play("expect obhNextContent (rank 5)\n until lblNextContentValueText1 0\n tap btnCollect\n gone UIGlobalLevelUp");
  rise(4, 4);
  EXPECT_FALSE(Shows("UIGlobalLevelUp"));
}

}  // namespace
}  // namespace tambrel
