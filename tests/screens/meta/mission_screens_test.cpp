// The mission popup, the toast of claimable missions and the acquired scroll, fed with records by hand in the lobby.

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/audio/audio_manager.h"
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/mission_manager.h"
#include "drive/sight.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_content_mission.h"
#include "screens/meta/ui_global_mission_receptible.h"
#include "screens/meta/ui_popup_get_mission_scroll.h"
#include "screens/meta/ui_popup_mission.h"
#include "screens/social/ui_popup_guild_search.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/overlays/ui_global_nick_name.h"

namespace tambrel {
namespace {

using Tab = UIPopupMission::MissionType;

constexpr WidthShots kMissionShots{"TAMBREL_MISSION_SHOTS", "TAMBREL_MISSION_LANGUAGE"};

// Texts of these ids are at hand: the daily tab takes any mission the server calls daily.
P_Mission Daily(int progress, int goal, std::string reward = "GOLD:500,RUBY:5") {
  return {.missionType = "DAILY",
          .reward = std::move(reward),
          .leftSec = 20 * 3600,
          .prog = progress,
          .goal = goal,
          .icon = "Icon_Scroll",
          .action = "CHAMPIONSHIP"};
}
// Has no action, unlike Daily. A negative leftSec makes a scroll whose deadline has already
// passed.
P_Mission Scroll(int progress, int goal, bool golden = false, int64_t leftSec = 24 * 3600) {
  return {.missionType = "SCROLL",
          .reward = "GOLD:1500,RUBY:10,EXP:120",
          .IsGolden = golden,
          .leftSec = leftSec,
          .prog = progress,
          .goal = goal,
          .icon = "Icon_Scroll"};
}

// Puts missions and achievements into the MissionManager as if the server had sent them, opens the
// popup or the toast, and reads the rows by the mission's unique id. The fixtures further down
// build on it: one counts the refresh requests, one starts just before the day turns, and one
// handles the popup of an acquired scroll.
class MissionScreens : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
    kMissionShots.UseLanguage();
  }

  static Ref<MissionManager> Missions() { return MissionManager::Instance(); }

  // The part of a key before the colon picks the texts, so "M_STAR:1" is titled by
  // TEXT_MISSION_TITLE_M_STAR. The number behind it keeps missions with the same text apart. The
  // list is taken by value because its records are moved into the map.
  static void SendMissions(std::vector<std::pair<std::string, P_Mission>> missions) {
    TextMap<P_Mission> map;
    for (auto& [key, mission] : missions) map.Add(key, std::move(mission));
    Missions()->ParseMissionDatas(map);
  }
  // Achievement keys such as "M_WINGSTAR" carry no number after a colon.
  static void SendAchievements(std::vector<std::pair<std::string, P_Achievement>> achievements) {
    TextMap<P_Achievement> map;
    for (auto& [key, achievement] : achievements) map.Add(key, std::move(achievement));
    Missions()->ParseAchievementDatas(map);
  }

  // Opens the popup directly, not through the lobby's button. That button also asks the server for
  // a refresh, so tests that count requests must know which way they came in.
  void OpenPopup(Tab tab) {
    UIPopupMission::Instance()->Open(tab);
    Play("until UIPopupMission\n wait 0.5");
  }

  // The shown row of that mission.
  static Ref<UIContentMission> RowOf(const std::string& uniqueId) {
    for (const auto& row : UIPopupMission::Instance()->GetNode().GetComponentsInChildren<UIContentMission>()) {
      if (row->GetMissionUniqueID() == uniqueId) return row;
    }
    // Without a matching row the reference is empty, which is why the tests assert on the result
    // before they read its parts.
    return {};
  }
  static Ref<Node> Part(const Ref<UIContentMission>& row, std::string_view name) {
    return row->GetNode().FindDescendant(name);
  }
  // A part that does not exist counts as not shown. A part inside a hidden parent does too, since
  // the whole hierarchy is asked.
  static bool IsShown(const Ref<Node>& node) { return node && node->IsActiveInHierarchy(); }
  static std::string TextOf(const Ref<Node>& node) { return node->GetComponent<Label>()->Text(); }
  // Reads the colour through Widget, the common base, so it works for pictures and labels alike.
  static Color ColorOf(const Ref<Node>& node) { return node->GetComponent<Widget>()->color; }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // Whether the lobby is playing that sound now.
  static bool Plays(std::string_view sound) {
    for (const Ref<AudioSource>& source : Lobby::Instance()->audioManager->soundSource) {
      // A source may keep its clip after the sound has ended, so the name alone would not do: it
      // must also be playing.
      if (source->IsPlaying() && source->Clip().Name() == sound) return true;
    }
    return false;
  }
};

