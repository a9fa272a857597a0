#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "core/app/deployment.h"
#include "core/web/state/daily_reward_events.h"
#include "core/web/state/deadline.h"
#include "core/web/state/offer_events.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/state/select_box_event_data.h"
#include "engine/assets/archive.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/platform/temporary_folder.h"
#include "records/shop_records.h"
#include "server/game/calendar.h"
#include "server/game/offers.h"
#include "server/local_server.h"
#include "support/faulty_wire.h"
#include "support/start_again.h"
#include "web/scripted_session.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shop's offers as the real client receives them from the real server, on a clock that the test moves. The
// account's first day is the day of the first sign-in; the offers begin on its eighth.
class OffersTest : public testing::Test {
 protected:
  static constexpr int kOpening = 8;

  OffersTest() {
    SignIn();
    GoToDay(kOpening);
  }

  ServerSettings Settings(int port) {
    ServerSettings settings{.dataFolder = folder.GetPath(), .port = port, .clock = [this] {
                              return std::chrono::system_clock::from_time_t(now);
                            }};
    if (!ownContent.empty()) settings.ownContent = ownContent;
    return settings;
  }
  // Restarts the server with the shipped content but for a calendar of its own, whose rows are the cells under the
  // header of the shipped one.
  void UseCalendar(const std::vector<std::vector<std::string>>& rows) {
    std::string table = R"({"name":["EVENT","FROM","TO","EVERY","ORDER","TEXT","TEXT_JA","SETTINGS"])";
    for (size_t row = 0; row < rows.size(); ++row) {
      std::vector<std::string> cells;
      for (const std::string& cell : rows[row]) cells.push_back(fmt::format("\"{}\"", cell));
      table += fmt::format(",\n\"{}\":[{}]", row + 1, Join(cells, ","));
    }
    table += "}";
    const auto shipped = Archive::Open(ShareFolder() / "server.zip");
    std::vector<ArchiveEntry> entries;
    for (const std::string& name : shipped->Names()) {
      entries.push_back({name, name == "data_offer_client.txt" ? table : *shipped->Read(name)});
    }
    ownContent = folder.GetPath() / "server.zip";
    ASSERT_TRUE(WriteFile(ownContent, Archive::Write(entries)));
    const int port = server->Port();
    server.reset();
    StartAgainOnItsPort(server, Settings(port));
    SignIn();
  }
  void SignIn() {
    web.ResetLogin();
    web.SendAuth([&] { web.SendInit({}, {}, {}); }, {});
    client.Settle(2);
  }
  // The next sign-in falls on that day of the account, at noon.
  void GoToDay(int day) {
    now = kFirstNoon + (day - 1) * kDay;
    SignIn();
  }
  void Send(const std::string& eventId, const std::string& value) {
    ToS_EVENT request;
    request.eventId = eventId;
    request.eventVal = value;
    web.SendEvent(request, [this] { ++completed; }, false);
    client.Settle();
  }
  // Refused, with the popup, and nothing paid. The answer brings the offer, the prices and the balances as they
  // stand, so the client's stale copies, dropped here, come back.
  void ExpectRefused(const std::string& eventId, const std::string& value, const std::string& text) {
    const int gold = state.gold;
    const int ruby = state.ruby;
    const int before = completed;
    const bool isRunning = state.GetEventData<EventData>(eventId) != nullptr;
    state.ParseEventData({{eventId, std::nullopt}});
    state.goldPriceDataDic.clear();
    state.gold = state.ruby = -1;
    client.screen.TakeShown();
    Send(eventId, value);
    EXPECT_EQ(completed, before + 1) << eventId << " " << value;
    EXPECT_EQ(state.GetEventData<EventData>(eventId) != nullptr, isRunning) << eventId << " " << value;
    EXPECT_FALSE(state.goldPriceDataDic.empty()) << eventId << " " << value;
    std::vector<std::string> popups;
    std::ranges::copy_if(client.screen.TakeShown(), std::back_inserter(popups),
                         [](const std::string& shown) { return shown.starts_with("queued "); });
    EXPECT_THAT(popups, ElementsAre("queued " + text)) << eventId << " " << value;
    EXPECT_EQ(state.gold, gold);
    EXPECT_EQ(state.ruby, ruby);
  }
  template <class Kind>
  std::shared_ptr<Kind> Event(std::string_view id) {
    return state.GetEventData<Kind>(id);
  }
  // A run pays up to the day's limit of gold.
  void Run(int64_t score, int64_t gold) {
    web.SendPlayGame(state.CurPlaySetting().GetPlaySetting(), state.curTeamIndex, "NORMAL", 1, {}, {});
    web.SendFinishGame(false, score, gold, 0, 60, state.CurPlaySetting().GetPlaySetting(), {}, {}, {}, {});
    client.Settle(2);
  }

