#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/game/calendar.h"
#include "server/game/career.h"
#include "server/game/missions.h"
#include "server/game/profile.h"
#include "server/plain_client.h"
#include "support/served_account.h"
#include "web/records/shop_records.h"
#include "web/state/mission_manager.h"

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

  std::shared_ptr<MissionData> Daily(std::string_view id) {
    for (const auto& mission : Missions().GetDailyMissionDatas()) {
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
  EXPECT_EQ(state().changed_Gold, 1000);
  EXPECT_THAT(Reached(Missions().GetDailyMissionDatas()), IsEmpty());
  EXPECT_THAT(state().openBoxResultDatas, SizeIs(1));
  ClaimAll(3);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_MISSION_NONE_TO_RECEIVE"));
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
  EXPECT_THAT(scroll->rewardDatas, ElementsAre("GOLD:4000"));
  Claim("M_11:1");
  EXPECT_EQ(state().changed_Gold, 4000);
  EXPECT_THAT(Reached(Missions().GetAchievementDatas()), ElementsAre("AM_5"));
}

}  // namespace
}  // namespace tambrel::server