// Daily missions come before scrolls and scrolls before achievements. With a scroll at 3 of 3 and
// an achievement at 5 of 5 the scroll tab opens; with nothing to claim it is the daily tab.
TEST_F(MissionScreens, TheFirstTabWithSomethingToClaimOpensByDefault) {
  struct Case {
    const char* what;
    P_Mission daily;
    P_Mission scroll;
    // Measured against a goal of 5, so 5 can be claimed and 0 cannot.
    int64_t achievementProgress;
    Tab opened;
  };
  const Case kCases[] = {
      {"nothing", Daily(0, 3), Scroll(0, 3), 0, Tab::DAILY},
      {"only an achievement", Daily(0, 3), Scroll(0, 3), 5, Tab::ACHIEVEMENT},
      {"a scroll and an achievement", Daily(0, 3), Scroll(3, 3), 5, Tab::SCROLL},
      {"everything", Daily(3, 3), Scroll(3, 3), 5, Tab::DAILY},
  };
  for (const Case& each : kCases) {
    SendMissions({{"M_STAR:1", each.daily}, {"M_COIN:2", each.scroll}});
    SendAchievements({{"M_WINGSTAR", P_Achievement{.reward = "RUBY:20", .prog = each.achievementProgress, .goal = 5}}});
    OpenPopup(Tab::DEFAULT);
    EXPECT_EQ(UIPopupMission::Instance()->GetMissionType(), each.opened) << each.what;
    Play("key back\n gone UIPopupMission");
  }
}

TEST_F(MissionScreens, RowsShowTheirStateColoursAndRewards) {
  // One record for each look: an unfinished mission with a card, one that can be claimed, one
  // already received, and two golden scrolls, of which the last ended 60 seconds ago.
  SendMissions({{"M_STAR:1", Daily(1500, 3000, "CHARCARD:C001*3")},
                {"M_RING:2", Daily(3, 3, "GOLD:800")},
                {"M_COIN:3", Daily(2, 2, "RUBY:5;COMPLETE")},
                {"M_BUBBLE:4", Scroll(1, 3, true, 24 * 3600)},
                {"M_MONSTER:5", Scroll(1, 3, true, -60)}});
  OpenPopup(Tab::DAILY);

  // A single card: its face and its count; a single currency: nothing in the rewards' place.
  const Ref<UIContentMission> card = RowOf("M_STAR:1");
  ASSERT_TRUE(card);
  EXPECT_TRUE(IsShown(Part(card, "objCardReward")));
  EXPECT_EQ(TextOf(Part(card, "lblCard2")), "x3");
  // The progress and the goal in the description are written as they stand.
  EXPECT_EQ(TextOf(Part(card, "lblProgress")), "1500 / 3000");
  EXPECT_EQ(TextOf(Part(card, "lblDesc")), TextDataManager::GetText("TEXT_MISSION_DESC_M_STAR", "3000"));
  EXPECT_FALSE(IsShown(Part(card, "uiRewards")));
  // At 1500 of 3000 the mission cannot be claimed yet, so the row offers the button that leads to
  // its action in place of the receive button.
  EXPECT_TRUE(IsShown(Part(card, "btnSystemAction")));
  EXPECT_FALSE(IsShown(Part(card, "btnReceive")));

  const Ref<UIContentMission> gold = RowOf("M_RING:2");
  ASSERT_TRUE(gold);
  EXPECT_FALSE(IsShown(Part(gold, "objCardReward")));
  EXPECT_FALSE(IsShown(Part(gold, "uiRewards")));
  EXPECT_TRUE(IsShown(Part(gold, "btnReceive")));
  EXPECT_EQ(ColorOf(Part(gold, "sprReceiveBg")), Util::HexToColor("2fccfa"));

  const Ref<UIContentMission> received = RowOf("M_COIN:3");
  ASSERT_TRUE(received);
  // The ";COMPLETE" at the end of the reward marks the mission as received, which outweighs its
  // reached goal: the row shows its completion in place of the reward, under a grey title.
  EXPECT_TRUE(IsShown(Part(received, "objComplete")));
  EXPECT_FALSE(IsShown(Part(received, "objReward")));
  EXPECT_EQ(ColorOf(Part(received, "lblTitle")), Util::HexToColor("929baa"));
  kMissionShots.Take(*driver, "mission_daily");

  // Tapping the tab that shows keeps its rows; another tab binds them again.
  Play("tap tgDaily\n wait 0.2");
  // Compares the row object itself, not its contents: the same component must still hold the
  // mission, which shows that the list was not bound again.
  EXPECT_EQ(RowOf("M_STAR:1"), card);
  Play("tap tgScroll\n wait 0.5");
  EXPECT_EQ(UIPopupMission::Instance()->GetMissionType(), Tab::SCROLL);
  const Ref<UIContentMission> open = RowOf("M_BUBBLE:4");
  ASSERT_TRUE(open);
  EXPECT_TRUE(IsShown(Part(open, "uiTimer")));
  EXPECT_EQ(ColorOf(Part(open, "sprGoldenMissionBg")), Util::HexToColor("FAC82FFF"));
  // A golden scroll past its deadline is grey all over.
  const Ref<UIContentMission> late = RowOf("M_MONSTER:5");
  ASSERT_TRUE(late);
  EXPECT_TRUE(IsShown(Part(late, "objTimeOver")));
  EXPECT_FALSE(IsShown(Part(late, "uiTimer")));
  EXPECT_EQ(ColorOf(Part(late, "sprGoldenMissionBg")), Util::HexToColor("BAC3D2FF"));
  kMissionShots.Take(*driver, "mission_scroll");
}

