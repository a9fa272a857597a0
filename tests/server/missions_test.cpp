#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/web/state/mission_event_data.h"
#include "core/web/state/mission_manager.h"
#include "records/shop_records.h"
#include "server/game/boss.h"
#include "server/game/calendar.h"
#include "server/game/career.h"
#include "server/game/missions.h"
#include "server/game/profile.h"
#include "server/plain_client.h"
#include "support/served_account.h"

namespace tambrel::server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Counters = TextMap<int64_t>;

std::vector<std::string> Keys(const MissionList& missions) {
  std::vector<std::string> keys;
  for (const auto& mission : missions) keys.push_back(mission->uniqueId);
  return keys;
}

std::vector<std::string> Reached(const MissionList& missions) {
  std::vector<std::string> ids;
  for (const auto& mission : missions) {
    if (mission->IsReceptible()) ids.push_back(mission->id);
  }
  return ids;
}

// The real client against the real server, on a clock that the test moves.
class MissionsTest : public ServedAccount {
 protected:
  MissionsTest() {
    Connect(true);
    Lessons({"TUTO_START", "TUTO_CHAMP1", "TUTO_CHAMP2", "TUTO_SHOP", "TUTO_CAMP", "TUTO_CHAMP3"});
  }

  void Lessons(std::vector<std::string> done) {
    Furnish([&](Account& account) {
      Profile profile = account.Load<Profile>();
      profile.completedTutorials = done;
      account.Save(profile);
    });
  }

  MissionManager& Missions() { return *MissionManager::Instance(); }

  // Answers the scroll's pet that the run was offered, 0 for none.
  int64_t Play() {
    web().SendPlayGame(state().CurPlaySetting().GetPlaySetting(), state().curTeamIndex, "NORMAL", 1, {}, {});
    client->Settle();
    return Missions().scrollMissionPetNumber;
  }
  void Finish(const Counters& counters) {
    web().SendFinishGame(false, 1000, 0, 0, 60, state().CurPlaySetting().GetPlaySetting(), counters, {}, {}, {});
    client->Settle();
  }
  void Run(const Counters& counters = {}) {
    Play();
    Finish(counters);
  }
  // A run that rescues the pet that brings the scroll, when one is offered. Answers whether it brought one.
  bool RescueScroll(const Counters& counters = {}) {
    const int64_t pet = Play();
    Counters reported = counters;
    if (pet > 0) reported["SCROLL"] = pet;
    Finish(reported);
    return pet > 0;
  }

  std::shared_ptr<MissionData> Daily(std::string_view id) { return Find(Missions().GetDailyMissionDatas(), id); }
  std::shared_ptr<MissionData> Achievement(std::string_view id) { return Find(Missions().GetAchievementDatas(), id); }
  // A mission of the event "EM1", "EM2", ...: the part of its id before "_".
  std::shared_ptr<MissionData> EventMission(std::string_view id) {
    return Find(Missions().GetEventMissionDatas(id.substr(0, id.find('_'))), id);
  }
  static std::shared_ptr<MissionData> Find(const MissionList& missions, std::string_view id) {
    for (const auto& mission : missions) {
      if (mission->id == id) return mission;
    }
    return nullptr;
  }

  void Claim(const std::string& key) {
    web().SendReceiveMissionReward(key, {});
    client->Settle();
  }
  void ClaimAchievement(const std::string& key) {
    web().SendReceiveAchievementReward(key, {});
    client->Settle();
  }
  void ClaimAll(int tab) {
    web().SendReceiveAllReward(tab, {});
    client->Settle();
  }
  void Refresh() {
    web().SendRefreshMissionData({});
    client->Settle();
  }
};

