/*
 * Plays the attendance calendar and the mission events through a real client and server, and
 * checks what is paid, refused and shown. A test moves the clock, signs in or sends a request so
 * that the server acts on the new time, and then reads the client's state, which holds what the
 * answers brought. Claims go out through Send; those that must fail go through ExpectRefused,
 * which compares the records and the money before and after. Runs and claimed missions supply the
 * coins and the progress that the event boxes ask for. The last fixture loses an answer on the
 * way, to see a claim paid once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/resources/game_tables.h"
#include "core/web/state/daily_reward_events.h"
#include "core/web/state/deadline.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/mission_manager.h"
#include "engine/base/strings.h"
#include "records/shop_records.h"
#include "server/game/events.h"
#include "server/game/purse.h"
#include "support/served_account.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The box of the first is given for missions done, that of the second is sold for coins or rubies.
// Both run in the first week only, and again from the fifteenth day, so a test that goes past the
// seventh day must not expect to find them running.
constexpr const char* kEarned = "EVT_MISSIONREWARD_1";
constexpr const char* kBought = "EVT_MISSIONREWARD_2";

// The attendance calendar and the mission events, as the real client receives them from the real server, on a clock
// that the test moves. The account's first day is the day of the first sign-in.
class EventsTest : public ServedAccount {
 protected:
  explicit EventsTest(bool isBehindAWire = false) { Connect(isBehindAWire); }

  // The next sign-in falls on that day of the account, at noon.
  void GoToDay(int day) {
    // Counted from the first noon and not from the present time: day 1 is kFirstNoon itself, day 4
    // is three whole days after it.
    now = kFirstNoon + (day - 1) * kDay;
    SignIn();
  }
  // The value goes out as it is given, so that malformed claims such as "two" reach the server as
  // well.
  void Send(const std::string& eventId, const std::string& value) {
    ToS_EVENT request;
    request.eventId = eventId;
    request.eventVal = value;
    web().SendEvent(request, {}, false);
    client->Settle();
  }
  // Refused with its popup: nothing is paid, and the records stand as they were.
  void ExpectRefused(const std::string& eventId, const std::string& value, const std::string& text) {
    const int gold = state().gold;
    const int ruby = state().ruby;
    const Snapshot before = Snap();
    // Drops the popups of earlier steps, so that only this refusal can satisfy the check below.
    Popups();
    Send(eventId, value);
    EXPECT_THAT(Popups(), testing::Contains(testing::HasSubstr(text))) << eventId << " " << value;
    // The client's own copy would look unchanged even if the server had paid. Signing in fetches
    // the server's records, and those are what is compared.
    SignIn();
    EXPECT_EQ(Snap(), before) << eventId << " " << value;
    EXPECT_EQ(state().gold, gold) << eventId << " " << value;
    EXPECT_EQ(state().ruby, ruby) << eventId << " " << value;
  }

  std::shared_ptr<AttendanceEventData> Attendance() {
    return state().GetEventData<AttendanceEventData>("EVT_ATTENDANCE");
  }
  // Null when the client holds no such event. Snap allows for that; the tests that dereference the
  // result rely on the event running on their day.
  std::shared_ptr<MissionEventData> Mission(std::string_view id) { return state().GetEventData<MissionEventData>(id); }
  std::vector<std::string> RunningMissionEvents() {
    std::vector<std::string> ids;
    for (const auto& [id, event] : state().eventDataDic) {
      // An event that has ended keeps its key with an empty value, so the key alone does not tell
      // that it runs.
      if (event && Contains(id, "EVT_MISSIONREWARD")) ids.push_back(id);
    }
    return ids;
  }
  // A championship run that gathered this many coins, or counted this much.
  void Run(int64_t coins) { Run(TextMap<int64_t>{{"EVTCOIN_1", coins}}); }
  void Run(const TextMap<int64_t>& counters) {
    // The start has to go out before the finish, which reports on the run that the start opened.
    // Neither is waited for alone, hence the two answers to settle below.
    web().SendPlayGame(state().CurPlaySetting().GetPlaySetting(), state().curTeamIndex, "NORMAL", 1, {}, {});
    web().SendFinishGame(false, 1000, 0, 0, 60, state().CurPlaySetting().GetPlaySetting(), counters, {}, {}, {});
    client->Settle(2);
  }
  void ClaimEventMissions(std::string_view missionType) {
    for (const auto& mission : MissionManager::Instance()->GetEventMissionDatas(missionType)) {
      web().SendReceiveMissionReward(mission->uniqueId, {});
      client->Settle();
    }
  }

  // What a refused claim must leave as it was. An event that is not running counts as -1, which no
  // real count equals, so its disappearance would show as a difference too.
  struct Snapshot {
    int days, received, coins, purchases;
    bool operator==(const Snapshot&) const = default;
  };
  // The calendar is read without a check, so the client must have signed in before this is called.
  Snapshot Snap() {
    const auto bought = Mission(kBought);
    return {Attendance()->dayIndex, Attendance()->recieveIndex, bought ? bought->eventCoinCount : -1,
            bought ? bought->purchaseCount : -1};
  }

  // Three hours past midnight UTC is noon on the server's calendar, which keeps moves by whole
  // days well away from the change of date.
  static constexpr int64_t kFirstNoon = 20'000 * kDay + 3 * kHour;
};

TEST_F(EventsTest, ANewPlayerMeetsTheCalendarTheNoticesAndTwoMissionEventsNotYetOpen) {
  now = kFirstNoon;
  SignIn();
  const auto attendance = Attendance();
  ASSERT_NE(attendance, nullptr);
  // dayIndex counts the days reached and recieveIndex the days received. A claim must name
  // recieveIndex + 1, and that may not exceed dayIndex; here only day 1 can be claimed.
  EXPECT_EQ(attendance->dayIndex, 1);
  EXPECT_EQ(attendance->recieveIndex, 0);
  ASSERT_EQ(attendance->rewards.size(), 7u);
  EXPECT_THAT(attendance->rewards.front().rewards, ElementsAre("GOLD:1000"));
  EXPECT_EQ(state().continuousAttendance, 1);

  // The picture notices, each with its picture on this server.
  ASSERT_EQ(state().eventNotices.size(), 2u);
  for (const P_NoticeData& notice : state().eventNotices) {
    EXPECT_TRUE(notice.image.starts_with(server->Address() + "Pictures/")) << notice.image;
    EXPECT_FALSE(notice.name.empty());
  }

  EXPECT_THAT(RunningMissionEvents(), ElementsAre(kEarned, kBought));
  const auto earned = Mission(kEarned);
  EXPECT_EQ(earned->missionType, "EM1");
  EXPECT_FALSE(earned->isPurchaseEvent);
  EXPECT_FALSE(earned->isOpen);
  EXPECT_FALSE(earned->isReceived);
  EXPECT_TRUE(earned->isCurtain);
  EXPECT_EQ(earned->box, "EVENTBOX1");
  EXPECT_EQ(earned->eventCoin, "");
  // The first day is one of the event's seven: at noon that leaves twelve hours of today and six
  // whole days.
  EXPECT_EQ(SecondsUntil(earned->leftSec), SecondsLeftOfDay(now) + 6 * kDay);
  EXPECT_TRUE(earned->imageURL.starts_with(server->Address() + "Pictures/")) << earned->imageURL;

  const auto bought = Mission(kBought);
  EXPECT_TRUE(bought->isPurchaseEvent);
  EXPECT_FALSE(bought->isOpen);
  EXPECT_FALSE(bought->isCurtain);
  EXPECT_EQ(bought->eventCoin, "EVTCOIN_1");
  EXPECT_EQ(bought->eventPrice, 100);
  EXPECT_EQ(bought->rubyPrice, 50);
  EXPECT_EQ(bought->purchaseCount, 3);
  EXPECT_EQ(bought->eventCoinCount, 0);

  // The disclosed odds are the rows that the boxes are drawn by.
  for (const char* box : {"EVENTBOX1", "EVENTBOX2"}) EXPECT_NE(Tables().GetBoxInfoData(box), nullptr) << box;
}

// The bonus is 1000 gold for each day of the streak after the first, up to 5000, and comes on top
// of the reward of the calendar day.
TEST_F(EventsTest, AttendanceTakesOnlyTheNextDayReachedAndPaysTheStreaksBonus) {
  const int gold = state().gold;
  Send("EVT_ATTENDANCE", "1");
  EXPECT_EQ(Attendance()->recieveIndex, 1);
  EXPECT_EQ(state().gold, gold + 1000) << "no bonus on the first day of a streak";

  // The second day in a row, reached by the first answer of the day, whatever it is.
  now = now + kDay;
  web().SendRequestRubyData({});
  client->Settle();
  EXPECT_EQ(Attendance()->dayIndex, 2);
  // Day 1 is already received, day 3 is not reached, 0 and -1 are no days, and the last two are no
  // numbers. All get the same refusal.
  for (const char* value : {"1", "3", "0", "-1", "two", ""}) {
    ExpectRefused("EVT_ATTENDANCE", value, "TEXT_SERVER_ATTENDANCE_NOT_YET");
  }
  EXPECT_EQ(state().continuousAttendance, 2);
  const int crystal = state().crystal;
  const int goldBefore = state().gold;
  Send("EVT_ATTENDANCE", "2");
  // The crystals are the reward of day 2; the gold is the bonus of a streak of two.
  EXPECT_EQ(state().crystal, crystal + 30);
  EXPECT_EQ(state().gold, goldBefore + 1000);

  // A missed day breaks the streak; the calendar goes on from where it was.
  GoToDay(4);
  // The calendar counts days with a sign-in, not days gone by: the account's fourth day is only
  // the third one reached.
  EXPECT_EQ(state().continuousAttendance, 1);
  EXPECT_EQ(Attendance()->dayIndex, 3);
  EXPECT_EQ(Attendance()->recieveIndex, 2);
  // Days reached but not received wait, one at a time.
  GoToDay(5);
  GoToDay(6);
  EXPECT_EQ(Attendance()->dayIndex, 5);
  EXPECT_EQ(state().continuousAttendance, 3);
  const int goldOnSix = state().gold;
  Send("EVT_ATTENDANCE", "3");
  // The reward of day 3 is 2000, and a streak of three adds another 2000.
  EXPECT_EQ(state().gold, goldOnSix + 2000 + 2000);
  Send("EVT_ATTENDANCE", "4");
  Send("EVT_ATTENDANCE", "5");
  ExpectRefused("EVT_ATTENDANCE", "6", "TEXT_SERVER_ATTENDANCE_NOT_YET");

  // After seven days received a new calendar starts; the bonus stops rising at 5000.
  for (int day = 7; day <= 8; ++day) {
    // The missed day leaves the calendar one behind the account, so day 7 claims 6 and day 8
    // claims 7.
    GoToDay(day);
    Send("EVT_ATTENDANCE", std::to_string(day - 1));
  }
  EXPECT_EQ(Attendance()->recieveIndex, 7);
  GoToDay(9);
  // The full calendar still stood on the day of its last claim; the new one begins with the next
  // day. The streak runs on across the two.
  EXPECT_EQ(Attendance()->dayIndex, 1);
  EXPECT_EQ(Attendance()->recieveIndex, 0);
  EXPECT_EQ(state().continuousAttendance, 6);
  const int goldOnNine = state().gold;
  Send("EVT_ATTENDANCE", "1");
  EXPECT_EQ(state().gold, goldOnNine + 1000 + 5000);
  GoToDay(10);
  const int goldOnTen = state().gold;
  Send("EVT_ATTENDANCE", "2");
  // A streak of seven would give 6000 by the same steps and is held at the limit. Day 2 itself
  // pays crystals, so the bonus is all the gold there is.
  EXPECT_EQ(state().gold, goldOnTen + Events::kMostStreakGold);
}

TEST_F(EventsTest, TheBoughtBoxOpensADayLaterAndSellsOnlyAtItsPricesWhatTheBalanceCovers) {
  Run(40);
  EXPECT_EQ(Mission(kBought)->eventCoinCount, 40) << "the run's answer carries the coins";
  // The 40 coins would not cover the price either, but the opening is checked before the balance.
  ExpectRefused("EVT_MISSIONREWARD", fmt::format("{};EVTCOIN_1:100", kBought), "TEXT_SERVER_EVENT_NOT_OPEN");

  // The first answer after the opening says so.
  now = now + kDay;
  Run(80);
  auto bought = Mission(kBought);
  EXPECT_TRUE(bought->isOpen);
  EXPECT_EQ(bought->eventCoinCount, 120);

  // In turn a wrong price, another event's coin, a wrong ruby price, a currency not taken, an
  // empty price and none. Only the common start of the refusal texts is checked.
  for (const std::string value : {"{};EVTCOIN_1:90", "{};EVTCOIN_2:100", "{};RUBY:100", "{};GOLD:100", "{};", "{}"}) {
    ExpectRefused("EVT_MISSIONREWARD", fmt::format(fmt::runtime(value), kBought), "TEXT_SERVER_EVENT_");
  }
  ExpectRefused("EVT_MISSIONREWARD", "EVT_MISSIONREWARD_9;EVTCOIN_1:100", "TEXT_SERVER_EVENT_OVER");
  // The price is right here, so the refusal comes from the purse and not from the event.
  ExpectRefused("EVT_MISSIONREWARD", fmt::format("{};RUBY:50", kBought), "TEXT_SERVER_CANNOT_AFFORD");

  Send("EVT_MISSIONREWARD", fmt::format("{};EVTCOIN_1:100", kBought));
  EXPECT_THAT(state().openBoxResultDatas, testing::Not(IsEmpty()));
  bought = Mission(kBought);
  EXPECT_EQ(bought->eventCoinCount, 20);
  EXPECT_EQ(bought->purchaseCount, 2);
  ExpectRefused("EVT_MISSIONREWARD", fmt::format("{};EVTCOIN_1:100", kBought), "TEXT_SERVER_EVENT_NOT_ENOUGH_COINS");

  // Rubies enough for more than the two boxes left, so that the last refusal can only be for want
  // of stock and not of money.
  Furnish([](Account& account) {
    Purse::Wallet wallet = account.Load<Purse::Wallet>();
    wallet.balances["RUBY"] = 200;
    account.Save(wallet);
  });
  Send("EVT_MISSIONREWARD", fmt::format("{};RUBY:50", kBought));
  EXPECT_EQ(Mission(kBought)->purchaseCount, 1);
  EXPECT_LE(state().ruby, 150 + 26) << "paid for, with rubies of the box's own";
  Send("EVT_MISSIONREWARD", fmt::format("{};RUBY:50", kBought));
  EXPECT_EQ(Mission(kBought)->purchaseCount, 0);
  ExpectRefused("EVT_MISSIONREWARD", fmt::format("{};RUBY:50", kBought), "TEXT_SERVER_EVENT_SOLD_OUT");
}

TEST_F(EventsTest, TheEarnedBoxIsReceivedOnceEveryMissionOfItsEventHasBeen) {
  GoToDay(2);
  EXPECT_TRUE(Mission(kEarned)->isOpen);
  ExpectRefused("EVT_MISSIONREWARD", kEarned, "TEXT_SERVER_EVENT_NOT_EARNED");
  // A price of nothing does not turn an earned box into one for sale.
  ExpectRefused("EVT_MISSIONREWARD", fmt::format("{};RUBY:0", kEarned), "TEXT_SERVER_EVENT_NOT_FOR_SALE");

  // Together 5000 stars, 10,000 coins and 1000 monsters over ten runs, which is enough for all
  // five missions of EM1. No event coins are among the counters, so the rise checked further down
  // comes from the missions alone.
  for (int run = 0; run < 10; ++run) Run(TextMap<int64_t>{{"STAR", 500}, {"COIN", 1000}, {"MONSTER", 100}});
  ASSERT_EQ(MissionManager::Instance()->GetEventMissionDatas("EM1").size(), 5u);
  ClaimEventMissions("EM1");
  EXPECT_EQ(Mission(kEarned)->GetCompletedMissionCount(), 5);
  // The bought event's missions pay its coins.
  const int coins = Mission(kBought)->eventCoinCount;
  ClaimEventMissions("EM2");
  EXPECT_GT(Mission(kBought)->eventCoinCount, coins);

  Send("EVT_MISSIONREWARD", kEarned);
  EXPECT_THAT(state().openBoxResultDatas, testing::Not(IsEmpty()));
  EXPECT_TRUE(Mission(kEarned)->isReceived);
  ExpectRefused("EVT_MISSIONREWARD", kEarned, "TEXT_SERVER_EVENT_RECEIVED");
}

TEST_F(EventsTest, AnEndedEventGivesItsPlaceToItsSuccessorAtTheNextAnswer) {
  // Gives the first event a balance, without which the successor's zero would prove nothing.
  Run(40);
  // The first second of the day a week ahead: DayOf counts days on the server's calendar, and
  // taking off the zone offset turns that midnight back into UTC.
  now = (DayOf(now) + 7) * kDay - kZoneOffset;
  web().SendRequestRubyData({});
  client->Settle();
  EXPECT_THAT(RunningMissionEvents(), ElementsAre("EVT_MISSIONREWARD_3", "EVT_MISSIONREWARD_4"));
  EXPECT_TRUE(state().eventDataDic.Find(kBought)) << "emptied, not removed";
  const auto successor = Mission("EVT_MISSIONREWARD_4");
  EXPECT_EQ(successor->eventCoinCount, 0) << "coins are gathered afresh";
  // Seen at the very start of its week, the successor has all seven days left.
  EXPECT_EQ(SecondsUntil(successor->leftSec), 7 * kDay);
  EXPECT_FALSE(successor->isOpen);

  // After both rows of a kind, the first comes again as a new showing.
  GoToDay(15);
  EXPECT_THAT(RunningMissionEvents(), ElementsAre(kEarned, kBought));
  EXPECT_EQ(Mission(kBought)->eventCoinCount, 0);
  EXPECT_EQ(Mission(kBought)->purchaseCount, 3);
}

class EventsOverFaultyWireTest : public EventsTest {
 protected:
  EventsOverFaultyWireTest() : EventsTest(true) {}
};

// The server handles the claim both times, but the repeated one is given the first answer again.
// Handled as a new claim, it would be refused as a day already received, and the client would not
// learn of its gold.
TEST_F(EventsOverFaultyWireTest, AClaimWhoseAnswerIsLostIsPaidOnce) {
  const int gold = state().gold;
  wire->Break("ToS_EVENT", WireFault::Dropped);
  Send("EVT_ATTENDANCE", "1");
  // Without this the test would also pass when no answer had been lost.
  ASSERT_TRUE(wire->HasStruck());
  wire->Heal();
  Send("EVT_ATTENDANCE", "1");
  EXPECT_EQ(state().gold, gold + 1000);
  EXPECT_EQ(Attendance()->recieveIndex, 1);
  EXPECT_EQ(wire->Served("ToS_EVENT"), 2);
}

}  // namespace
}  // namespace tambrel::server