// With no scroll sent, the scroll tab must show its notice and hide both the list and the claim
// effect. Going on to the achievements checks that the notice goes away and the rows return.
TEST_F(MissionScreens, AnEmptyTabSaysSoAndShowsNoScroll) {
  SendMissions({{"M_STAR:1", Daily(0, 3)}});
  SendAchievements({{"M_WINGSTAR", P_Achievement{.reward = "RUBY:20", .prog = 5, .goal = 5}},
                    {"HM_2", P_Achievement{.reward = "GOLD:300", .prog = 1, .goal = 5}}});
  OpenPopup(Tab::SCROLL);
  EXPECT_TRUE(Shows("UIPopupMission/noScrollMission"));
  EXPECT_FALSE(Shows("UIPopupMission/uiRecycleScroll"));
  EXPECT_FALSE(Shows("UIPopupMission/objScrollEvent"));
  kMissionShots.Take(*driver, "mission_scroll_empty");
  Play("tap tgAchievement\n wait 0.5");
  EXPECT_FALSE(Shows("UIPopupMission/noScrollMission"));
  EXPECT_TRUE(RowOf("M_WINGSTAR"));
  kMissionShots.Take(*driver, "mission_achievement");
}

TEST_F(MissionScreens, AClaimedRowIsRolledShutAndUnrolledAgainIfItStays) {
  SendMissions({{"M_STAR:1", Daily(3, 3)}, {"M_RING:2", Daily(0, 3)}});
  OpenPopup(Tab::DAILY);
  const Ref<UIContentMission> row = RowOf("M_STAR:1");
  ASSERT_TRUE(row);
  // Fetched before the animation begins and kept, since its width is read at several moments of
  // the same roll.
  const Ref<Widget> cover = UIPopupMission::Instance()->GetNode().FindDescendant("sprCover")->GetComponent<Widget>();
  ASSERT_TRUE(cover);

  // As the claim's answer leaves it: the mission is received and stays in the list.
  row->SetScrolling(true);
  // The changed record must be in the manager before the popup refreshes, because the rows bound
  // at the end are expected to show the mission as received.
  SendMissions({{"M_STAR:1", Daily(3, 3, "GOLD:500,RUBY:5;COMPLETE")}, {"M_RING:2", Daily(0, 3)}});
  UIPopupMission::Instance()->RefreshMissionAfterReceive(row);
  Play("wait 0.3");
  EXPECT_TRUE(Shows("UIPopupMission/objScrollEvent"));
  EXPECT_FLOAT_EQ(cover->Width(), 10);
  Play("wait 0.5");
  EXPECT_GT(cover->Width(), 10);
  EXPECT_TRUE(Shows("UIPopupMission/sprScroll"));
  kMissionShots.Take(*driver, "mission_claim");
  Play("wait 0.55");
  EXPECT_FLOAT_EQ(cover->Width(), 788);
  // The list is bound again to the received mission, which is uncovered.
  Play("wait 0.9");
  EXPECT_FALSE(Shows("UIPopupMission/objScrollEvent"));
  const Ref<UIContentMission> again = RowOf("M_STAR:1");
  ASSERT_TRUE(again);
  EXPECT_TRUE(IsShown(Part(again, "objComplete")));
}