TEST_F(MissionsTest, SignInListsTheDayTheAchievementsAndNoScroll) {
  const MissionList daily = Missions().GetDailyMissionDatas();
  ASSERT_THAT(daily, SizeIs(6));
  const std::string today = std::to_string(DayOf(now));
  for (const auto& mission : daily) {
    EXPECT_EQ(mission->uniqueId, mission->id + ":" + today);
    EXPECT_FALSE(mission->IsTimeOut()) << mission->id;
    EXPECT_EQ(mission->progress, 0) << mission->id;
  }
  EXPECT_THAT(Missions().GetScrollMissionDatas(), IsEmpty());
  const MissionList achievements = Missions().GetAchievementDatas();
  EXPECT_THAT(achievements, SizeIs(30));
  EXPECT_EQ(Missions().GetTotalMissionReceptibleCount(), 0);
  // Every mission has its words in both languages.
  for (const auto& mission : daily) EXPECT_NE(mission->GetMissionTitle(), "TEXT_MISSION_TITLE_" + mission->id);
}

TEST_F(MissionsTest, RunsFillTheMissionsAndEachRewardIsPaidOnce) {
  Run({{"STAR", 150}, {"COIN", 200}});
  EXPECT_THAT(Reached(Missions().GetDailyMissionDatas()), ElementsAre("DM_1", "DM_2"));
  EXPECT_THAT(Reached(Missions().GetAchievementDatas()), ElementsAre("AM_1"));
  // Counts add up over runs; a client that claims more than a goal is held to it.
  Run({{"COIN", 350}, {"MONSTER", 1'000'000}});
  EXPECT_EQ(Daily("DM_3")->progress, 500);
  EXPECT_EQ(Daily("DM_4")->progress, 30);
  EXPECT_EQ(Missions().GetDailyMissionReceptibleCount(), 4);

  const int gold = state().gold;
  const std::string key = Daily("DM_1")->uniqueId;
  Claim(key);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(state().gold, gold + 1000);
  EXPECT_TRUE(Daily("DM_1")->isCompleted);
  EXPECT_EQ(Missions().GetDailyMissionReceptibleCount(), 3);

  // Taken already, not reached, unknown: refused, and nothing changes.
  const struct {
    std::string key;
    std::string popup;
  } refusals[] = {
      {key, "TEXT_SERVER_MISSION_RECEIVED"},     {Daily("DM_5")->uniqueId, "TEXT_SERVER_MISSION_NOT_REACHED"},
      {"DM_9:1", "TEXT_SERVER_MISSION_UNKNOWN"}, {"DM_2:today", "TEXT_SERVER_MISSION_UNKNOWN"},
      {"AM_1", "TEXT_SERVER_MISSION_UNKNOWN"},  // Achievements have their own command.
  };
  for (const auto& refused : refusals) {
    Claim(refused.key);
    EXPECT_THAT(Popups(), ElementsAre("popup " + refused.popup)) << refused.key;
    EXPECT_EQ(state().gold, gold + 1000) << refused.key;
  }

  // A claim whose answer is lost is paid once when it is sent again.
  const int ruby = state().ruby;
  wire->Break("ToS_RECEIVE_MISSION_REWARD", WireFault::Dropped);
  Claim(Daily("DM_4")->uniqueId);
  EXPECT_TRUE(wire->HasStruck());
  Popups();
  wire->Heal();
  Claim(Daily("DM_4")->uniqueId);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(state().ruby, ruby + 3);
  SignIn();
  EXPECT_EQ(state().ruby, ruby + 3);
  EXPECT_TRUE(Daily("DM_4")->isCompleted);
}