  static constexpr int64_t kFirstNoon = 20'000 * kDay + 3 * kHour;
  std::atomic<int64_t> now = kFirstNoon;
  TemporaryFolder folder;
  Path ownContent;
  std::optional<LocalServer> server{std::in_place, Settings(0)};
  BareClient client{server->Address()};
  WebServer& web = *client.web;
  GameData& state = client.state;
  int completed = 0;
};

TEST_F(OffersTest, TheCalendarRunsTheOffersAndWithdrawsEachOnceWhenItEnds) {
  const auto running = [&] {
    std::vector<std::string> ids;
    for (const auto& [id, event] : state.eventDataDic) {
      if (event && event->isShopEvent) ids.push_back(id);
    }
    std::ranges::sort(ids);
    return ids;
  };
  EXPECT_THAT(running(), ElementsAre("EVT_CHAMPIONPACKAGE", "EVT_COSTUMEBOX", "EVT_IMAGEPACKAGE_1", "EVT_RANKUPBONUS",
                                     "EVT_SEASON1PACKAGE", "EVT_SELECTBOX", "EVT_WEEKLYREWARD"));
  const auto select = Event<SelectBoxEventData>("EVT_SELECTBOX");
  EXPECT_EQ(SecondsUntil(select->leftSec), SecondsLeftOfDay(now) + 13 * kDay);
  EXPECT_GE(select->order, 1);
  EXPECT_LE(select->order, 1000);
  EXPECT_EQ(SecondsUntil(Event<ImagePackageEventData>("EVT_IMAGEPACKAGE_1")->leftSec),
            SecondsLeftOfDay(now) + 2 * kDay);

  GoToDay(11);
  EXPECT_EQ(Event<ImagePackageEventData>("EVT_IMAGEPACKAGE_1"), nullptr);
  GoToDay(18);
  EXPECT_THAT(running(), ElementsAre("EVT_CHAMPIONPACKAGE", "EVT_RANKUPBONUS", "EVT_SEASON2PACKAGE", "EVT_SELECTBOX",
                                     "EVT_SPECIALBOX", "EVT_WEEKLYREWARD"));

  // The first week of the next round holds none; each ended offer was withdrawn by name once, and is not named again.
  GoToDay(29);
  EXPECT_THAT(running(), IsEmpty());
  EXPECT_TRUE(state.eventDataDic.Find("EVT_RANKUPBONUS"));
  EXPECT_TRUE(state.eventDataDic.Find("EVT_IMAGEPACKAGE_1") == nullptr) << "it was withdrawn on day 11";
  SignIn();
  EXPECT_TRUE(state.eventDataDic.Find("EVT_RANKUPBONUS") == nullptr);

  // The round comes again, afresh.
  GoToDay(36);
  EXPECT_THAT(running(), ElementsAre("EVT_CHAMPIONPACKAGE", "EVT_COSTUMEBOX", "EVT_IMAGEPACKAGE_1", "EVT_RANKUPBONUS",
                                     "EVT_SEASON1PACKAGE", "EVT_SELECTBOX", "EVT_WEEKLYREWARD"));
}

