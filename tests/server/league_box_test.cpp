#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <numeric>

#include "core/resources/game_tables.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/state/server_clock.h"
#include "engine/base/format.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/time.h"
#include "records/tables/championship_rows.h"
#include "server/game/calendar.h"
#include "server/local_server.h"
#include "support/faulty_wire.h"
#include "web/scripted_session.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;

// The real client, through a wire that can lose an answer, against the real server on a clock that the test moves.
class LeagueBoxTest : public testing::Test {
 protected:
  static constexpr int kLeague = 4;

  LeagueBoxTest() {
    web.SendAuth([&] { web.SendInit({}, {}, {}); }, {});
    client.Settle(2);
    web.SendRequestChangeNickName("Tester", "C002_C1", {});
    // Past the tutorial that opens the first box at once.
    web.SendTutorialClear("TUTO_CHAMP2", {});
    const P_PlaySetting team = state.CurPlaySetting().GetPlaySetting();
    web.SendPlayGame(team, 0, "NORMAL", 1, {}, {});
    web.SendFinishGame(false, Tables().GetChampionshipCutLineScore(kLeague), 0, 0, 60, team, {}, {}, {}, {});
    // The first term record after the run places the player, and the box begins to fill.
    web.SendRefreshTermRecordData({}, {});
    client.Settle(5);
    filledSince = now;
  }

  ServerSettings Settings() {
    return {.dataFolder = folder.GetPath(), .clock = [this] { return std::chrono::system_clock::from_time_t(now); }};
  }

  // The gold, and the cards of the results, that an opening paid.
  struct Paid {
    int gold = 0;
    int cards = 0;
  };
  Paid Open(int adView) {
    const int gold = state.gold;
    web.SendOpenChampionshipBox(adView, {});
    client.Settle(2);
    int cards = 0;
    for (const auto& result : state.openBoxResultDatas) cards += result->isCostume ? 0 : result->acquireCount;
    return {state.gold - gold, cards};
  }
  ChampionshipBoxData::Contents After(int64_t seconds) const {
    return Tables().GetChampionshipBoxData(state.championshipLeague)->ContentsAfter(seconds);
  }

  std::atomic<int64_t> now = 20'000 * kDay + 3 * kHour;
  int64_t filledSince = 0;
  TemporaryFolder folder;
  LocalServer server{Settings()};
  FaultyWire wire{server.Address()};
  BareClient client{wire.Address()};
  WebServer& web = *client.web;
  GameData& state = client.state;
};

TEST_F(LeagueBoxTest, OpensAfterTwoHoursAndPaysWhatThePopupShows) {
  ASSERT_EQ(state.championshipLeague, kLeague);
  EXPECT_EQ(state.championshipBoxTime, ServerDateTime(filledSince));

  now += ChampionshipBoxData::MINIMUM_TIME - 1;
  const Paid early = Open(0);
  EXPECT_THAT(client.screen.shown, ElementsAre("popup TEXT_SERVER_BOX_NOT_READY"));
  EXPECT_EQ(early.gold, 0);

  // 3 h 25 min: twenty whole periods of ten minutes.
  now += 3 * kHour + 25 * 60 + 1 - (ChampionshipBoxData::MINIMUM_TIME - 1);
  const ChampionshipBoxData::Contents shown = After(now - filledSince);
  EXPECT_EQ(shown.periods, 20);
  const Paid paid = Open(0);
  EXPECT_EQ(paid.gold, shown.gold);
  EXPECT_EQ(paid.cards, shown.cards);
  EXPECT_GE(state.openBoxResultDatas.size(), 1u);
  EXPECT_LE(state.openBoxResultDatas.size(), 10u);
  // Filling starts again, and the same box cannot be opened twice.
  EXPECT_EQ(state.championshipBoxTime, ServerDateTime(now));
  EXPECT_EQ(Open(0).gold, 0);
}

TEST_F(LeagueBoxTest, StopsFillingAtSeventyTwoHoursAndTheVideoAddsItsGold) {
  now += 100 * kHour;
  const ChampionshipBoxData::Contents full = After(ChampionshipBoxData::MAXIMUM_TIME);
  EXPECT_EQ(full.periods, 432);
  const Paid paid = Open(1);
  EXPECT_EQ(paid.gold, full.gold + full.adGold);
  EXPECT_EQ(paid.cards, full.cards);
}

TEST_F(LeagueBoxTest, ALostAnswerIsPaidOnce) {
  // Within the term, whose end would pay too.
  now += 2 * kHour + 30 * 60;
  const int gold = state.gold;
  const int expected = After(now - filledSince).gold;
  wire.Break("ToS_OPEN_CHAMPIONSHIP_BOX", WireFault::Dropped);
  web.SendOpenChampionshipBox(0, {});
  client.Settle(2);
  EXPECT_EQ(state.gold, gold);
  wire.Heal();
  // The player is told, and tries again under the same number.
  web.SendOpenChampionshipBox(0, {});
  client.Settle(2);
  EXPECT_EQ(state.gold, gold + expected);
  EXPECT_EQ(wire.Served("ToS_OPEN_CHAMPIONSHIP_BOX"), 2);
  web.SendRefreshTermRecordData({}, {});
  client.Settle(2);
  EXPECT_EQ(state.gold, gold + expected);
}

// Past January 2038 a date no longer fits 32 bits. The box's time comes back whole, and the lobby's box and the popup's
// count go by it.
TEST_F(LeagueBoxTest, ABoxOpenedAfter2038FillsFromThatDate) {
  Time::SimulateCalendar(Time::UtcNow());
  // 2040-03-01 12:00 at the server's UTC+9.
  now = 25'627 * kDay + 3 * kHour;
  ASSERT_GT(now, int64_t{std::numeric_limits<int32_t>::max()});
  web.SendRefreshTime({});
  client.Settle();
  // Filled since the first term: full.
  EXPECT_EQ(Open(0).gold, After(ChampionshipBoxData::MAXIMUM_TIME).gold);
  EXPECT_EQ(ToText(state.championshipBoxTime, "yyyy-MM-dd HH:mm:ss"), "2040-03-01 12:00:00");
  const auto shown = [&] {
    return std::chrono::duration_cast<std::chrono::seconds>(state.GetNowDateTime() - state.championshipBoxTime);
  };
  const auto isOpenable = [&] {
    return ChampionshipBoxData::IsOpenable(state.championshipLeague, state.championshipBoxTime, state.GetNowDateTime());
  };
  EXPECT_EQ(shown().count(), 0);
  EXPECT_FALSE(isOpenable());

  // Two hours on, on both clocks; the term record tells the same time.
  now += ChampionshipBoxData::MINIMUM_TIME;
  Time::SimulateCalendar(Time::UtcNow() + std::chrono::seconds(ChampionshipBoxData::MINIMUM_TIME));
  web.SendRefreshTermRecordData({}, {});
  client.Settle(2);
  EXPECT_EQ(state.championshipBoxTime, ServerDateTime(now - ChampionshipBoxData::MINIMUM_TIME));
  EXPECT_EQ(shown().count(), ChampionshipBoxData::MINIMUM_TIME);
  EXPECT_TRUE(isOpenable());
  EXPECT_EQ(Open(0).gold, After(ChampionshipBoxData::MINIMUM_TIME).gold);
}

}  // namespace
}  // namespace tambrel::server