TEST_F(MissionsTest, ReceiveAllPaysItsTabButCostumes) {
  Run({{"STAR", 150}});
  Run();
  Run({{"RING", 60}});
  // Achievements: the first run and the third; the third pays a costume, which receive-all leaves.
  EXPECT_THAT(Reached(Missions().GetAchievementDatas()), ElementsAre("AM_1", "AM_2"));
  ClaimAll(1);
  EXPECT_EQ(state().changed_Gold, 1000);
  EXPECT_THAT(Reached(Missions().GetAchievementDatas()), ElementsAre("AM_2"));
  ClaimAll(1);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_MISSION_NONE_TO_RECEIVE"));
  ClaimAchievement("AM_2");
  EXPECT_THAT(state().openBoxResultDatas, SizeIs(1));
  EXPECT_THAT(Reached(Missions().GetAchievementDatas()), IsEmpty());

  // Daily: the first, the stars and the rings, whose cards come as box results.
  ClaimAll(2);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(state().changed_Gold, 1000 + 500);
  EXPECT_THAT(Reached(Missions().GetDailyMissionDatas()), IsEmpty());
  EXPECT_THAT(state().openBoxResultDatas, SizeIs(1));
  ClaimAll(3);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_MISSION_NONE_TO_RECEIVE"));
}

// A run of every other mode counts what its finish reports, as a championship run does, and the finish answers the
// lists whole, the same again when its first answer was lost; but it is no championship run: the runs played stay as
// they were, the pet offered brings no scroll, and its event coins are not counted. A battle's finish reports nothing
// and counts nothing; a finish with no run open counts nothing either.
TEST_F(MissionsTest, ARunOfAnyOtherModeCountsItsCountersOnceButIsNoChampionshipRun) {
  Furnish("level=25 tickets=5");
  const PlaySetting team = state().CurPlaySetting();
  const int64_t pet = Play();
  ASSERT_GT(pet, 0);
  const Counters counters{{"STAR", 20}, {"MONSTER", 3}, {"SCROLL", pet}, {"EVTCOIN_1", 40}};
  const std::string boss = BossOfDay(DayOf(now));
  const struct {
    const char* finishCommand;
    std::function<void()> play, finish;
    bool isCounted = true;
  } modes[] = {
      {"ToS_FINISH_PRACTICE",
       [&] { web().SendPlayPractice("PA04", PlaySetting(P_PlaySetting{.character = "C004_C1"}), {}, {}); },
       [&] { web().SendFinishPractice("PA04", true, 60, counters, {}, {}, {}); }},
      {"ToS_FINISH_CHALLENGE", [&] { web().SendPlayChallenge("CHALLENGE01", team, {}, {}); },
       [&] { web().SendFinishChallenge("CHALLENGE01", true, 60, counters, {}, {}, {}); }},
      {"ToS_FINISH_GUILD_GAME", [&] { web().SendPlayBattleGame(team.GetPlaySetting(), state().curTeamIndex, "", {}); },
       [&] { web().SendFinishBattleGame(0, 60, {}, {}, {}); }, false},
      {"ToS_FINISH_BOSSSTAGE", [&] { web().SendPlayBoss(boss, team.GetPlaySetting(), {}, {}); },
       [&] { web().SendFinishBoss(boss, false, 0, 60, counters, {}, {}, {}); }},
      {"ToS_END_EPISODE_STAGE", [&] { web().SendPlayEpisodeGame("1_1_1", 0, {.character = "C001_C1"}, {}, {}); },
       [&] { web().SendFinishEpisodeGame("1_1_1", true, 0, 60, 0, 0, counters, {}, {}, {}); }},
      {"ToS_FINISH_THEME_RUN_GAME", [&] { web().SendPlayGameThemaRun(1, team, {}, {}); },
       [&] { web().SendFinishThemaRun(3, 1000, 0, 0, 60, counters, {}, {}, {}); }},
  };
  Popups();
  int64_t stars = 0;
  int64_t monsters = 0;
  for (const auto& mode : modes) {
    const std::string_view what = mode.finishCommand;
    mode.play();
    client->Settle();
    EXPECT_THAT(Popups(), IsEmpty()) << what << ": the run opens";
    // The first answer is lost on its way; the client sends the finish again under the same number.
    wire->Break(what, WireFault::Dropped);
    mode.finish();
    client->Settle();
    EXPECT_TRUE(wire->HasStruck()) << what;
    EXPECT_THAT(Popups(), SizeIs(1)) << what;
    wire->Heal();
    mode.finish();
    client->Settle();
    EXPECT_THAT(Popups(), IsEmpty()) << what;
    if (mode.isCounted) {
      stars += 20;
      monsters += 3;
    }
    // The answer to the finish brought the lists, counted once.
    EXPECT_EQ(Daily("DM_2")->progress, stars) << what;
    EXPECT_EQ(Daily("DM_4")->progress, monsters) << what;
    EXPECT_EQ(Achievement("AM_6")->progress, stars) << what;
    EXPECT_EQ(EventMission("EM1_2")->progress, stars) << what;
    for (const std::shared_ptr<MissionData>& played : {Daily("DM_1"), Achievement("AM_1"), EventMission("EM1_1")}) {
      EXPECT_EQ(played->progress, 0) << what << " " << played->id;
    }
    EXPECT_THAT(Missions().GetScrollMissionDatas(), IsEmpty()) << what;
  }
  // The last run reached the daily stars.
  EXPECT_EQ(stars, 100);
  EXPECT_THAT(Reached(Missions().GetDailyMissionDatas()), ElementsAre("DM_2"));

  // Sent again with no run open: answered, and nothing more counted; the episode refuses it.
  for (const auto& mode : modes) {
    mode.finish();
    client->Settle();
  }
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_EPISODE_NO_RUN"));
  EXPECT_EQ(Daily("DM_2")->progress, 100);
  EXPECT_EQ(Achievement("AM_6")->progress, stars);

  // The championship's run still holds its pet; it alone brings the scroll and counts the coins and itself.
  SignIn();
  const auto bought = state().GetEventData<MissionEventData>("EVT_MISSIONREWARD_2");
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->eventCoinCount, 0);
  Finish(counters);
  EXPECT_THAT(Missions().GetScrollMissionDatas(), SizeIs(1));
  EXPECT_EQ(Daily("DM_1")->progress, 1);
  EXPECT_EQ(Achievement("AM_6")->progress, stars + 20);
  SignIn();
  EXPECT_EQ(state().GetEventData<MissionEventData>("EVT_MISSIONREWARD_2")->eventCoinCount, 40);
}

