/*
 * Feeds parsed server answers into GameData, the signed-in player's state, and checks the
 * balances, lists, prices and badge counts that come out. The fixture signs in a sample player
 * with small tables, and the tests then call the Parse methods in the order in which answers would
 * arrive. Much of what is checked is the difference between a key that is absent, one that is sent
 * empty and one that is sent again. Some results also depend on GameOptions, which keeps its
 * values when InitDatas clears the state, and on the clock that world.Run moves forward.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/app/game_options.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/message_data.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/offer_events.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/state/server_clock.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "records/run_records.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using eAdType = AdvertisementData::eAdType;
using Texts = std::vector<std::string>;

// The world is declared before the state and is therefore constructed first, so it already exists
// when SignInSamplePlayer runs. The tables hold four rank rows and one episode with one chapter of
// two stages, each with the three missions a, b and c; the expected progress and bonus figures
// follow from these.
class GameDataTest : public testing::Test {
 protected:
  void ReceiveOptions(const TextMap<std::string>& options) { state.ParseInitOptions(options); }
  // Wraps the offers in the answer type that ParseAdData takes, so they go through the same
  // parsing as a server answer.
  void ReceiveOffers(std::vector<P_AdvertisementData> offers) {
    ToC_REFRESH_TERMRECORD answer;
    answer.advertisementDatas = std::move(offers);
    state.ParseAdData(answer);
  }
  static Texts IdsOf(const auto& records) {
    Texts ids;
    for (const auto& record : records) ids.push_back(record->id);
    return ids;
  }

  World world;
  GameData& state = SignInSamplePlayer({
      {"rankupreward", {"1|0|100|0.5", "2|100|500|1", "3|500|2000|1.5", "4|2000|9000|2"}},
      {"episode", {"1"}},
      {"episode_chapter", {"1_1"}},
      {"episode_stage", {"1_1_1|NORMAL||||||||||||||a,b,c", "1_1_2|NORMAL||||||||||||||a,b,c"}},
  });
};

// InitDatas puts the balance, the characters, the coupon button and the boss back to their
// starting values. The country code and the log entries must survive it.
TEST_F(GameDataTest, ASecondSignInStartsAfreshButKeepsWhatBelongsToTheDevice) {
  state.countryCode = "JP";
  state.logDatas["run"] = "1";
  state.bossData->level = 4;
  ReceiveOptions({{"CPNOFF", "Y"}});
  ASSERT_FALSE(state.isShowCouponButton);

  state.InitDatas();
  EXPECT_EQ(state.gold, 0);
  EXPECT_THAT(state.characterDataList, IsEmpty());
  EXPECT_TRUE(state.isShowCouponButton);
  EXPECT_EQ(state.bossData->level, 0);
  EXPECT_EQ(state.countryCode, "JP");
  EXPECT_EQ(state.logDatas.size(), 1u);
}

TEST_F(GameDataTest, TheServerClockRunsOnAtPlusNineHours) {
  // The simulated calendar is set far from the server's time, so a clock that read the device
  // would give another date.
  Time::SimulateCalendar(ServerDateTime(1'000'000));
  state.ParseServerTime("86400");
  world.Run(2.5f);
  // Second 86400 is midnight on 2 January in UTC, hence 09:00 at plus nine hours. The 2.5 seconds
  // that have run show as 2 here and as 2000 ms below, since both drop the fraction.
  EXPECT_EQ(ToText(state.GetNowDateTime(), "yyyy-MM-dd HH:mm:ss"), "1970-01-02 09:00:02");
  EXPECT_EQ(state.GetServerTimeMS(), 86'402'000);
  state.guildJoinTime = ServerDateTime(4);
  // The 1 fits a limit of one day after joining: 4 + 86400 is 1.5 seconds past the clock's
  // 86402.5, and the fraction is dropped.
  EXPECT_EQ(state.GetDonationLimitLeftSec(), 1);

  for (const char* hostile : {"soon", "nan", "1e300", "-9223372036854775808"}) {
    state.ParseServerTime(hostile);
    // The result is not looked at; the call just has to get through. At the last of these values
    // the seconds multiplied by 1000 would not fit into 64 bits.
    state.GetServerTimeMS();
    EXPECT_GE(state.GetDonationLimitLeftSec(), 0) << hostile;
  }
}

// The day changes at 15:00 UTC, which is midnight at plus nine hours. Hour 14 is therefore still
// the day of hour 0, and the daily notice stays away, while hour 15 brings it back and forgets the
// confirmed products. Both memories outlive the InitDatas call in signInAt.
TEST_F(GameDataTest, DailyThingsFollowTheServersDay) {
  const auto signInAt = [this](int hour) {
    state.InitDatas();
    ReceiveOptions({{"SERVERTIME", std::to_string(hour * 3600)}, {"NOTICEPOPUP", "DAILY"}});
  };
  signInAt(0);
  EXPECT_TRUE(state.isShowNoticeAtLogin);
  GameOptions::SetTodayProductConfirm(0, true);
  signInAt(14);
  EXPECT_FALSE(state.isShowNoticeAtLogin);
  EXPECT_TRUE(GameOptions::IsConfirmedTodayProduct(0));
  signInAt(15);
  EXPECT_TRUE(state.isShowNoticeAtLogin);
  EXPECT_FALSE(GameOptions::IsConfirmedTodayProduct(0));
}

TEST_F(GameDataTest, ReadsFlagsGuidesAndTutorialRewards) {
  ReceiveOptions({{"LOCALPUSH", "Y,N,y"}, {"GUIDEURL_BOSS", "https://example.org/boss"}});
  // The comparison is case-sensitive: the small y counts as no. An index past the list, as in the
  // next check, also reads false.
  EXPECT_THAT(state.localPushFlag, ElementsAre(true, false, false));
  EXPECT_FALSE(state.GetLocalPushFlag(3));
  EXPECT_EQ(state.GetGuideUrl("GUIDEURL_BOSS"), "https://example.org/boss");
  // No address was sent for this key, so a default one is returned.
  EXPECT_THAT(state.GetGuideUrl("GUIDEURL_SHOP"), testing::StartsWith("http"));
  // The count is the number between "*" and "=". Without the leading "2@" the text is not taken as
  // a reward and counts 0.
  EXPECT_EQ(GameData::GetTutorialRewardCardCount(Texts{"2@C007*3=40#NEW"}), 3);
  EXPECT_EQ(GameData::GetTutorialRewardCardCount(Texts{"C007*3=40"}), 0);
}

// The second answer has no GOLD key, so the balance of 1200 stays while its recorded change falls
// back to 0. A change therefore has to be read before the next ParsePlayerDatas call.
TEST_F(GameDataTest, BalancesRememberOnlyTheLastAnswersChanges) {
  state.ParsePlayerDatas({{"GOLD", "GOLD:1200,CHANGED:-300"}, {"MSG", "MSG:0,COUNT:4"}, {"RUBY", "CHANGED:0"}});
  EXPECT_EQ(std::tuple(state.gold, state.changed_Gold, state.messageCount, state.ruby), std::tuple(1200, -300, 4, 0));
  // A loss of 300 gold does not raise the flag.
  EXPECT_FALSE(state.isChangedCurrency);

  state.ParsePlayerDatas({{"EXP", "EXP:600,CHANGED:150"}});
  // The update strings are split at ";". RANK sets the level, and the toast keeps just its second
  // field, so "there" is dropped. The empty string and the bare TOASTMSG add no notice.
  state.ParseUpdateDatas({"RANK;3", "", "MISSION", "TOASTMSG;Hello;there", "TOASTMSG"});
  EXPECT_EQ(std::tuple(state.gold, state.changed_Gold, state.level), std::tuple(1200, 0, 3));
  EXPECT_TRUE(state.isChangedCurrency && state.isLevelUp);
  // The level-up remembers the EXP change of the answer before it, so ParsePlayerDatas has to run
  // first.
  EXPECT_EQ(state.changedExpWhenLevelUp, 150);
  EXPECT_THAT(state.noticeDatas, ElementsAre("Hello"));
  // The bonuses of the first three rank rows add up: 0.5 + 1 + 1.5.
  EXPECT_FLOAT_EQ(state.GetScoreBonusByAccountLevel(), 3);
}

TEST_F(GameDataTest, AffordsWhatTheBalanceCovers) {
  state.gold = 100;
  state.challengekey = 100;
  EXPECT_TRUE(state.IsEnoughPrice(PriceData::Of("GOLD", 100), true));
  EXPECT_FALSE(state.IsEnoughPrice(PriceData::Of("GOLD", 101), true));
  // The balance is 100, yet a price in this currency is refused; having the field filled does not
  // make it spendable here.
  EXPECT_FALSE(state.IsEnoughPrice(PriceData::Of("CHALLENGEKEY", 1), true));
  EXPECT_TRUE(state.IsEnoughPrice(PriceData::FromServer("", {.price = "FREE"}), true));
  EXPECT_FALSE(state.IsEnoughPrice(PriceData::FromServer("", {.price = "SOLD_OUT"}), true));

  state.dailyMaximumGold = 2000;
  state.dailyGold = 1500;
  // At 1500 of 2000, exactly three quarters, the text is still empty; one more gold brings it up.
  EXPECT_EQ(state.GetDailyGoldText(), "");
  state.dailyGold = 1501;
  EXPECT_THAT(state.GetDailyGoldText(), testing::HasSubstr("1,501 / 2,000"));
}

// RUBY is missing from the second answer and stays. GUILD is sent empty and loses its price. CARD
// is merged by key: SALE becomes 4 while PURCHASE keeps its 2.
TEST_F(GameDataTest, OnlyThePriceSectionsThatAreSentChange) {
  state.ParsePriceDatas({{"RUBY", {{"R1", {"GOLD:5", "RUBY:1", "+100%"}}}},
                         {"GUILD", {{"CREATE", {"RUBY:30"}}}},
                         {"CARD", {{"PURCHASE", {"RUBY:2"}}, {"SALE", {"GOLD:3"}}}}});
  state.ParsePriceDatas({{"GUILD", {}}, {"CARD", {{"SALE", {"GOLD:4"}}}}});
  EXPECT_TRUE(state.IsRubyEvent());
  EXPECT_FALSE(state.GetGuildPriceData());
  EXPECT_EQ(state.GetCardPurchasePriceData().value().priceValue, 2);
  EXPECT_EQ(state.GetCardSellPriceData().value().priceValue, 4);
}

// With 9 cards the piece can still be bought, with 10 it cannot. The same product under the key
// OTHER stays open both times, so the check hangs on the key and not on the product alone. The pet
// data is parsed before the prices.
TEST_F(GameDataTest, TodaysEquipmentIsNotSoldOnceThePieceIsFull) {
  for (const int cards : {9, 10}) {
    state.ParsePetDatas({{"P001", {{.equipment = std::vector<P_Equipment>{{"P001_E1", "OPEN", cards}}}}}});
    const P_Price price{"GOLD:5", "EQUIPMENT:P001_E1*1"};
    state.ParsePriceDatas({{"TODAYEQUIPMENT", {{"TODAYEQUIPMENT", price}, {"OTHER", price}}}});
    EXPECT_THAT(state.GetShopTodayEquipmentProductPriceDatas(),
                ElementsAre(Field(&PriceData::isPurchase, cards < 10), Field(&PriceData::isPurchase, true)));
  }
}

TEST_F(GameDataTest, TodaysProductsInviteUntilTurnedOverOrTaken) {
  state.ParsePriceDatas({{"TODAYCARD", {{"A", {"FREE"}}, {"B", {"SOLD_OUT"}}, {"C", {"GOLD:5"}}}}});
  ReceiveOffers({{.adId = 1, .adType = 2, .reward = "GOLD:1"}, {.adId = 2, .adType = 2, .reward = "GOLD:2"}});
  // Takes away the first offer of that type; the second one then heads the product list.
  state.RemoveData(eAdType::TODAY);
  EXPECT_EQ(state.GetShopTodayProductPriceDatas().at(0).product, "GOLD:2");
  // Four tiles: the advertisement's offer, A, B and C, none of them turned over yet. A tile counts
  // while it is face down or still free to take.
  EXPECT_EQ(state.GetTodayCardFreeCount(), 4);
  // The tiles are remembered by their place, behind the offer of the advertisement: C, the fourth, is still face down.
  for (const int index : {0, 1, 2}) GameOptions::SetTodayProductConfirm(index, true);
  // B is turned over and sold out, so it drops out. The advertisement's offer and A are turned
  // over too but still free, and C is face down, which makes 3. Turning C over leaves 2.
  EXPECT_EQ(state.GetTodayCardFreeCount(), 3);
  GameOptions::SetTodayProductConfirm(3, true);
  EXPECT_EQ(state.GetTodayCardFreeCount(), 2);
  EXPECT_TRUE(state.IsShowShopBadge());
}

// EVT_MISSIONREWARD is a group whose inner keys become events of their own. Sending it again
// replaces the whole group, so the first inner event goes, while EVT_ATTENDANCE, missing from that
// answer, stays.
TEST_F(GameDataTest, AnEventStaysUntilItsKeyIsSentAgainAndAGroupIsReplacedWhole) {
  state.ParseEventData({{"EVT_ATTENDANCE", P_Event{{"DAYS", "5"}, {"RCVD", "3"}}},
                        {"EVT_MISSIONREWARD", P_Event{{"EVT_MISSIONREWARD_1", "ID=M1|LEFTSEC=60"}}},
                        {"EVT_UNKNOWN", P_Event{}}});
  state.ParseEventData({{"EVT_MISSIONREWARD", P_Event{{"EVT_MISSIONREWARD_2", "ID=M2|LEFTSEC=60"}}}});
  // Both badges come from the attendance event, 5 days reached less 3 received: the count falls to
  // 0 once that key is sent without content.
  EXPECT_EQ(state.GetEventBadgeCount(), 2);
  EXPECT_FALSE(state.GetEventData("EVT_MISSIONREWARD_1"));
  EXPECT_TRUE(state.GetEventData<MissionEventData>("EVT_MISSIONREWARD_2"));
  EXPECT_FALSE(state.GetEventData("EVT_UNKNOWN"));

  state.ParseEventData({{"EVT_ATTENDANCE", std::nullopt}});
  EXPECT_EQ(state.GetEventBadgeCount(), 0);
}

TEST_F(GameDataTest, CountsTheRankUpRewardsOfTheCurrentPage) {
  const auto event = std::make_shared<RankUpBonusEventData>(EventData::EVT_RANKUPBONUS, P_Event{});
  // The event stays shared with the state, so the changes made to it below take effect without
  // adding it again.
  state.AddEventData(event->eventId, event);
  event->rankUpBonuses.assign(12, RankUpBonus("1=RANK:1;GOLD:1;RUBY:1"));
  event->goldIndex = 6;
  event->rubyIndex = 8;
  // The third page, which reaches the list's end, counts nothing; nor does a page before the first.
  for (const auto& [page, count] : {std::pair{2, 6}, {3, 0}, {4, 0}, {0, 0}, {-1, 0}, {2'000'000'000, 0}}) {
    // A page holds five rows, so page 2 covers indices 5 to 9. Gold counts 6, 7, 8 and 9, ruby
    // counts 8 and 9, together 6. The huge page would overflow an int if it were multiplied by
    // five.
    event->rewardPage = page;
    EXPECT_EQ(state.GetRankUpBonusEventReceptibleCount(), count) << page;
  }
  // The ruby track counts only while the page can hand out its next row: not while that row is left on an earlier
  // page, nor while its rank is out of reach.
  struct Case {
    int rubyIndex;
    int nextRubyRank;
    int count;
  };
  event->rewardPage = 2;
  for (const Case c : {Case{8, 1, 6}, Case{3, 1, 4}, Case{8, 99, 3}}) {
    event->rubyIndex = c.rubyIndex;
    // Rank 99 at index 8 takes that row from the gold track as well, leaving 6, 7 and 9. Gold
    // skips a row that is out of reach, whereas ruby stops at it and does not count 9.
    event->rankUpBonuses[c.rubyIndex].rank = c.nextRubyRank;
    EXPECT_EQ(state.GetRankUpBonusEventReceptibleCount(), c.count) << c.rubyIndex << " " << c.nextRubyRank;
    event->rankUpBonuses[c.rubyIndex].rank = 1;
  }
  // With ten rows the second page is the last one.
  event->rankUpBonuses.erase(event->rankUpBonuses.begin() + 10, event->rankUpBonuses.end());
  event->rewardPage = 2;
  EXPECT_EQ(state.GetRankUpBonusEventReceptibleCount(), 0);
}

TEST_F(GameDataTest, TheInboxGainsTheAdvertisementsLetterOnce) {
  // Until the letters have been parsed the badge shows this number; afterwards it is counted from
  // the letters themselves.
  state.messageCount = 7;
  EXPECT_EQ(state.GetMessageBadgeCount(), 7);
  ReceiveOffers({{.adId = 17, .adType = 1, .reward = "RUBY:2"}});
  state.ParseMessageData(
      TextMap<P_Message>{{"a_1", {.type = "INVITE"}},
                         {"b_1", {.type = "SYSTEM"}},
                         {"c_1", {.type = "FRIEND", .etc = TextMap<std::string>{{"OPENTIME", "1900000000"}}}}});
  // An answer without letters keeps the list and must not add the advertisement's letter a second
  // time, so messageCount goes from 7 to 8 and no further.
  state.ParseMessageData(std::nullopt);
  EXPECT_THAT(IdsOf(state.messageList), ElementsAre("17", "a_1", "b_1", "c_1"));
  EXPECT_EQ(state.messageCount, 8);
  EXPECT_EQ(state.messageList[0]->GetNickName(), "Do");
  // The advertisement's letter, a_1 and b_1 count; c_1 has an opening time that is still ahead.
  // Once b_1 is confirmed and a_1 removed, 1 is left. The unknown id in the removal list is
  // ignored.
  EXPECT_EQ(state.GetMessageBadgeCount(), 3);

  GameOptions::ConfirmSystemMessage("b_1");
  state.RemoveMessageData("a_1,unknown");
  EXPECT_EQ(state.GetMessageBadgeCount(), 1);
}

// The order follows the first letter of the id, C, P, R, K, and not the order of arrival. With the
// second argument true, R001 moves ahead of P001.
TEST_F(GameDataTest, TheBestCardOfABoxComesFirst) {
  state.ParseOpenBoxResultDatas(Texts{"2@P001*1=1", "2@R001*1=1", "2@K001*1=1", "2@C002*1=1"}, false);
  EXPECT_THAT(IdsOf(state.openBoxResultDatas), ElementsAre("C002", "P001", "R001", "K001"));
  state.ParseOpenBoxResultDatas(Texts{"2@P001*1=1", "2@K001*1=1", "2@R001*1=1"}, true);
  EXPECT_EQ(state.openBoxResultDatas.at(0)->id, "R001");
}

TEST_F(GameDataTest, DrawsItemsByTheirPerCent) {
  enum class Item { NONE, Never, Rare, Common };
  std::map<Item, int> drawn;
  for (int draw = 0; draw < 2000; ++draw) {
    ++drawn[GameData::GetRandomItemType(std::array{0, 1, 99}, std::array{Item::Never, Item::Rare, Item::Common})];
  }
  // Reading a missing key of the map yields 0, so items that were never drawn need no special
  // care.
  EXPECT_EQ(drawn[Item::Never] + drawn[Item::NONE], 0);
  // One per cent of 2000 draws is 20. The tolerance of 12 is about 2.7 standard deviations, the
  // square root of 2000 * 0.01 * 0.99 being about 4.45.
  EXPECT_NEAR(drawn[Item::Rare], 20, 12);
  EXPECT_EQ(GameData::GetRandomItemType(std::array{0}, std::array{Item::Never}), Item::NONE);
}

TEST_F(GameDataTest, AnEpisodeIsHalfItsStagesAndHalfItsMissions) {
  state.ParseEpisodeStageDatas(TextMap<P_EpisodeStage>{{"1_1_1", {1, std::vector{1, 1, 0}}}, {"1_1_9", {1}}});
  // One of two stages is cleared, half of the first half: 0.25. Two of six missions are done, a
  // third of the second half: 2/12. Stage 1_1_9 is not in the table and is dropped.
  EXPECT_FLOAT_EQ(state.GetEpisodeProgressValue(0), 0.25f + 2.0f / 12);
  EXPECT_FALSE(state.GetEpisodeStageData("1_1_9"));
  EXPECT_FALSE(state.IsAllClearEpisode());

  const P_EpisodeStage done{1, std::vector{1, 1, 1}};
  state.ParseEpisodeStageDatas(TextMap<P_EpisodeStage>{{"1_1_1", done}, {"1_1_2", done}});
  EXPECT_TRUE(state.IsAllClearEpisode());
}

// The second answer lacks OBJECT, so A stays, while PATTERN is replaced whole and B goes. The
// group sent as OBJECT is reported as HURDLE.
TEST_F(GameDataTest, APracticeGroupThatIsNotSentStays) {
  const auto stages = [](const char* id) { return P_PracticeStages{std::vector<P_PracticeStage>{{id}}}; };
  state.ParsePracticeDatas(TextMap<P_PracticeStages>{{"OBJECT", stages("A")}, {"PATTERN", stages("B")}});
  state.ParsePracticeDatas(TextMap<P_PracticeStages>{{"PATTERN", stages("C")}});
  EXPECT_EQ(state.GetPracticeDataType("A"), "HURDLE");
  EXPECT_EQ(state.GetPracticeDataType("C"), "PATTERN");
  EXPECT_FALSE(state.GetPracticeData("B"));
}

}  // namespace
}  // namespace tambrel