TEST_F(OffersTest, ABoxRunAdvancesByRoundUntilItIsSoldOutAndTakesOnlyItsCurrentPrice) {
  auto box = Event<ConstumeBoxEventData>("EVT_COSTUMEBOX");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->goldIndex, 1);
  EXPECT_EQ(box->goldPrice, 20000);
  EXPECT_EQ(box->rubyPrice, 150);
  EXPECT_GE(SecondsUntil(box->leftSec), 1);

  // Too few rubies for the first round: refused by the purse.
  ExpectRefused("EVT_COSTUMEBOX", "RUBY:150", "TEXT_SERVER_CANNOT_AFFORD");
  Run(-1, INT64_MAX);
  const int gold = state.gold;
  ASSERT_GE(gold, 20000 + 30000 + 40000);
  // The box pays gold of its own, within 30 % of its row's 2000.
  const auto paidFor = [&](int before, int spent) {
    EXPECT_GE(state.gold, before - spent + 1400);
    EXPECT_LE(state.gold, before - spent + 2600);
  };
  Send("EVT_COSTUMEBOX", "GOLD:20000");
  paidFor(gold, 20000);
  EXPECT_THAT(state.openBoxResultDatas, testing::Not(IsEmpty()));
  box = Event<ConstumeBoxEventData>("EVT_COSTUMEBOX");
  EXPECT_EQ(box->goldIndex, 2);
  EXPECT_EQ(box->goldPrice, 30000);
  EXPECT_EQ(box->rubyIndex, 1);
  EXPECT_FALSE(box->isRubySoldOut);

  // A spent round's price, a made-up one, the other currency's, or no price at all.
  for (const std::string value : {"GOLD:20000", "GOLD:1", "RUBY:30000", "GOLD", "GOLD:30000:1", "", "CRYSTAL:30000"}) {
    ExpectRefused("EVT_COSTUMEBOX", value, "TEXT_SERVER_OFFER_PRICE_CHANGED");
  }
  EXPECT_EQ(Event<ConstumeBoxEventData>("EVT_COSTUMEBOX")->goldPrice, 30000);
  for (const int price : {30000, 40000}) {
    const int before = state.gold;
    Send("EVT_COSTUMEBOX", Format("GOLD:{0}", price));
    paidFor(before, price);
  }
  box = Event<ConstumeBoxEventData>("EVT_COSTUMEBOX");
  EXPECT_TRUE(box->isGoldSoldOut);
  EXPECT_FALSE(box->isRubySoldOut);
  ExpectRefused("EVT_COSTUMEBOX", "GOLD:40000", "TEXT_SERVER_OFFER_PRICE_CHANGED");
}

TEST_F(OffersTest, ASelectBoxSellsEachRewardOnceAtItsPrice) {
  auto select = Event<SelectBoxEventData>("EVT_SELECTBOX");
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->objectID, "C005");
  EXPECT_EQ(select->purchaseCount, 4);
  EXPECT_EQ(select->GetRewardCount(), 4);
  EXPECT_EQ(select->cardCount, 500);
  EXPECT_EQ(select->priceData, "GOLD:30000");

  ExpectRefused("EVT_SELECTBOX", "GOLD:30000", "TEXT_SERVER_CANNOT_AFFORD");
  Run(-1, INT64_MAX);
  const int gold = state.gold;
  ExpectRefused("EVT_SELECTBOX", "GOLD:3000", "TEXT_SERVER_OFFER_PRICE_CHANGED");
  ExpectRefused("EVT_SELECTBOX", "RUBY:30000", "TEXT_SERVER_OFFER_PRICE_CHANGED");
  for (const int cards : {500, 1000, 1500}) {
    Send("EVT_SELECTBOX", "GOLD:30000");
    // The object's cards for certain; those that it can no longer use come as crystals.
    ASSERT_THAT(state.openBoxResultDatas, testing::Not(IsEmpty()));
    const OpenBoxResultData& result = *state.openBoxResultDatas[0];
    EXPECT_EQ(result.id, "C005");
    EXPECT_EQ(result.acquireCount + result.crystalCount, cards);
  }
  EXPECT_EQ(state.gold, gold - 90000);
  select = Event<SelectBoxEventData>("EVT_SELECTBOX");
  EXPECT_EQ(select->purchaseCount, 1);
  EXPECT_EQ(select->GetNowRewardIndex(), 3);
  EXPECT_EQ(select->cardCount, 2000);

  now += kDay;
  Run(-1, INT64_MAX);
  Send("EVT_SELECTBOX", "GOLD:30000");
  EXPECT_EQ(Event<SelectBoxEventData>("EVT_SELECTBOX")->purchaseCount, 0);
  ExpectRefused("EVT_SELECTBOX", "GOLD:30000", "TEXT_SERVER_OFFER_SOLD_OUT");
}

