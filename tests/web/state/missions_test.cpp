/*
 * Checks missions from the single record up to the manager that sorts, counts and announces them.
 * Parsed answers go into MissionManager; its lists and counts are read back directly, while toasts
 * and scrolls arrive at RecordingScreens, which stands in for the user interface. That double lets
 * a test decide whether the lobby is free and when a scroll closes. Waiting is played through with
 * world.Run, so a toast can appear only after time has run.
 */
#include <gmock/gmock.h>

#include "core/web/state/mission_front_end.h"
#include "core/web/state/mission_manager.h"
#include "engine/assets/assets.h"
#include "record_fixture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

std::vector<std::string> IdsOf(const MissionList& missions) {
  std::vector<std::string> ids;
  for (const auto& mission : missions) ids.push_back(mission->id);
  return ids;
}

// The progress and goal are left at their defaults, which the lists below treat as reached. Begun
// differs by a goal of 5, and Received by the COMPLETE after the ";" in its reward.
P_Mission Done(const char* type, int64_t leftSec = 100) { return {.missionType = type, .leftSec = leftSec}; }
P_Mission Begun(const char* type, int64_t leftSec = 100) {
  return {.missionType = type, .leftSec = leftSec, .goal = 5};
}
P_Mission Received(const char* type) { return {.missionType = type, .reward = "GOLD:1;COMPLETE", .leftSec = 100}; }

// Stands in for the real screens: it answers from plain flags and notes what it is asked to open.
// A scroll's closing callback is kept and not called, so the test chooses the moment.
struct RecordingScreens final : MissionFrontEnd {
  void RefreshMenus() override {}
  bool IsLobbyFree() override { return isLobbyFree; }
  bool IsTutorialOpen() override { return false; }
  bool IsMissionPopupOpen() override { return isMissionPopupOpen; }
  // The spelling of the key matters: under another one ValueOr finds nothing and an empty toast
  // would be recorded. Other groups in the map are not recorded.
  void OpenToast(const TextMap<MissionList>& groups) override { toasts.push_back(IdsOf(groups.ValueOr("MiSSION"))); }
  void OpenScroll(const std::shared_ptr<MissionData>& scroll, Callback<> onClosed) override {
    scrolls.push_back(scroll->id);
    closeScroll = std::move(onClosed);
  }

  bool isLobbyFree = false;
  bool isMissionPopupOpen = false;
  std::vector<std::vector<std::string>> toasts;
  std::vector<std::string> scrolls;
  Callback<> closeScroll;
};

class Missions : public RecordTest {
 protected:
  // The screens belong to MissionFrontEnd; this is just a pointer to them. They are installed
  // before the manager is fetched, as members are initialised in the order of declaration.
  RecordingScreens* screens = &MissionFrontEnd::Install<RecordingScreens>();
  Ref<MissionManager> manager = MissionManager::Instance();
};

// The id ends at the colon and the type is the middle part of X:Y:Z. The text after ";" is not
// COMPLETE, so with 6 of 5 reached the reward can still be claimed.
TEST_F(Missions, AreReadFromTheirKeyAndPayload) {
  const MissionData mission("DM_1:77", P_Mission{.missionType = "X:Y:Z",
                                                 .reward = "GOLD:500,EVTCOIN_1:3,BAD;DONE",
                                                 .contents = "x_C001",
                                                 .leftSec = 2,
                                                 .prog = 6,
                                                 .goal = 5});
  EXPECT_EQ(std::tie(mission.id, mission.type, mission.faceIcon), std::tuple("DM_1", "Y", "C001_C1"));
  EXPECT_TRUE(mission.IsReceptible());
  EXPECT_EQ(mission.GetRewardValue("GOLD"), 500);
  EXPECT_EQ(mission.GetEventCoinRewardValue(), 3);
  // BAD has no amount and yields no type; indices outside the list, negative ones included, give
  // an empty text as well.
  EXPECT_EQ(mission.GetRewardType(2) + mission.GetRewardType(5) + mission.GetRewardType(-1), "");
  // Two seconds were sent, but the mission runs out between 1.4 and 1.6, as it would if the rest
  // were rounded to whole seconds: 0.6 still counts as 1, 0.4 as 0.
  world.Run(1.4f);
  EXPECT_FALSE(mission.IsTimeOut());
  world.Run(0.2f);
  EXPECT_TRUE(mission.IsTimeOut());
}