// The event group was added first and its first mission gives the title. The groups hold 2 + 3 = 5
// missions, so the text counts 4 more besides the one it names.
TEST_F(MissionScreens, TheToastNamesTheFirstGroupsMissionAndCountsTheRest) {
  // Ties the group to an event: the ID=EM1 in this record answers to the mission type "EVENT:EM1"
  // used below.
  GameData::Get().AddEventData("EVT_MISSIONREWARD_1",
                               std::make_shared<MissionEventData>("EVT_MISSIONREWARD_1", "ID=EM1"));
  P_Mission eventMission = Daily(5, 5);
  eventMission.missionType = "EVENT:EM1";
  TextMap<MissionList> groups;
  groups.Add(MissionManager::EVENT_MISSION, {std::make_shared<MissionData>("M_BUBBLE:9", eventMission),
                                             std::make_shared<MissionData>("M_RING:9", eventMission)});
  groups.Add(MissionManager::MISSION, {std::make_shared<MissionData>("M_STAR:1", Daily(3, 3)),
                                       std::make_shared<MissionData>("M_COIN:2", Daily(3, 3)),
                                       std::make_shared<MissionData>("M_RING:3", Scroll(3, 3))});
  const Ref<UIGlobalMissionReceptible> toast = UIGlobalMissionReceptible::Instance();
  toast->Open(groups);
  Play("until UIGlobalMissionReceptible");
  const std::string title = TextDataManager::GetText("TEXT_MISSION_TITLE_M_BUBBLE");
  driver->Expect("UIGlobalMissionReceptible/lblText",
                 TextDataManager::GetText("UI_MISSION_RECEPTIBLE_MANY", title, "4"));
  // It slides down for 0.5 s, and a second opening meanwhile changes nothing.
  const Ref<Node> banner = toast->GetNode().FindDescendant("banner");
  // The banner starts above its place and ends at 0, so a height over 50 shows that it is still on
  // its way when the second opening comes.
  EXPECT_GT(banner->LocalPosition().y, 50);
  TextMap<MissionList> later;
  later.Add(MissionManager::ACHIEVEMENT,
            {std::make_shared<MissionData>("M_WINGSTAR", P_Achievement{.prog = 1, .goal = 1})});
  // Must be ignored: the text checked after the slide is still that of the first groups, and the
  // banner arrives as if nothing had happened.
  toast->Open(later);
  Play("wait 0.6");
  EXPECT_FLOAT_EQ(banner->LocalPosition().y, 0);
  driver->Expect("UIGlobalMissionReceptible/lblText",
                 TextDataManager::GetText("UI_MISSION_RECEPTIBLE_MANY", title, "4"));
  kMissionShots.Take(*driver, "mission_toast");
  // Shown 5 s, then up and away.
  Play("wait 4.6");
  // 0.6 + 4.6 = 5.2 s have passed since the second opening, which is still within the slide of 0.5
  // s and the 5 s of showing.
  EXPECT_TRUE(Shows("UIGlobalMissionReceptible"));
  Play("wait 1\n gone UIGlobalMissionReceptible");
}

// A screen opened over the lobby while the toast shows moves it nowhere and cuts its time short by nothing.
TEST_F(MissionScreens, TheToastKeepsItsPlaceAndItsTimeOverAScreenOpenedUnderIt) {
  struct Case {
    const char* name;
    const char* open;
  };
  const Case kCases[] = {{"inbox", "tap btnInbox\n until UIPopupInbox"}, {"shop", "tap btnShop\n until UIShopPanel"}};
  for (const Case& each : kCases) {
    TextMap<MissionList> groups;
    groups.Add(MissionManager::MISSION, {std::make_shared<MissionData>("M_STAR:1", Daily(3, 3))});
    UIGlobalMissionReceptible::Instance()->Open(groups);
    Play("until UIGlobalMissionReceptible/btnMission\n wait 0.6");
    // The moment is noted because opening a screen and taking shots need time of their own. Adding
    // up the waits would not tell how long the banner has been at rest.
    const float restedAt = Time::Now();
    const Rect atRest = ScreenAreaOf("UIGlobalMissionReceptible/banner");
    Play(std::string(each.open) + "\n wait 0.6");
    const Rect over = ScreenAreaOf("UIGlobalMissionReceptible/banner");
    EXPECT_EQ(over.min, atRest.min) << each.name;
    EXPECT_EQ(over.max, atRest.max) << each.name;
    kMissionShots.Take(*driver, std::string("mission_toast_over_") + each.name);
    // 4.8 s is just short of the 5 s that the toast is shown, so the check after it fails if
    // opening the other screen shortened that time.
    driver->Until([&] { return Time::Now() - restedAt >= 4.8f; }, "most of the banner's time");
    EXPECT_TRUE(Shows("UIGlobalMissionReceptible/btnMission")) << each.name;
    // The toast must be gone and the lobby free again before the next case, which taps another of
    // the lobby's buttons.
    Play("gone UIGlobalMissionReceptible 1\n key back\n until btnShop\n wait 0.5");
  }
}

// The toast waits for the lobby only while a popup, an overlay and the loading screen all stand over it; a popup
// alone keeps it back for no longer than the manager's next look.
TEST_F(MissionScreens, TheManagersToastComesDownOverALobbyPopup) {
  Play("tap btnInbox\n until UIPopupInbox\n wait 0.5");
  SendMissions({{"M_STAR:1", Daily(3, 3)}});
  // With nothing to claim there would be no toast to wait for, so a failure here is told apart
  // from a toast held back by the popup.
  ASSERT_TRUE(Missions()->IsExistReceptibleMissions());
  Missions()->OpenGlobalMissionReceptible();
  Play("until UIGlobalMissionReceptible/btnMission 2.5");
  EXPECT_TRUE(Shows("UIPopupInbox"));
}

