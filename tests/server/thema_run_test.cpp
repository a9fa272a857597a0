#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "core/resources/game_tables.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/play_setting.h"
#include "core/web/state/thema_run_data.h"
#include "engine/platform/temporary_folder.h"
#include "server/game/calendar.h"
#include "server/local_server.h"
#include "support/faulty_wire.h"
#include "web/scripted_session.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Day 20004 of the server's calendar runs the fifth thema, whose character and ride a new account does not own.
constexpr int kDay = 20'004;
constexpr int64_t At(int day, int64_t localHour) {
  return int64_t{day} * tambrel::server::kDay - kZoneOffset + localHour * kHour;
}

const PlaySetting kStarters{P_PlaySetting{.character = "C001_C1", .ride = "R001_C1", .pet = "P001_C1"}};

// The real client, through a wire that can lose an answer, against the real server on a clock that the test moves.
class ThemaRunTest : public testing::Test {
 protected:
  ThemaRunTest() {
    web.SendAuth([&] { web.SendInit({}, {}, {}); }, {});
    client.Settle(2);
    web.SendRequestChangeNickName("Tester", "C002_C1", {});
    client.Settle();
    client.screen.shown.clear();
  }

  ServerSettings Settings() {
    return {.dataFolder = folder.GetPath(), .clock = [this] { return std::chrono::system_clock::from_time_t(now); }};
  }

  // Whether the server took the start.
  bool Play(int stage, const PlaySetting& team = kStarters) {
    bool started = false;
    web.SendPlayGameThemaRun(stage, team, [&] { started = true; }, {});
    client.Settle();
    return started;
  }
  void Finish(int64_t score, int64_t gold) {
    web.SendFinishThemaRun(3, score, gold, 0, 60, {}, {}, {}, {});
    client.Settle();
  }
  void RefreshTerm() {
    web.SendRefreshTermRecordData({}, {});
    client.Settle();
  }
  void LoadHistory() {
    web.SendRequestThemaRunHistoryData({});
    client.Settle();
  }

  std::atomic<int64_t> now = At(kDay, 10);
  TemporaryFolder folder;
  LocalServer server{Settings()};
  FaultyWire wire{server.Address()};
  BareClient client{wire.Address()};
  WebServer& web = *client.web;
  GameData& state = client.state;
};

TEST_F(ThemaRunTest, TheDayRunsItsThemaUntilTenAndThenPrepares) {
  RefreshTerm();
  ASSERT_TRUE(state.themaRunInfoData);
  EXPECT_EQ(state.themaRunInfoData->type, "GLACIER");
  EXPECT_EQ(state.themaRunInfoData->state, "PROGRESS");
  EXPECT_EQ(state.themaRunLeagueUserDatas.size(), 50u);
  EXPECT_EQ(state.themaRunInfoData->bestScore, 0);

  // The rivals go on running through the day.
  int64_t morning = 0;
  for (const auto& user : state.themaRunLeagueUserDatas) morning += user->trTermScore;
  now = At(kDay, 21);
  RefreshTerm();
  int64_t evening = 0;
  for (const auto& user : state.themaRunLeagueUserDatas) evening += user->trTermScore;
  EXPECT_GT(evening, morning);

  now = At(kDay, 23);
  RefreshTerm();
  EXPECT_EQ(state.themaRunInfoData->state, "PREPARE");
  EXPECT_EQ(state.themaRunInfoData->type, "GLACIER");
  now = At(kDay + 1, 0);
  RefreshTerm();
  EXPECT_EQ(state.themaRunInfoData->type, "SEA");
  EXPECT_EQ(state.themaRunInfoData->state, "PROGRESS");
}

TEST_F(ThemaRunTest, RefusedStartsAreToldAndOpenNothing) {
  // Of the next day's thema.
  const PlaySetting themasOwn{P_PlaySetting{.character = "C006_C1", .ride = "R006_C1", .pet = "P001_C1"}};
  const PlaySetting otherUnowned{P_PlaySetting{.character = "C007_C1", .ride = "R001_C1"}};
  const PlaySetting otherCostume{P_PlaySetting{.character = "C005_C2", .ride = "R001_C1"}};
  struct Case {
    int64_t localHour;
    int stage;
    PlaySetting team;
    const char* popup;
  } const cases[] = {
      {10, 0, kStarters, "popup TEXT_SERVER_STAGE_LOCKED"},
      {10, 9, kStarters, "popup TEXT_SERVER_STAGE_LOCKED"},
      {10, 1, otherUnowned, "popup TEXT_SERVER_BAD_TEAM"},
      {10, 1, otherCostume, "popup TEXT_SERVER_BAD_TEAM"},
      // The server's clock only goes forwards, so this comes last.
      {23, 1, kStarters, "popup TEXT_SERVER_THEMA_PREPARING"},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.popup);
    now = At(kDay, refused.localHour);
    client.screen.shown.clear();
    EXPECT_FALSE(Play(refused.stage, refused.team));
    EXPECT_THAT(client.screen.shown, ElementsAre(refused.popup));
    // Nothing was opened, so a finish pays nothing.
    const int gold = state.gold;
    Finish(20'000, 500);
    EXPECT_EQ(state.gold, gold);
  }

  now = At(kDay + 1, 10);
  EXPECT_TRUE(Play(8, themasOwn));
  EXPECT_TRUE(Play(1));
}