TEST_F(Missions, DescribeThemselvesUnlessTheyAreStillHidden) {
  // The texts must be mounted before a description is asked for.
  Assets::Current().MountFiles({{"data_text_en.txt", R"({"name": ["ID", "en"],
      "0": ["TEXT_MISSION_DESC_M_7", "Run {0} m as {1}"], "1": ["TEXT_OBJECT_NAME_C001", "Rilla"],
      "2": ["TEXT_MISSION_DESC_AM_5", "Reach {0}"], "3": ["TEXT_CHAMPIONSHIP_LEAGUE_5", "Bronze 1"],
      "4": ["TEXT_MISSION_DESC_HIDDEN", "Secret"], "5": ["TEXT_MISSION_DESC_HM_3", "Found {0}"],
      "6": ["TEXT_MISSION_DESC_M_2", "Collect {0} stars together"]})"}});
  const auto describe = [](const char* id, int progress) {
    return MissionData(id, P_Mission{.contents = "x_C001", .prog = progress, .goal = 5}).GetMissionDesc();
  };
  EXPECT_EQ(describe("GM_7", 0), "Run 5 m as Rilla");
  // For this mission the 5 is not written as a number but looked up as the name of a league.
  EXPECT_EQ(describe("AM_5", 0), "Reach Bronze 1");
  // One short of the goal the shared hidden text is given. At the goal the mission's own text
  // appears, with its {0} left unfilled.
  EXPECT_EQ(describe("HM_3", 4), "Secret");
  EXPECT_EQ(describe("HM_3", 5), "Found {0}");
  // A guild mission reads the plain mission's text, and its goal is written as it stands.
  EXPECT_EQ(MissionData("GM_2", P_Mission{.goal = 100000}).GetMissionDesc(), "Collect 100000 stars together");
}

TEST_F(Missions, AreListedAndCountedByKind) {
  manager->ParseMissionDatas({{"expired", Done("DAILY", -1)},
                              {"received", Received("DAILY")},
                              {"begun", Begun("DAILY")},
                              {"done", Done("DAILY")},
                              {"stray", Done("WEEKLY")},
                              {"old", Done("SCROLL", -1)},
                              {"later", Begun("SCROLL", 90)},
                              {"sooner", Begun("SCROLL", 30)},
                              {"SM_1", Begun("SCROLL")},
                              {"ready", Done("SCROLL")}});
  manager->ParseAchievementDatas({{"AHM_1", {.goal = 1}}, {"AM_2", {.goal = 1}}, {"AM_10", {.goal = 1}}, {"AM_3", {}}});
  manager->ParseEventMissionDatas({{"a", Received("EVENT:M1")}, {"b", Done("EVENT:M1")}, {"c", Done("EVENT:M2")}});

  // What can be claimed comes first, then what is running, then what was received, and expired
  // missions last. The WEEKLY one is in neither list.
  EXPECT_THAT(IdsOf(manager->GetDailyMissionDatas()), ElementsAre("done", "begun", "received", "expired"));
  // SM_1 goes before the other running scrolls although it has 100 seconds left; those follow by
  // remaining time, 30 before 90.
  EXPECT_THAT(IdsOf(manager->GetScrollMissionDatas()), ElementsAre("ready", "SM_1", "sooner", "later", "old"));
  // AM_3 can be claimed and leads. The rest of the AM ids compare as text, which puts AM_10 before
  // AM_2, and AHM_1 comes last.
  EXPECT_THAT(IdsOf(manager->GetAchievementDatas()), ElementsAre("AM_3", "AM_10", "AM_2", "AHM_1"));
  EXPECT_THAT(IdsOf(manager->GetEventMissionDatas("M1")), ElementsAre("b", "a"));
  EXPECT_EQ(manager->GetSpecialMissionDataForBanner()->id, "SM_1");
  EXPECT_EQ(manager->GetDailyMissionReceptibleCount(), 1);
  // The expired scroll "old" counts along with "ready", unlike the expired daily mission.
  EXPECT_EQ(manager->GetScrollMissionReceptibleCount(), 2);
  // One daily mission, two scrolls and the achievement AM_3. The two event missions are counted
  // apart.
  EXPECT_EQ(manager->GetTotalMissionReceptibleCount(), 4);
  EXPECT_EQ(manager->GetEventMissionReceptibleCount(), 2);
  EXPECT_EQ(manager->GetReceptibleEventMissionCount("M1"), 1);
}

// The same answer is parsed before each question. Having been announced is remembered by mission,
// not by answer, until the mission is claimed through RemoveReceptibleMissionData or InitDatas
// clears the memory.
TEST_F(Missions, AreAnnouncedOnceUntilClaimedOrSignedInAgain) {
  const auto isAnnounced = [&] {
    manager->ParseMissionDatas({{"A", Done("DAILY")}});
    return manager->IsExistReceptibleMissions();
  };
  EXPECT_TRUE(isAnnounced());
  EXPECT_FALSE(isAnnounced());
  manager->RemoveReceptibleMissionData("A");
  EXPECT_TRUE(isAnnounced());
  manager->InitDatas();
  EXPECT_TRUE(isAnnounced());
}

TEST_F(Missions, TheToastWaitsForTheTutorialAndTheLobbyAndYieldsToTheMissionPopup) {
  manager->ParseMissionDatas({{"A", Done("DAILY", -1)}, {"B", Done("DAILY")}, {"C", Done("SCROLL", -1)}});
  screens->isLobbyFree = true;
  // The lobby is free, but the tutorial is not completed yet, so nothing may open.
  manager->OpenGlobalMissionReceptible();
  world.Run(1.5f);
  screens->isLobbyFree = false;
  store.completedTutorials.push_back("TUTO_CHAMP3");

  screens->isMissionPopupOpen = true;
  // With the mission popup open the request is dropped and not kept for later; otherwise a second
  // toast would turn up at the end.
  manager->OpenGlobalMissionReceptible();
  world.Run(1.5f);
  screens->isMissionPopupOpen = false;

  // This request is kept: it outlasts three seconds of a busy lobby and opens once the lobby is
  // free. A is expired and missing from the toast.
  manager->OpenGlobalMissionReceptible();
  world.Run(3);
  EXPECT_TRUE(screens->toasts.empty());
  screens->isLobbyFree = true;
  world.Run(3);
  EXPECT_THAT(screens->toasts, ElementsAre(ElementsAre("B")));
}

// The missions have to be parsed first, because an acquired key is looked up among them and an
// unknown one is skipped. Scrolls open in the order of acquisition, the next one when the last is
// closed, and the callback runs once after the final one.
TEST_F(Missions, AcquiredScrollsShowOneAfterAnotherBeforeTheCallback) {
  manager->ParseMissionDatas({{"A:1", Begun("SCROLL")}, {"B:2", Begun("SCROLL")}});
  for (const char* key : {"B:2", "unknown", "A:1"}) manager->ParseAcquireMissionData(key);
  int calls = 0;
  manager->CheckAcquireMissionDisaplay([&] { ++calls; });
  EXPECT_THAT(screens->scrolls, ElementsAre("B"));
  screens->closeScroll();
  EXPECT_THAT(screens->scrolls, ElementsAre("B", "A"));
  EXPECT_EQ(calls, 0);
  screens->closeScroll();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tambrel