// Each of the three alone, and any two, let the toast come down; only a lobby popup, an overlay and the loading screen
// all up at once hold it back, and it comes once one of them goes.
TEST_F(MissionScreens, OnlyAPopupAnOverlayAndTheLoadingScreenAtOnceHoldTheToastBack) {
  struct Case {
    const char* name;
    // The first three say what stands over the lobby, and held whether the toast must stay away.
    // It is true for the one case in which the three stand together.
    bool popup, overlay, loading, held;
  };
  constexpr Case kCases[] = {
      {"the loading screen alone", false, false, true, false},
      {"a popup and the loading screen", true, false, true, false},
      {"an overlay and the loading screen", false, true, true, false},
      {"a popup and an overlay", true, true, false, false},
      {"all three", true, true, true, true},
  };
  int key = 0;
  for (const Case& each : kCases) {
    if (each.popup) Play("tap btnInbox\n until UIPopupInbox\n wait 0.5");
    if (each.overlay) UIGlobalNickName::Instance()->Open(false);
    if (each.loading) SceneManager::Instance()->ViewLoading();
    // Each round sends its mission under a new number, M_STAR:1 to M_STAR:5, so that no round
    // depends on a mission that an earlier one has already announced.
    SendMissions({{"M_STAR:" + std::to_string(++key), Daily(3, 3)}});
    Missions()->OpenGlobalMissionReceptible();
    // A fixed wait, not a wait for the toast, because in the last case the expected outcome is
    // that nothing appears.
    Play("wait 3");
    EXPECT_EQ(Shows("UIGlobalMissionReceptible"), !each.held) << each.name;
    if (each.loading) SceneManager::Instance()->HideLoading();
    if (each.held) {
      // The loading screen alone has gone by now, while the popup and the overlay still stand. The
      // toast must come even so.
      Play("wait 1.2");
      EXPECT_TRUE(Shows("UIGlobalMissionReceptible")) << each.name << ", once the loading screen has gone";
    }
    // Clears what the case put up and waits out the toast, so that the next case begins with a
    // bare lobby.
    if (each.overlay) UIGlobalNickName::Instance()->Close();
    Lobby::Instance()->CloseAllPopup();
    Play("gone UIGlobalMissionReceptible 8\n wait 0.5");
  }
}

// The groups given to the toast and the missions held by the manager are set apart, which shows
// which of them decides. For a MISSION group the manager's claimable missions pick the tab: with a
// daily and a scroll both ready it is the daily tab, although the toast named the scroll.
TEST_F(MissionScreens, TheToastsButtonOpensTheTabOfItsGroup) {
  struct Case {
    const char* what;
    const char* group;
    std::shared_ptr<MissionData> first;
    P_Mission daily;
    Tab opened;
  };
  const Case kCases[] = {
      {"an achievement", MissionManager::ACHIEVEMENT,
       std::make_shared<MissionData>("M_WINGSTAR", P_Achievement{.prog = 1, .goal = 1}), Daily(0, 3), Tab::ACHIEVEMENT},
      // The counts decide, not the group: a scroll while a daily mission can be claimed too.
      {"a scroll beside a daily", MissionManager::MISSION, std::make_shared<MissionData>("M_COIN:2", Scroll(3, 3)),
       Daily(3, 3), Tab::DAILY},
      {"a scroll alone", MissionManager::MISSION, std::make_shared<MissionData>("M_COIN:2", Scroll(3, 3)), Daily(0, 3),
       Tab::SCROLL},
  };
  for (const Case& each : kCases) {
    // The scroll can be claimed in every case, even in that of the achievement, which must open
    // its own tab all the same.
    SendMissions({{"M_STAR:1", each.daily}, {"M_COIN:2", Scroll(3, 3)}});
    TextMap<MissionList> groups;
    groups.Add(each.group, {each.first});
    UIGlobalMissionReceptible::Instance()->Open(groups);
    Play(
        "until UIGlobalMissionReceptible/btnMission\n wait 0.6\n tap UIGlobalMissionReceptible/btnMission\n"
        " gone UIGlobalMissionReceptible\n until UIPopupMission\n wait 0.3");
    EXPECT_EQ(UIPopupMission::Instance()->GetMissionType(), each.opened) << each.what;
    Play("key back\n gone UIPopupMission");
  }

  // An event mission whose event has gone only closes the toast.
  P_Mission orphan = Daily(5, 5);
  // No event record with the id EM9 was added, so the button has no page to open. Neither the
  // mission popup nor a notice may appear.
  orphan.missionType = "EVENT:EM9";
  TextMap<MissionList> groups;
  groups.Add(MissionManager::EVENT_MISSION, {std::make_shared<MissionData>("M_RING:9", orphan)});
  UIGlobalMissionReceptible::Instance()->Open(groups);
  Play(
      "until UIGlobalMissionReceptible/btnMission\n wait 0.6\n tap UIGlobalMissionReceptible/btnMission\n"
      " gone UIGlobalMissionReceptible\n wait 0.5");
  EXPECT_FALSE(Shows("UIPopupMission"));
  EXPECT_FALSE(Shows("UIGlobalNotice"));
}

