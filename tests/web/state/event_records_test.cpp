/*
 * Builds event, banner and shop-offer records from raw payloads and checks what they make of them.
 * A payload is either one string of KEY=VALUE parts joined by "|" or a map whose values hold
 * nested lists. Malformed parts are mixed in with well-formed ones, and the checks cover both the
 * parsed fields and the request that CreateSendEventPacket derives from them. The banner test also
 * fills the fixture's store, because a banner looks up the event it depends on there.
 */
#include <gmock/gmock.h>

#include "core/web/state/banner_data.h"
#include "core/web/state/daily_reward_events.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/offer_events.h"
#include "core/web/state/select_box_event_data.h"
#include "record_fixture.h"
#include "records/shop_records.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using EventRecords = RecordTest;

// Of two ID parts the last one wins, so missionType is M1. The later PRICE=7 has no currency and
// does not displace EVTCOIN_1:30, and ORDER, which has no value, is passed over.
TEST_F(EventRecords, AMissionEventReadsItsTextAndBuildsItsThreeRequests) {
  const MissionEventData event(
      "E",
      "ID=M0|ID=M1|ORDER|PACKAGE=EVENTBOX2|PACKAGETYPE=BUY|SPECIALOBJ=EVTCOIN_1|SPECIALOBJCNT=12|"
      "PRICE=EVTCOIN_1:30|PRICE=7|RUBYPRICE=RUBY:5|PURCHASECOUNT=3|PURCHASEABLELEFTSEC=-5|LEFTSEC=3600");
  EXPECT_EQ(event.missionType, "M1");
  EXPECT_EQ(event.eventCoinCount, 12);
  // Ten seconds are added to the time that was sent: 3600 + 10.
  EXPECT_EQ(event.leftSec, 3610);
  EXPECT_TRUE(event.isPurchaseEvent && event.isOpen);
  EXPECT_FALSE(event.isReceived || event.isCurtain || event.isShopEvent);

  using enum MissionEventData::RequestType;
  EXPECT_EQ(event.CreateSendEventPacket(Receive).eventId, "EVT_MISSIONREWARD");
  EXPECT_EQ(event.CreateSendEventPacket(Receive).eventVal, "E");
  EXPECT_EQ(event.CreateSendEventPacket(BuyWithCoins).eventVal, "E;EVTCOIN_1:30");
  EXPECT_EQ(event.CreateSendEventPacket(BuyWithRubies).eventVal, "E;RUBY:5");

  const MissionEventData spent("E", "PURCHASECOUNT=0|PURCHASEABLELEFTSEC=0|TEXTSCRIPT=D1");
  EXPECT_TRUE(spent.isReceived && spent.isCurtain);
  EXPECT_FALSE(spent.isOpen);
}

// Day 2 has no "=" and so no rewards. The calendar still gives it an entry, which keeps day 3 at
// index 2, while the week drops it. Inside day 3, BAD has no amount and is left out of both
// parallel lists, so types and counts stay aligned.
TEST_F(EventRecords, AMalformedDayKeepsItsPlaceInTheCalendarButNotInTheWeek) {
  const P_Event days = {{"DAYS", "3"}, {"RCVD", "1"}, {"REWARDS", "1=GOLD:1000&2&3=RUBY:10,BAD,GOLD:500"}};
  const AttendanceEventData calendar("EVT_ATTENDANCE", days);
  ASSERT_EQ(calendar.rewards.size(), 3u);
  EXPECT_THAT(calendar.rewards[2].rewardTypes, ElementsAre("RUBY", "GOLD"));
  EXPECT_THAT(calendar.rewards[2].rewardCounts, ElementsAre(10, 500));
  // One day is received, so the next one to claim is 2, although DAYS is already 3.
  EXPECT_EQ(calendar.CreateSendEventPacket().eventVal, "2");
  EXPECT_EQ(WeeklyRewardEventData("EVT_WEEKLYREWARD", days).rewards.size(), 2u);
  EXPECT_TRUE(AttendanceEventData("EVT_ATTENDANCE", {}).rewards.empty());
}

TEST_F(EventRecords, ABannerFollowsItsEventAndItsDeadline) {
  const auto isShown = [](const char* dependency, const char* leftSec) {
    return BannerData("right", {.leftSec = leftSec, .dependency = dependency}).IsAvailableBanner();
  };
  const auto setWeek = [&](const char* day, const char* received) {
    store.eventDataDic["EVT_WEEKLYREWARD"] =
        std::make_shared<WeeklyRewardEventData>("EVT_WEEKLYREWARD", P_Event{{"DAYS", day}, {"RCVD", received}});
  };
  // Without a dependency the banner's own time decides: empty means no deadline, 0 means it is
  // over.
  EXPECT_TRUE(isShown("", ""));
  EXPECT_TRUE(isShown("", "1"));
  EXPECT_FALSE(isShown("", "0"));

  // A null entry counts as no event, so finding the key is not enough.
  store.eventDataDic["EVT_ENDED"] = nullptr;
  EXPECT_FALSE(isShown("EVT_ENDED", ""));
  store.eventDataDic["EVT_MISSIONREWARD1"] = std::make_shared<MissionEventData>("EVT_MISSIONREWARD1", "");
  EXPECT_TRUE(isShown("EVT_MISSIONREWARD1", "0"));

  // The week's banner goes once the received days have caught up with the days reached, 2 of 2,
  // but 0 of 0 still shows it.
  setWeek("0", "0");
  EXPECT_TRUE(isShown("EVT_WEEKLYREWARD", "0"));
  setWeek("2", "1");
  EXPECT_TRUE(isShown("EVT_WEEKLYREWARD", "0"));
  setWeek("2", "2");
  EXPECT_FALSE(isShown("EVT_WEEKLYREWARD", ""));
}