TEST_F(OffersTest, RankUpRowsAreReceivedInOrderOnceTheirRankIsReached) {
  auto bonus = Event<RankUpBonusEventData>("EVT_RANKUPBONUS");
  ASSERT_NE(bonus, nullptr);
  ASSERT_EQ(bonus->rankUpBonuses.size(), 10u);
  EXPECT_EQ(bonus->rankUpBonuses.size() % RankUpBonusEventData::CONTENT_COUNT_PER_PAGE, 0u);
  EXPECT_EQ(bonus->rewardPage, 1);
  EXPECT_EQ(bonus->rankUpBonuses[0].rank, 1);

  const int gold = state.gold;
  Send("EVT_RANKUPBONUS", "1,GOLD");
  EXPECT_EQ(state.gold, gold + bonus->rankUpBonuses[0].gold);
  bonus = Event<RankUpBonusEventData>("EVT_RANKUPBONUS");
  EXPECT_EQ(bonus->goldIndex, 1);
  EXPECT_EQ(bonus->rubyIndex, 0);

  // Again, out of order, not yet reached, beyond the page, or not of that form.
  ExpectRefused("EVT_RANKUPBONUS", "1,GOLD", "TEXT_SERVER_OFFER_REFUSED");
  ExpectRefused("EVT_RANKUPBONUS", "3,GOLD", "TEXT_SERVER_OFFER_REFUSED");
  ExpectRefused("EVT_RANKUPBONUS", "2,GOLD", "TEXT_SERVER_OFFER_RANK_LOW");
  for (const std::string value :
       {"0,RUBY", "-1,RUBY", "1,CRYSTAL", "1", "x,RUBY", "1,RUBY,1", "99999999999,RUBY", ""}) {
    ExpectRefused("EVT_RANKUPBONUS", value, "TEXT_SERVER_OFFER_REFUSED");
  }
  Send("EVT_RANKUPBONUS", "1,RUBY");
  EXPECT_EQ(Event<RankUpBonusEventData>("EVT_RANKUPBONUS")->rubyIndex, 1);
}

TEST_F(OffersTest, TheWeeklyRewardStartsWithOneFreeTrialAndThenPaysADayADay) {
  auto weekly = Event<WeeklyRewardEventData>("EVT_WEEKLYREWARD");
  ASSERT_NE(weekly, nullptr);
  EXPECT_TRUE(weekly->isFreeTrial);
  EXPECT_EQ(weekly->currentDay, 0);
  ASSERT_EQ(weekly->rewards.size(), 7u);
  ExpectRefused("EVT_WEEKLYREWARD", "1", "TEXT_SERVER_OFFER_REFUSED");

  Send("EVT_WEEKLYREWARD", "TRY_WEEKLYREWARD");
  weekly = Event<WeeklyRewardEventData>("EVT_WEEKLYREWARD");
  EXPECT_FALSE(weekly->isFreeTrial);
  EXPECT_EQ(weekly->currentDay, 1);
  ExpectRefused("EVT_WEEKLYREWARD", "TRY_WEEKLYREWARD", "TEXT_SERVER_OFFER_REFUSED");

  // Its experience may reach a level, whose own rubies are not counted as its change.
  Send("EVT_WEEKLYREWARD", "1");
  EXPECT_EQ(state.changed_Ruby, 20);
  EXPECT_EQ(Event<WeeklyRewardEventData>("EVT_WEEKLYREWARD")->receiveDay, 1);
  for (const std::string value : {"1", "2", "0", "02", "+2", " 2", ""}) {
    ExpectRefused("EVT_WEEKLYREWARD", value, "TEXT_SERVER_OFFER_REFUSED");
  }

  GoToDay(9);
  weekly = Event<WeeklyRewardEventData>("EVT_WEEKLYREWARD");
  EXPECT_EQ(weekly->currentDay, 2);
  EXPECT_EQ(weekly->receiveDay, 1);
  Send("EVT_WEEKLYREWARD", "2");
  EXPECT_EQ(Event<WeeklyRewardEventData>("EVT_WEEKLYREWARD")->receiveDay, 2);
}