// Against the local server, whose requests pass a wire that counts them.
class MissionRefresh : public MissionScreens {
 protected:
  // Set in the constructor because SetUp signs in, and by then the relay must be there to put the
  // wire between the game and its server.
  MissionRefresh() {
    options.relay = [this](const std::string& address) { return wire.emplace(address).Address(); };
  }
  // The wire belongs to this class and would be destroyed before the driver in the base. Ending
  // the driver first avoids that.
  ~MissionRefresh() override { driver.reset(); }

  // Counts since the wire was built, not since the last call. Tests therefore compare with an
  // expected total or with an earlier reading.
  int Refreshes() const { return wire->Served("ToS_REFRESH_MISSION_DATA"); }

  std::optional<FaultyWire> wire;
};

// The button accounts for the first request. OpenPopup and the changes of tab send none, so the
// total of 2 leaves exactly one for the scroll's deadline.
TEST_F(MissionRefresh, TheTopBarsButtonAndAScrollsDeadlineEachRefreshOnceAndOpenTheirTab) {
  Play("tap btnMission\n until UIPopupMission\n wait 0.3");
  EXPECT_EQ(Refreshes(), 1);
  EXPECT_EQ(UIPopupMission::Instance()->GetMissionType(), Tab::DAILY);
  Play("key back\n gone UIPopupMission");

  // The scroll ends after 2 seconds. The waits below add up to 0.5 + 0.3 + 2.5 = 3.3 s, so its
  // deadline passes while its tab is showing.
  SendMissions({{"M_STAR:1", Daily(0, 3)}, {"M_COIN:2", Scroll(1, 3, false, 2)}});
  OpenPopup(Tab::SCROLL);
  // Leaving the scroll tab and coming back binds the row again. The count of 2 shows that the
  // earlier binding does not send a second request for the same deadline.
  Play("tap tgDaily\n wait 0.3\n tap tgScroll\n wait 2.5");
  EXPECT_EQ(Refreshes(), 2);
  EXPECT_EQ(UIPopupMission::Instance()->GetMissionType(), Tab::SCROLL);
  EXPECT_TRUE(Shows("UIPopupMission"));
}

// A costume cannot be claimed together with the rest. If it is the sole claimable reward, the
// popup says so and asks nothing. If a reward of another kind is ready too, the request goes out.
// Unfinished missions do not help: in the second case the gold stands at 1 of 3.
TEST_F(MissionRefresh, ReceiveAllRefusesWithoutARequestWhenNothingOrOnlyCostumesCanBeClaimed) {
  struct Case {
    std::vector<std::pair<std::string, P_Mission>> missions;
    // Empty when the request goes.
    const char* popupKey;
  };
  const Case kCases[] = {
      {{{"M_STAR:1", Daily(0, 3)}}, "POPUP_MISSION_FAIL_RECEIVE_ALL"},
      {{{"M_STAR:1", Daily(3, 3, "COSTUME:C001_01")}, {"M_RING:2", Daily(1, 3, "GOLD:10")}},
       "POPUP_MISSION_FAIL_RECEIVE_ALL_CONTAIN_COSTUME"},
      // One claimable mission without a costume is enough: the server is asked, and says what it pays.
      {{{"M_STAR:1", Daily(3, 3, "COSTUME:C001_01")}, {"M_RING:2", Daily(3, 3, "GOLD:10")}}, ""},
  };
  for (const Case& each : kCases) {
    // The wire keeps counting through all the cases, so each one is measured from its own start.
    const int before = wire->Served("ToS_RECEIVE_ALL_REWARD");
    SendMissions(each.missions);
    OpenPopup(Tab::DAILY);
    // A message appears either way, the popup's own refusal or the outcome of the request, so this
    // wait fits every case.
    Play("tap btnReceiveAll\n until UISystemPopup");
    if (*each.popupKey) {
      driver->Expect("UISystemPopup/lblText", TextDataManager::GetText(each.popupKey));
    }
    EXPECT_EQ(wire->Served("ToS_RECEIVE_ALL_REWARD"), before + (*each.popupKey ? 0 : 1)) << each.popupKey;
    Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n key back\n gone UIPopupMission");
  }
}

// The refresh fixture with the calendar set, so that a day's turn can be lived through in seconds.
// The base constructor has already set the relay, and this one sets another of the options before
// SetUp signs in.
class MissionDayTurn : public MissionRefresh {
 protected:
  // Ten seconds before the game's day turns, at midnight in UTC+9.
  MissionDayTurn() {
    // 14:59:50 UTC on that day is 23:59:50 in UTC+9, which leaves ten seconds.
    options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 15) + std::chrono::hours(14) +
                       std::chrono::minutes(59) + std::chrono::seconds(50);
  }
};

