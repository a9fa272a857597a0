// Missions and scrolls against the local server: runs reported as they end reach daily missions and bring scrolls,
// which the lobby announces and the mission popup pays out.

#include <gmock/gmock.h>

#include <string>

#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/widgets/label.h"
#include "screens/meta/ui_content_mission.h"
#include "screens/meta/ui_popup_get_mission_scroll.h"
#include "screens/meta/ui_popup_mission.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

constexpr WidthShots kMissionShots{"TAMBREL_MISSION_SHOTS", "TAMBREL_MISSION_LANGUAGE"};

class MissionJourney : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover\n wait 1");
    kMissionShots.UseLanguage();
  }

  static GameData& Data() { return GameData::Get(); }
  static Ref<MissionManager> Missions() { return MissionManager::Instance(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }

  // A championship run, as its result reaches the server; `counters` are its mission counters.
  void ReportRun(WebServer::PlayData counters, bool isPetRescued = false) {
    const P_PlaySetting team = Data().CurPlaySetting().GetPlaySetting();
    const Ref<WebServer> server = WebServer::Instance();
    bool isStarted = false;
    server->SendPlayGame(team, 0, "NORMAL", 1, [&] { isStarted = true; }, {});
    driver->Until([&] { return isStarted; }, "the run to start");
    if (isPetRescued && Missions()->scrollMissionPetNumber != 0) {
      if (!counters) counters.emplace();
      counters->Add("SCROLL", Missions()->scrollMissionPetNumber);
    }
    bool isDone = false;
    server->SendFinishGame(false, 1000, 100, 0, 60, team, counters, {}, [&] { isDone = true; }, {});
    driver->Until([&] { return isDone; }, "the run to be counted");
  }

  // The rewards fly into the bar, and a rank that they bring is collected.
  void AwaitRewards() {
    Play("gone UIGlobalCurrency 8\n wait 0.5");
    if (Shows("UIGlobalLevelUp"))
      Play("wait 2\n tap btnCollect\n gone UIGlobalLevelUp 8\n gone UIGlobalCurrency 8\n wait 0.5");
    Play("wait 1");
  }

  static Ref<UIContentMission> RowOf(std::string_view id) {
    for (const auto& row : UIPopupMission::Instance()->GetNode().GetComponentsInChildren<UIContentMission>()) {
      if (row->GetNode().IsActiveInHierarchy() && row->GetMissionUniqueID().starts_with(id)) return row;
    }
    return {};
  }

  static std::string BadgeOf(std::string_view tab) {
    const auto badges = FindVisible(std::string(tab) + "/objBadge/lblBadge");
    return badges.empty() ? "" : badges.at(0)->GetComponent<Label>()->Text();
  }
};

TEST_F(MissionJourney, TwoDailyMissionsReachedInARunAreToastedAndPaidOneByOneAndThenTogether) {
  WebServer::PlayData counters;
  counters.emplace();
  counters->Add("STAR", 100);
  // The first run also reaches the first achievement.
  ReportRun(counters);
  Play("until UIGlobalMissionReceptible\n wait 0.6");
  // The run also reached the first mission of each running mission event, which the toast names first, counting the
  // two daily missions and the achievements in the rest; its button leads to that event.
  const int events = Missions()->GetEventMissionReceptibleCount();
  ASSERT_GT(events, 0);
  EXPECT_EQ(Missions()->GetDailyMissionReceptibleCount(), 2);
  const std::string more = std::to_string(events + 2 + Missions()->GetAchievementReceptibleCount() - 1);
  const std::string toast = FindVisible("UIGlobalMissionReceptible/lblText").at(0)->GetComponent<Label>()->Text();
  bool namesAnEventMission = false;
  for (const auto& [key, event] : Data().eventDataDic) {
    const auto missionEvent = std::dynamic_pointer_cast<MissionEventData>(event);
    if (!missionEvent) continue;
    for (const auto& mission : Missions()->GetEventMissionDatas(missionEvent->missionType)) {
      namesAnEventMission |=
          mission->IsReceptible() &&
          toast == TextDataManager::GetText("UI_MISSION_RECEPTIBLE_MANY", mission->GetMissionTitle(), more);
    }
  }
  EXPECT_TRUE(namesAnEventMission) << toast;
  // At rest, a 16:9 window's banner keeps clear of the guide's button beside the level.
  EXPECT_FALSE(ScreenAreaOf("UIGlobalMissionReceptible/banner").Overlaps(ScreenAreaOf("btnBeginnerGuide")));
  kMissionShots.Take(*driver, "journey_toast");
  Play("tap UIGlobalMissionReceptible/btnMission\n gone UIGlobalMissionReceptible\n until UIPopupEvent\n wait 0.5");
  Play("key back\n gone UIPopupEvent\n wait 0.3");
  // The top bar's mission button opens the tab with something to claim: the daily one.
  Play("tap btnMission\n until UIPopupMission\n wait 0.5");
  EXPECT_EQ(UIPopupMission::Instance()->GetMissionType(), UIPopupMission::MissionType::DAILY);
  EXPECT_EQ(BadgeOf("tgDaily"), "2");

  const int64_t gold = Data().gold;
  const Ref<UIContentMission> first = RowOf("DM_1");
  ASSERT_TRUE(first);
  driver->Tap(first->GetNode().FullName() + "/btnReceive");
  Play("wait 0.8");
  EXPECT_TRUE(Shows("UIPopupMission/sprScroll"));
  AwaitRewards();
  EXPECT_EQ(Data().gold, gold + 1000);
  EXPECT_EQ(BadgeOf("tgDaily"), "1");

  Play("tap btnReceiveAll\n wait 0.5");
  AwaitRewards();
  EXPECT_EQ(BadgeOf("tgDaily"), "");
  EXPECT_EQ(Missions()->GetDailyMissionReceptibleCount(), 0);
  Play("tap btnReceiveAll\n until UISystemPopup");
  driver->Expect("UISystemPopup/lblText", TextDataManager::GetText("POPUP_MISSION_FAIL_RECEIVE_ALL"));
}

TEST_F(MissionJourney, ARescuedPetBringsAScrollThatUnrollsInTheLobby) {
  // The server offers a pet in some runs only.
  for (int run = 0; run < 20 && Missions()->GetScrollMissionDatas().empty(); ++run) {
    ReportRun({}, true);
  }
  ASSERT_FALSE(Missions()->GetScrollMissionDatas().empty());
  SceneManager::Instance()->LoadLobbyScene();
  Play("until UIPopupGetMissionScroll 20\n wait 0.8");
  kMissionShots.Take(*driver, "journey_scroll");
  Play("tap btnAbsorb\n wait 0.4\n tap btnAbsorb\n gone UIPopupGetMissionScroll 4");
  // The runs placed the player in a league, whose window may stand over the lobby.
  UIPopupMission::Instance()->Open(UIPopupMission::MissionType::SCROLL);
  Play("until UIPopupMission\n wait 0.5");
  EXPECT_TRUE(RowOf("M_") || RowOf("SM_"));
}

}  // namespace
}  // namespace tambrel