TEST_F(ThemaRunTest, ARunIsPaidOnceEvenWhenItsAnswerIsLost) {
  // A score of 0 earns no experience, whose levels would pay gold too.
  const int gold = state.gold;
  ASSERT_TRUE(Play(1));
  // A run left from the pause sends no finish: the next start is taken all the same.
  ASSERT_TRUE(Play(2));
  wire.Break("ToS_FINISH_THEME_RUN_GAME", WireFault::Dropped);
  Finish(0, 700);
  EXPECT_EQ(state.gold, gold);
  wire.Heal();
  Finish(0, 700);
  EXPECT_EQ(state.gold, gold + 700);
  EXPECT_EQ(wire.Served("ToS_FINISH_THEME_RUN_GAME"), 2);
  // A finish of a paid run is answered the same and pays nothing.
  Finish(30'000, 700);
  EXPECT_EQ(state.gold, gold + 700);
  EXPECT_EQ(state.themaRunInfoData->bestScore, 0);

  // The day's best stays.
  ASSERT_TRUE(Play(1));
  Finish(30'000, 0);
  ASSERT_TRUE(Play(1));
  Finish(12'000, 0);
  EXPECT_EQ(state.themaRunInfoData->bestScore, 30'000);
}

TEST_F(ThemaRunTest, AFinishedDayPaysItsPlaceOnce) {
  ASSERT_TRUE(Play(1));
  Finish(25'000, 0);
  // A day without a run leaves nothing in the history.
  now = At(kDay + 2, 10);
  LoadHistory();
  ASSERT_EQ(state.themaRunHistoryDatas.size(), 1u);
  const ThemaRunHistoryData& term = *state.themaRunHistoryDatas.front();
  EXPECT_EQ(term.type, "GLACIER");
  EXPECT_EQ(term.bestScore, 25'000);
  EXPECT_EQ(term.time, At(kDay + 2, 10) - At(kDay + 1, 0));
  ASSERT_TRUE(term.isReceptible);
  const ThemaRunRankRewardData* row = Tables().GetThemaRunRankRewardData(term.ranking);
  ASSERT_TRUE(row);
  EXPECT_EQ(term.GetRewardData("GOLD"), row->gold);
  EXPECT_EQ(term.GetRewardData("EXP"), row->exp);
  // No guild, so none of the guild's share.
  EXPECT_EQ(term.GetRewardData("GXP"), 0);

  const int gold = state.gold;
  const std::string id = term.themaRunId;
  wire.Break("ToS_RECEIVE_THEME_RUN_REWARD", WireFault::Dropped);
  web.SendReceiveThemaRuneward(id, {});
  client.Settle();
  wire.Heal();
  web.SendReceiveThemaRuneward(id, {});
  client.Settle();
  // Its experience may reach levels, whose rewards pay gold besides.
  const int paid = state.gold - gold;
  EXPECT_GE(paid, row->gold);
  EXPECT_LT(paid, 2 * row->gold);

  // Another claim, under a new number, is refused with a popup.
  LoadHistory();
  ASSERT_EQ(state.themaRunHistoryDatas.size(), 1u);
  EXPECT_FALSE(state.themaRunHistoryDatas.front()->isReceptible);
  client.screen.shown.clear();
  web.SendReceiveThemaRuneward(id, {});
  client.Settle();
  EXPECT_THAT(client.screen.shown, ElementsAre("popup TEXT_SERVER_THEMA_REWARD_TAKEN"));
  EXPECT_EQ(state.gold, gold + paid);
}

TEST_F(ThemaRunTest, TheHistoryListsTheLastTenDays) {
  for (int day = 0; day < 12; ++day) {
    now = At(kDay + day, 10);
    ASSERT_TRUE(Play(1));
    Finish(1000 + day, 0);
  }
  now = At(kDay + 12, 10);
  LoadHistory();
  ASSERT_EQ(state.themaRunHistoryDatas.size(), 10u);
  EXPECT_EQ(state.themaRunHistoryDatas.front()->bestScore, 1011);
  EXPECT_EQ(state.themaRunHistoryDatas.back()->bestScore, 1002);
}

TEST_F(ThemaRunTest, ProfilesKnowTheRivals) {
  RefreshTerm();
  std::string rival;
  for (const auto& user : state.themaRunLeagueUserDatas) {
    if (user->userID.starts_with("THEMA_RIVAL_")) rival = user->userID;
  }
  ASSERT_FALSE(rival.empty());
  web.SendRequestUserDetail("CHAMPIONSHIP", rival, {});
  client.Settle();
  EXPECT_THAT(client.screen.shown, IsEmpty());
  ASSERT_TRUE(state.userDetailData);
}

}  // namespace
}  // namespace tambrel::server