// The popup is opened before midnight and kept open across it. The opening makes one request, the
// turn of the day must bring at least one more, and after that the count must come to rest.
TEST_F(MissionDayTurn, AtTheDaysTurnThePopupAsksAgainAndCountsDownToTheNext) {
  Play("tap btnMission\n until UIPopupMission\n wait 0.3");
  const int before = Missions()->dailyMissionLeftSec;
  // The value is a point in time, not a duration: what remains is its distance from the present.
  // About ten seconds are left here, and after the turn more than 23 hours.
  EXPECT_LT(before - Time::RealNow(), 15);
  // The popup asks, and so does each row of the first daily missions that the server sends.
  Play("wait 12");
  const int afterTurn = Refreshes();
  // One of these is the button's own request, so the bound asks for at least one that the turn has
  // caused.
  EXPECT_GE(afterTurn, 2);
  EXPECT_GT(Missions()->dailyMissionLeftSec - Time::RealNow(), 23 * 3600);
  EXPECT_TRUE(Shows("UIPopupMission"));
  Play("wait 2");
  // Two further seconds without a request show that the new deadline has replaced the old one. A
  // deadline still in the past could make the popup ask over and over.
  EXPECT_EQ(Refreshes(), afterTurn);
}

// Opens the popup of a newly won scroll from a record made by hand. Taps on btnAbsorb drive it
// through its steps: 0 while it waits or turns gold, 1 when it is ready to roll up, 2 while it
// closes. Checks read the step, the sprites and the place of the flying scroll.
class AcquiredScroll : public MissionScreens {
 protected:
  // The record is kept in the fixture and so outlives this call, while the popup is still showing
  // it. The wait lets the opening finish before the first tap.
  void OpenScroll(const std::string& key, P_Mission mission, Callback<> onClosed = {}) {
    record = std::make_shared<MissionData>(key, mission);
    UIPopupGetMissionScroll::Instance()->Open(record, std::move(onClosed));
    Play("until UIPopupGetMissionScroll\n wait 0.8");
  }
  static Ref<UIPopupGetMissionScroll> Popup() { return UIPopupGetMissionScroll::Instance(); }
  static std::string SpriteOf(std::string_view node) {
    return Popup()->GetNode().FindDescendant(node)->GetComponent<Image>()->SpriteName();
  }
  static Ref<Node> Flier() { return Popup()->GetNode().FindDescendant("absorbScroll"); }

  std::shared_ptr<MissionData> record;
};

// A golden scroll comes in looking like a plain one and shows its gold after the first tap. The
// test follows one scroll through its steps, with checks placed between the animation's moments,
// so the waits belong together: changing one shifts all that come after it.
TEST_F(AcquiredScroll, AGoldenScrollTurnsGoldAtTheFirstTapAndFliesAwayAfterTheNext) {
  // Counted instead of flagged, so that a callback run twice would show at the end.
  int closes = 0;
  OpenScroll("M_STAR:7", Scroll(0, 30, true), [&] { ++closes; });
  EXPECT_EQ(SpriteOf("sprScrollIcon"), "nomal_roll");
  EXPECT_FALSE(Plays("SFX_EFFECT_SCROLL_GRADE"));
  kMissionShots.Take(*driver, "scroll_golden_before");

  // The point is worked out once and used again for the second tap, which has to land while the
  // upgrade is still running.
  const Vec2 anywhere = driver->Aim("btnAbsorb");
  driver->Tap(anywhere);
  Play("wait 0.05");
  EXPECT_EQ(SpriteOf("sprScrollIcon"), "gold_roll");
  EXPECT_EQ(SpriteOf("sprScrollDeco"), "Popup_Scroll_DecoGold");
  EXPECT_TRUE(Plays("SFX_EFFECT_SCROLL_GRADE"));
  // Taps and the back key during the upgrade do nothing, and it ends 0.2 s after the first tap.
  driver->Tap(anywhere);
  // The step is still 0, so the tap was swallowed. Had it counted, the scroll would have begun to
  // close before its gold was shown.
  EXPECT_EQ(Popup()->GetAnimationStep(), 0);
  driver->PressKey(Key::Escape);
  EXPECT_EQ(Popup()->GetAnimationStep(), 0);
  Play("wait 0.1");
  EXPECT_EQ(Popup()->GetAnimationStep(), 1);
  kMissionShots.Take(*driver, "scroll_golden");

  // The back key acts as a tap: the scroll rolls up, and the close clip sends it flying.
  driver->PressKey(Key::Escape);
  Play("wait 0.2");
  EXPECT_EQ(Popup()->GetAnimationStep(), 2);
  // The close clip ends at 0.5 s, and the scroll sets off with its sound.
  Play("wait 0.4");
  EXPECT_TRUE(Plays("SFX_EFFECT_SCROLL_FLY"));
  Play("wait 0.5");
  // About 1.1 s after the back key, some 0.6 s into the flight: the scroll has left its place at
  // the middle but not yet arrived.
  EXPECT_GT(Flier()->LocalPosition().x, 100);
  kMissionShots.Take(*driver, "scroll_flight");
  Play("wait 0.7");
  // The end of the flight: 580 to the right, 360 up, and shrunk to 0.3 of its size. The tolerances
  // allow for the last frame not falling exactly on the end.
  EXPECT_NEAR(Flier()->LocalPosition().x, 580, 0.5);
  EXPECT_NEAR(Flier()->LocalPosition().y, 360, 0.5);
  EXPECT_NEAR(Flier()->LocalScale().x, 0.3, 0.01);
  Play("gone UIPopupGetMissionScroll 1");
  EXPECT_EQ(closes, 1);
}