TEST_F(MissionsTest, TheDayTurnsAtMidnightInTheGamesZone) {
  Run();
  const std::string yesterday = Daily("DM_1")->uniqueId;
  now += SecondsLeftOfDay(now) + 1;
  Refresh();
  EXPECT_GT(Missions().dailyMissionLeftSec, 0);
  EXPECT_EQ(Daily("DM_1")->uniqueId, "DM_1:" + std::to_string(DayOf(now)));
  EXPECT_EQ(Daily("DM_1")->progress, 0);
  EXPECT_FALSE(Daily("DM_1")->IsTimeOut());
  // Achievements go on.
  EXPECT_THAT(Reached(Missions().GetAchievementDatas()), ElementsAre("AM_1"));
  Claim(yesterday);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_MISSION_EXPIRED"));
}

TEST_F(MissionsTest, ARescuedPetBringsAScrollToReachWithinADay) {
  // None before the first lessons are over; then the first run offers one for sure, and reporting another pet brings
  // none.
  Lessons({"TUTO_START", "TUTO_CHAMP1"});
  EXPECT_EQ(Play(), 0);
  Lessons({"TUTO_START", "TUTO_CHAMP1", "TUTO_CHAMP2", "TUTO_SHOP", "TUTO_CAMP", "TUTO_CHAMP3"});
  const int64_t pet = Play();
  ASSERT_GT(pet, 0);
  Finish({{"SCROLL", pet + 1}});
  EXPECT_THAT(Missions().GetScrollMissionDatas(), IsEmpty());

  int runs = 0;
  while (Missions().GetScrollMissionDatas().empty() && runs++ < 30) RescueScroll();
  const MissionList scrolls = Missions().GetScrollMissionDatas();
  ASSERT_THAT(scrolls, SizeIs(1));
  const std::shared_ptr<MissionData> scroll = scrolls.front();
  EXPECT_FALSE(scroll->IsTimeOut());
  EXPECT_TRUE(scroll->id.starts_with("M_") || scroll->id.starts_with("SM_")) << scroll->id;
  // The run's answer announced it, and the client queued it for the lobby.
  EXPECT_THAT(Keys(Missions().GetScrollMissionDatas()), ElementsAre(scroll->uniqueId));

  // Not reached yet, then reached, then taken; it leaves the list.
  Claim(scroll->uniqueId);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_MISSION_NOT_REACHED"));
  Counters everything;
  for (const std::string key : {"STAR", "COIN", "MONSTER", "RING", "BUBBLE", "WINGSTAR", "GMONSTER", "MONSTERCOMBO",
                                "STARBONUS", "FLAMERING", "CHARSKILL"}) {
    everything[key] = 100'000;
  }
  for (int run = 0; run < 5; ++run) Run(everything);
  ASSERT_TRUE(Missions().GetScrollMissionDatas().front()->IsReceptible());
  Claim(scroll->uniqueId);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(Keys(Missions().GetScrollMissionDatas()), Not(Contains(scroll->uniqueId)));
  Claim(scroll->uniqueId);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_MISSION_RECEIVED"));
}