TEST_F(EventRecords, ASelectBoxOffersTheRewardThatThePurchasesLeftPointAt) {
  const struct {
    const char* purchasesLeft;
    const char* box;
    float chance;
  } cases[] = {{"2", "SELECTBOX100", 5}, {"1", "SELECTBOX300", 10}, {"0", "SELECTBOX100", 5}, {"9", "SELECTBOX100", 5}};
  // Two rewards are listed, so 2 left points at index 0 and 1 left at index 1. Both 0 and 9 point
  // outside the list and fall back to the first. The chance is sent as a fraction and kept in per
  // cent: 0.05 becomes 5.
  for (const auto& [purchasesLeft, box, chance] : cases) {
    SCOPED_TRACE(purchasesLeft);
    const SelectBoxEventData offer(
        "EVT_SELECTBOX", {{"PURCHASECOUNT", purchasesLeft},
                          {"PRICE", "RUBY:300"},
                          {"REWARD", "CARD:C001*100,COSTUME:C001_C2^0.05|OBJECTCARD:C001*300,COSTUME:C001_C3^0.1"}});
    EXPECT_EQ(offer.GetBoxID(), box);
    EXPECT_FLOAT_EQ(offer.costumeChance, chance);
    EXPECT_EQ(offer.GetRewardCardCount(offer.GetNowRewardIndex()), offer.cardCount);
    EXPECT_EQ(offer.GetRewardCostumeID(2), "");
    EXPECT_EQ(offer.CreateSendEventPacket().eventVal, "RUBY:300");
  }
}

TEST_F(EventRecords, ShopOffersReadWhatIsWellFormedAndSkipTheRest) {
  const ConstumeBoxEventData box("B", {{"RUBY_PRICE", "SOLDOUT"}, {"GOLD_PRICE", "GOLD:1200"}, {"LEFTSEC", ""}});
  EXPECT_TRUE(box.isRubySoldOut && !box.isGoldSoldOut && box.isShopEvent);
  // An empty time stays 0 and does not gain the ten seconds.
  EXPECT_EQ(box.leftSec, 0);
  EXPECT_EQ(box.CreateSendEventPacket(true).eventVal, "GOLD:1200");

  const CostumePackageEventData season(
      "S", {{"REWARD", "COSTUME:C001_C4"}, {"PET", "X|PACKAGE=RUBY:100,CRYSTAL:5"}, {"RIDE", ""}});
  EXPECT_EQ(season.finalReward, "C001_C4");
  ASSERT_EQ(season.packageStatusDic.size(), 1u);
  EXPECT_EQ(season.packageStatusDic.Find("PET")->GetRewardValue("CRYSTAL"), 5);

  const ImagePackageEventData image("I", "TEXT=A=B|LEFTSEC=60|ORDER");
  // The value ends at the second "=", so B is lost.
  EXPECT_EQ(image.tabText, "A");
  EXPECT_EQ(image.leftSec, 70);

  // The lone 7 keeps its place as a row, which puts the real one at index 1. The bare RUBY is
  // passed over and RUBY:3 is read.
  const RankUpBonusEventData bonus("R", {{"REWARD_DATA", "7&2=RANK:5;GOLD:900;RUBY;RUBY:3"}});
  ASSERT_EQ(bonus.rankUpBonuses.size(), 2u);
  EXPECT_THAT(bonus.rankUpBonuses[1], testing::FieldsAre(5, 900, 3));
  EXPECT_EQ(bonus.CreateSendEventPacket(3, true).eventVal, "3,GOLD");
}

TEST_F(EventRecords, TheNearestDeadlineIsThatOfAnOpenSilverOrGoldPackage) {
  const struct {
    const char* silver;
    const char* gold;
    int deadline;
  } cases[] = {
      {"LEFTSEC:600", "PURCHASED", 610}, {"LEFTSEC:600", "LEFTSEC:50", 60}, {"LEFTSEC", "LEFTSEC:50", 60},
      {"LEFTSEC:-1", "LOCKED", 0},       {"LEFTSEC:600", "", 610},
  };
  // Bronze would end first, at 5 + 10, but is left out of the minimum. A package that is
  // purchased, locked or empty, or whose LEFTSEC is negative or has no number, sets no deadline;
  // with neither silver nor gold running the result is 0.
  for (const auto& [silver, gold, deadline] : cases) {
    const char* contents = "PACKAGE=RUBY:100";
    const ChampionshipPackageEventData event("C", {{"BRONZE_PRD", contents},
                                                   {"SILVER_PRD", contents},
                                                   {"GOLD_PRD", contents},
                                                   {"BRONZE", "LEFTSEC:5"},
                                                   {"SILVER", silver},
                                                   {"GOLD", gold}});
    EXPECT_EQ(event.GetMinimumLeftSec(), deadline) << silver << " " << gold;
  }
}

}  // namespace
}  // namespace tambrel