// The three records are all of the type SCROLL, so the look is told by the key: M_ gives the
// normal one, GM_ the guild's and SM_ the special one.
TEST_F(AcquiredScroll, EachKindHasItsLookAndAGuildScrollShrinksInPlace) {
  OpenScroll("M_COIN:8", Scroll(2, 30));
  EXPECT_EQ(SpriteOf("sprBackground"), "Popup_Scroll_Bg_01");
  EXPECT_EQ(Popup()->GetNode().FindDescendant("sprBackground")->GetComponent<Widget>()->color,
            Util::HexToColor("3aa5ff"));
  kMissionShots.Take(*driver, "scroll_normal");
  // A plain scroll is ready to roll up at the first tap, without the gold.
  Play("tap btnAbsorb\n wait 0.05");
  EXPECT_EQ(Popup()->GetAnimationStep(), 1);
  EXPECT_FALSE(Plays("SFX_EFFECT_SCROLL_GRADE"));
  // The second tap takes the scroll from step 1 into closing. Waiting until it has gone lets the
  // next scroll open on an empty place.
  Play("tap btnAbsorb\n gone UIPopupGetMissionScroll 3");

  // Without a callback: a guild's scroll, which shrinks where it stands and closes.
  OpenScroll("GM_STAR:3", Scroll(0, 500));
  EXPECT_EQ(SpriteOf("sprScrollDeco"), "Popup_Scroll_Guild_DecoNormal");
  Play("tap btnAbsorb\n tap btnAbsorb\n wait 0.8");
  // By this time the closing clip of 0.5 s is over and a flight would have begun, so an unchanged
  // x shows that the guild's scroll stays where it is.
  EXPECT_FLOAT_EQ(Flier()->LocalPosition().x, 0);
  Play("gone UIPopupGetMissionScroll 2");

  // A golden special scroll gains the gold effects and keeps its own look.
  OpenScroll("SM_1:4", Scroll(1, 3, true));
  // The wait outlasts the 0.2 s of the upgrade. The gold of an ordinary golden scroll,
  // Popup_Scroll_DecoGold, must not have replaced the special decoration.
  Play("tap btnAbsorb\n wait 0.3");
  EXPECT_EQ(SpriteOf("sprBackground"), "Popup_Scroll_Bg_Special");
  EXPECT_EQ(SpriteOf("sprScrollDeco"), "Popup_Scroll_DecoSpecial");
  kMissionShots.Take(*driver, "scroll_special");
  Play("tap btnAbsorb\n gone UIPopupGetMissionScroll 3");
}

// Two scrolls are queued and shown in the order in which they were acquired. The callback belongs
// to the whole queue: it must not run between the two, but after the second has closed.
TEST_F(AcquiredScroll, QueuedScrollsShowOneAfterAnother) {
  SendMissions({{"M_STAR:1", Scroll(0, 30)}, {"M_COIN:2", Scroll(0, 40, true)}});
  // Names the mission by its key alone, so the missions must have been sent to the manager
  // beforehand.
  Missions()->ParseAcquireMissionData("M_STAR:1");
  Missions()->ParseAcquireMissionData("M_COIN:2");
  bool isDone = false;
  Missions()->CheckAcquireMissionDisaplay([&] { isDone = true; });
  Play("until UIPopupGetMissionScroll\n wait 0.8");
  driver->Expect("UIPopupGetMissionScroll/lblTitle", TextDataManager::GetText("TEXT_MISSION_TITLE_M_STAR"));
  // The first scroll is a plain one, for which two taps are enough. The wait of 2.5 s lets it fly
  // off, so that the popup found next is that of the second scroll and not the first still
  // closing.
  Play("tap btnAbsorb\n tap btnAbsorb\n wait 2.5\n until UIPopupGetMissionScroll\n wait 0.8");
  driver->Expect("UIPopupGetMissionScroll/lblTitle", TextDataManager::GetText("TEXT_MISSION_TITLE_M_COIN"));
  EXPECT_FALSE(isDone);
  // The second scroll is golden and ignores taps during its upgrade of 0.2 s, hence the 0.4 s
  // before the next one. The third tap falls while the scroll is already rolling up.
  Play("tap btnAbsorb\n wait 0.4\n tap btnAbsorb\n wait 0.3\n tap btnAbsorb\n gone UIPopupGetMissionScroll 1");
  EXPECT_TRUE(isDone);
}

}  // namespace
}  // namespace tambrel