TEST_F(OffersTest, ASeasonPaysOneKindADayAndThenItsCostume) {
  auto season = Event<CostumePackageEventData>("EVT_SEASON1PACKAGE");
  ASSERT_NE(season, nullptr);
  EXPECT_EQ(season->packageStatusDic.size(), 4u);
  EXPECT_FALSE(season->possibleReward);
  EXPECT_EQ(season->finalReward, "C002_C2");
  ExpectRefused("EVT_SEASON1PACKAGE", "REWARD", "TEXT_SERVER_OFFER_REFUSED");

  const int ruby = state.ruby;
  const int crystal = state.crystal;
  GoToDay(9);
  EXPECT_THAT(client.screen.TakeShown(), ElementsAre("queued TEXT_SERVER_SEASON_PACKAGE_PAID"));
  season = Event<CostumePackageEventData>("EVT_SEASON1PACKAGE");
  EXPECT_EQ(season->packageStatusDic.Find("CHAR"), nullptr);
  EXPECT_EQ(season->packageStatusDic.size(), 3u);
  EXPECT_EQ(state.ruby, ruby + 100);
  EXPECT_EQ(state.crystal, crystal + 10);

  // Away for days: the packages of those days come together.
  GoToDay(13);
  season = Event<CostumePackageEventData>("EVT_SEASON1PACKAGE");
  EXPECT_TRUE(season->packageStatusDic.empty());
  EXPECT_TRUE(season->possibleReward);
  EXPECT_EQ(state.ruby, ruby + 300);

  Send("EVT_SEASON1PACKAGE", "REWARD");
  ASSERT_EQ(state.openBoxResultDatas.size(), 1u);
  EXPECT_TRUE(state.openBoxResultDatas[0]->isCostume);
  EXPECT_EQ(state.openBoxResultDatas[0]->id, "C002_C2");
  EXPECT_EQ(state.GetEventData("EVT_SEASON1PACKAGE"), nullptr);
  EXPECT_TRUE(state.eventDataDic.Find("EVT_SEASON1PACKAGE"));
  ExpectRefused("EVT_SEASON1PACKAGE", "REWARD", "TEXT_SERVER_OFFER_REFUSED");
}

TEST_F(OffersTest, LeaguePackagesOpenAtTheirLeagueAndExpire) {
  auto packages = Event<ChampionshipPackageEventData>("EVT_CHAMPIONPACKAGE");
  ASSERT_NE(packages, nullptr);
  for (const char* key : {"BRONZE_PRD", "SILVER_PRD", "GOLD_PRD"}) {
    ASSERT_NE(packages->championshipPackages.Find(key), nullptr) << key;
    EXPECT_TRUE(packages->championshipPackages.Find(key)->isLocked) << key;
  }
  EXPECT_EQ(packages->championshipPackages.Find("GOLD_PRD")->rewardTypes, (std::vector<std::string>{"RUBY", "GOLD"}));

  // Placed in a league above bronze's step and below silver's.
  web.SendPlayGame(state.CurPlaySetting().GetPlaySetting(), state.curTeamIndex, "NORMAL", 1, {}, {});
  client.Settle();
  web.SendFinishGame(false, Tables().GetChampionshipCutLineScore(5), 0, 0, 60, state.CurPlaySetting().GetPlaySetting(),
                     {}, {}, {}, {});
  client.Settle();
  web.SendRefreshTermRecordData({}, {});
  client.Settle();
  SignIn();
  packages = Event<ChampionshipPackageEventData>("EVT_CHAMPIONPACKAGE");
  const ChampionshipPackage* bronze = packages->championshipPackages.Find("BRONZE_PRD");
  EXPECT_TRUE(bronze->IsOpen());
  EXPECT_EQ(SecondsUntil(bronze->leftSec), 3 * kDay);
  EXPECT_TRUE(packages->championshipPackages.Find("SILVER_PRD")->isLocked);

  now += 3 * kDay;
  SignIn();
  packages = Event<ChampionshipPackageEventData>("EVT_CHAMPIONPACKAGE");
  EXPECT_TRUE(packages->championshipPackages.Find("BRONZE_PRD")->isExpired);
  // Nothing is sold for money, so no value acts on them; nor on an image offer or an offer that is not running.
  ExpectRefused("EVT_CHAMPIONPACKAGE", "BRONZE_PRD", "TEXT_SERVER_OFFER_REFUSED");
  ExpectRefused("EVT_IMAGEPACKAGE_1", "", "TEXT_SERVER_OFFER_ENDED");
  ExpectRefused("EVT_SPECIALBOX", "GOLD:30000", "TEXT_SERVER_OFFER_ENDED");
  ExpectRefused("EVT_NOTHING", "", "TEXT_SERVER_OFFER_ENDED");
}