TEST_F(MissionsTest, AScrollNotReachedInTimeRunsOutAndNoMoreComeThanFive) {
  int runs = 0;
  while (Missions().GetScrollMissionDatas().size() < 5 && runs++ < 60) RescueScroll();
  ASSERT_THAT(Missions().GetScrollMissionDatas(), SizeIs(5));
  for (int run = 0; run < 10; ++run) EXPECT_EQ(Play(), 0) << run;
  Finish({});

  // A day later they have run out: shown grey, their progress stands still, and they can no longer be taken.
  now += ScrollMission::kSeconds;
  Refresh();
  const std::shared_ptr<MissionData> scroll = Missions().GetScrollMissionDatas().front();
  EXPECT_TRUE(scroll->IsTimeOut());
  Run({{"STAR", 100'000}, {"COIN", 100'000}});
  EXPECT_EQ(Missions().GetScrollMissionDatas().front()->progress, scroll->progress);
  Claim(scroll->uniqueId);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_MISSION_EXPIRED"));
  // Expired ones are held no more, so scrolls come again; a day later still the old ones are gone.
  int plays = 0;
  while (Play() == 0 && plays < 20) ++plays;
  EXPECT_LT(plays, 20);
  now += ScrollMission::kShownAfterEnd;
  Refresh();
  EXPECT_THAT(Missions().GetScrollMissionDatas(), IsEmpty());
}

TEST_F(MissionsTest, AGoldenScrollPaysTwiceAndTheLeagueGoalFollowsTheLeague) {
  Furnish([&](Account& account) {
    PlayerMissions missions;
    missions.scrolls.push_back({.key = "M_11:1", .isGolden = true, .endsAt = now + 600, .progress = 3});
    account.Save(missions);
    Career career = account.Load<Career>();
    career.term.league = 6;
    account.Save(career);
  });
  const std::shared_ptr<MissionData> scroll = Missions().GetScrollMissionData("M_11:1");
  ASSERT_TRUE(scroll);
  EXPECT_TRUE(scroll->isGolden);
  EXPECT_THAT(scroll->rewardDatas, ElementsAre("GOLD:4000", "RUBY:4"));
  Claim("M_11:1");
  EXPECT_EQ(state().changed_Gold, 4000);
  EXPECT_THAT(Reached(Missions().GetAchievementDatas()), ElementsAre("AM_5"));
}

}  // namespace
}  // namespace tambrel::server
