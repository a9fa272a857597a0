/*
 * Reports tutorial steps to a served account and checks which are recorded, which are refused and
 * what they pay. Complete sends one step and settles the client, so the line after it can already
 * read the answer through state() and Steps(), while a refusal shows up in Popups(). Payments are
 * measured as differences from a value read before the step. Repeating a step, or signing in
 * again, must neither add an entry nor pay a second time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/resources/game_tables.h"
#include "core/web/state/server_clock.h"
#include "records/tables/championship_rows.h"
#include "support/served_account.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The real client, through a wire that can lose an answer, against the real server.
class TutorialStepsTest : public ServedAccount {
 protected:
  TutorialStepsTest() { Connect(true); }

  void Complete(const std::string& step) {
    web().SendTutorialClear(step, {});
    client->Settle();
  }
  const std::vector<std::string>& Steps() { return state().completedTutorials; }
  // The reference points into the client's state, which later answers may change, so a test that
  // goes on sending requests keeps a copy. The at(0) throws if the account has no character.
  const std::string& FirstCharacter() { return state().characterDataList.at(0)->id; }
  // The price of going from this level to the next one: 1 gives the step from 1 to 2, and 4 the
  // step from 4 to 5.
  static std::string LevelUpPrice(int level) { return Tables().GetObjectLevelUpData(level)->priceData->priceData; }
};

TEST_F(TutorialStepsTest, ANewAccountHasSeenNothingAndTheLastForcedTutorialBringsTheChampionshipsStep) {
  EXPECT_THAT(Steps(), IsEmpty());
  // In an order of the player's own choosing, the guild's among them.
  for (const char* step : {"TUTO_START", "TUTO_CHAMP1", "TUTO_CAMP", "TUTO_GUILD", "TUTO_CHAMP2"}) {
    Complete(step);
    // The step just sent must be the last entry, which also shows that nothing was appended behind
    // it.
    EXPECT_EQ(Steps().back(), step);
    EXPECT_FALSE(state().IsCompletedTutorial("TUTO_CHAMP3")) << step;
  }
  // The one step of the six still open. Its own name is recorded first, and TUTO_CHAMP3 follows it
  // although the client never reports it.
  Complete("TUTO_SHOP");
  EXPECT_THAT(Steps(), ElementsAre("TUTO_START", "TUTO_CHAMP1", "TUTO_CAMP", "TUTO_GUILD", "TUTO_CHAMP2", "TUTO_SHOP",
                                   "TUTO_CHAMP3"));
  // A later step goes behind TUTO_CHAMP3, and the second TUTO_SHOP adds no entry and moves none.
  Complete("TUTO_PRACTICE");
  Complete("TUTO_SHOP");
  SignIn();
  EXPECT_THAT(Steps(), ElementsAre("TUTO_START", "TUTO_CHAMP1", "TUTO_CAMP", "TUTO_GUILD", "TUTO_CHAMP2", "TUTO_SHOP",
                                   "TUTO_CHAMP3", "TUTO_PRACTICE"));
}

TEST_F(TutorialStepsTest, AStepThatNoTutorialReportsIsRefusedAndChangesNothing) {
  Complete("TUTO_START");
  const int ruby = state().ruby;
  // TUTO_CHAMP3 is a step that an account can hold but not report. The others check an unknown
  // name, the letter case, a trailing space and an empty name.
  for (const char* step : {"TUTO_CHAMP3", "TUTO_BOSS", "tuto_shop", "TUTO_SHOP ", ""}) {
    Complete(step);
    EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_TUTORIAL_UNKNOWN")) << step;
  }
  SignIn();
  EXPECT_THAT(Steps(), ElementsAre("TUTO_START"));
  EXPECT_EQ(state().ruby, ruby);
}

TEST_F(TutorialStepsTest, TheShopsStepPaysForItsSecondCardPackageOnce) {
  const int ruby = state().ruby;
  Complete("TUTO_SHOP");
  EXPECT_TRUE(state().isChangedCurrency);
  EXPECT_EQ(state().ruby, ruby + 50);
  // The flag belongs to the latest answer, so it has to drop back to false when the repeat pays
  // nothing.
  Complete("TUTO_SHOP");
  EXPECT_FALSE(state().isChangedCurrency);
  EXPECT_EQ(state().ruby, ruby + 50);

  // The tutorial has the package bought at the price that the answer listed; and it could be again, once the box
  // ticket that the price is in at first has gone.
  for (const char* expected : {"BESTBOXTICKET:1", "RUBY:50"}) {
    // Read afresh on each pass, because the first purchase uses up the ticket and the same package
    // is then listed in rubies.
    const PriceData price = state().GetShopCardPackagePriceDatas().at(1);
    EXPECT_EQ(price.priceData, expected);
    web().SendPurchaseProduct("SHOP_PRODUCT", price.id, price.priceData, {});
    client->Settle();
    EXPECT_THAT(Popups(), IsEmpty()) << expected;
    EXPECT_THAT(state().openBoxResultDatas, testing::Not(IsEmpty())) << expected;
  }
  // Back at the start: the step paid 50 and the second purchase took 50.
  EXPECT_EQ(state().ruby, ruby);
}

TEST_F(TutorialStepsTest, TheCampsStepPaysWhatTheFirstCharacterNeedsToReachLevelFive) {
  // Starting from no gold makes the payment exact: any surplus would be left at the end, and any
  // shortage would stop a level up.
  Furnish("gold=0");
  const std::string character = FirstCharacter();
  const int cards = state().GetObjectData(character)->cardCount;
  Complete("TUTO_CAMP");
  EXPECT_TRUE(state().isChangedCurrency);
  EXPECT_GT(state().GetObjectData(character)->cardCount, cards);
  // A second payment here would break the closing checks on cards and gold.
  Complete("TUTO_CAMP");

  for (int level = 1; level < 5; ++level) {
    web().SendObjectLevelUp(character, LevelUpPrice(level), {});
    client->Settle();
    EXPECT_THAT(Popups(), IsEmpty()) << level;
  }
  EXPECT_EQ(state().GetObjectData(character)->level, 5);
  EXPECT_EQ(state().GetObjectData(character)->cardCount, cards);
  EXPECT_EQ(state().gold, 0);
}

TEST_F(TutorialStepsTest, TheCampsStepPaysNothingForACharacterAtLevelFiveAlready) {
  Furnish("gold=0 objlevel=C001:5");
  // The furnished level is set on C001, so the test only means something if that is the first
  // character.
  ASSERT_EQ(FirstCharacter(), "C001");
  Complete("TUTO_CAMP");
  // The step counts as done even though there was nothing left to pay for.
  EXPECT_TRUE(state().IsCompletedTutorial("TUTO_CAMP"));
  EXPECT_FALSE(state().isChangedCurrency);
  EXPECT_EQ(state().gold, 0);
}

TEST_F(TutorialStepsTest, ALostAnswerIsPaidOnce) {
  const int ruby = state().ruby;
  wire->Break("ToS_TUTORIAL_COMPLETE", WireFault::Dropped);
  Complete("TUTO_SHOP");
  // The client saw no answer, so its state still holds the old amount whatever the server has
  // done.
  EXPECT_EQ(state().ruby, ruby);
  EXPECT_FALSE(state().IsCompletedTutorial("TUTO_SHOP"));
  wire->Heal();
  // The player is told, and the tutorial reports again under the same number.
  Popups();
  Complete("TUTO_SHOP");
  EXPECT_EQ(state().ruby, ruby + 50);
  EXPECT_TRUE(state().IsCompletedTutorial("TUTO_SHOP"));
  EXPECT_EQ(wire->Served("ToS_TUTORIAL_COMPLETE"), 2);
  SignIn();
  EXPECT_EQ(state().ruby, ruby + 50);
}

// The lobby's tutorial opens the box straight after the first run; once it has, the box fills as it always does.
TEST_F(TutorialStepsTest, TheFirstChampionshipBoxIsReadyAsSoonAsTheFirstRunEnds) {
  web().SendRequestChangeNickName("Tester", "C002_C1", {});
  const P_PlaySetting team = state().CurPlaySetting().GetPlaySetting();
  web().SendPlayGame(team, 0, "NORMAL", 1, {}, {});
  // A score right at the cut line, so that the finished run brings a league, without which there
  // is no box to look at.
  web().SendFinishGame(false, Tables().GetChampionshipCutLineScore(2), 0, 0, 60, team, {}, {}, {}, {});
  web().SendRefreshTermRecordData({}, {});
  client->Settle(4);
  ASSERT_GE(state().championshipLeague, 1);
  EXPECT_TRUE(
      ChampionshipBoxData::IsOpenable(state().championshipLeague, state().championshipBoxTime, ServerDateTime(now)));

  // The client's rule said that the box is open; now the server has to agree by paying out.
  const int gold = state().gold;
  web().SendOpenChampionshipBox(0, {});
  client->Settle(2);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_GT(state().gold, gold);
  Complete("TUTO_CHAMP2");
  web().SendOpenChampionshipBox(0, {});
  client->Settle(2);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_BOX_NOT_READY"));
}

}  // namespace
}  // namespace tambrel::server