// The confirmed costume of a select box's purchase falls at the chance that its reward names, and a rank-up bonus whose
// rows do not fill pages of five is left out while the other offers run.
TEST_F(OffersTest, ASelectBoxGivesItsCostumeAtItsChanceAndAFaultyRankUpBonusIsLeftOut) {
  constexpr int kPurchases = 100;
  constexpr double kChance = 0.5;
  std::vector<std::string> rewards(kPurchases, fmt::format("CARD:C005*500,COSTUME:C005_C2^{}", kChance));
  UseCalendar({{"EVT_SELECTBOX", "1", "28", "0", "500", "Select box", "Select box",
                "OBJECT=C005 ; PRICE=GOLD:1 ; REWARD=" + Join(rewards, " & ")},
               {"EVT_RANKUPBONUS", "1", "28", "0", "120", "", "",
                "ROWS=1:1000:5 & 2:1500:5 & 3:2000:10 & 4:2500:10 & 5:3000:15 & 6:3500:15 & 8:4000:20"}});
  EXPECT_EQ(Event<RankUpBonusEventData>("EVT_RANKUPBONUS"), nullptr);
  ASSERT_NE(Event<SelectBoxEventData>("EVT_SELECTBOX"), nullptr);

  int costumes = 0;
  for (int purchase = 0; purchase < kPurchases; ++purchase) {
    Send("EVT_SELECTBOX", "GOLD:1");
    for (const auto& result : state.openBoxResultDatas) {
      if (result->isCostume) {
        EXPECT_EQ(result->id, "C005_C2");
        ++costumes;
      }
    }
  }
  EXPECT_EQ(Event<SelectBoxEventData>("EVT_SELECTBOX")->purchaseCount, 0);
  EXPECT_NEAR(costumes, kPurchases * kChance, 4.5 * std::sqrt(kPurchases * kChance * (1 - kChance)));
}

TEST(OfferRows, ARankUpBonusRunsOnlyOnWholePagesOfWellFormedRows) {
  const std::string page = "1:1000:5 & 2:1500:5 & 3:2000:10 & 4:2500:10 & 5:3000:15";
  struct Case {
    std::string rows;
    bool runs;
  };
  for (const Case& c : {Case{page, true},
                        {page + " & " + page, true},
                        {"", false},
                        {"1:1000:5", false},
                        {"1:1000:5 & 2:x:5 & 3:2000:10 & 4:2500:10 & 5:3000:15", false},
                        {"1:1000 & 2:1500:5 & 3:2000:10 & 4:2500:10 & 5:3000:15", false},
                        {"1:1000:5:1 & 2:1500:5 & 3:2000:10 & 4:2500:10 & 5:3000:15", false}}) {
    OfferRow row{.event = "EVT_RANKUPBONUS"};
    row.settings.Add("ROWS", c.rows);
    EXPECT_EQ(OfferFault(row).empty(), c.runs) << c.rows;
  }
  OfferRow other{.event = "EVT_WEEKLYREWARD"};
  EXPECT_EQ(OfferFault(other), "");
}

// The client between a cut answer and its retry: the retry comes under the same number and gets the stored answer.
class OffersOverFaultyWireTest : public OffersTest {
 protected:
  OffersOverFaultyWireTest() {
    EXPECT_TRUE(Deployment::UseServer(wire.Address()));
    SignIn();
  }

  // Sends it, loses the answer, and sends it again.
  void SendThroughFault(const std::string& eventId, const std::string& value) {
    wire.Break("ToS_EVENT", WireFault::Dropped);
    Send(eventId, value);
    ASSERT_TRUE(wire.HasStruck());
    wire.Heal();
    client.screen.TakeShown();
    Send(eventId, value);
  }

  FaultyWire wire{server->Address()};
};

TEST_F(OffersOverFaultyWireTest, AnEventWhoseAnswerIsLostIsPaidOnce) {
  const int ruby = state.ruby;
  SendThroughFault("EVT_RANKUPBONUS", "1,RUBY");
  EXPECT_EQ(state.ruby, ruby + 5);
  EXPECT_EQ(Event<RankUpBonusEventData>("EVT_RANKUPBONUS")->rubyIndex, 1);

  Run(-1, INT64_MAX);
  const int gold = state.gold;
  SendThroughFault("EVT_COSTUMEBOX", "GOLD:20000");
  EXPECT_LE(state.gold, gold - 20000 + 2600) << "one box is paid for, with its own gold";
  EXPECT_EQ(Event<ConstumeBoxEventData>("EVT_COSTUMEBOX")->goldIndex, 2);
  EXPECT_EQ(wire.Served("ToS_EVENT"), 4);
}

}  // namespace
}  // namespace tambrel::server
