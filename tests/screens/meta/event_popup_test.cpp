// The event popup, its attendance, mission event and notice pages, the curtain and the event-coin toast, drawn from
// event records set by hand in a signed-in lobby.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/banner_data.h"
#include "core/web/state/daily_reward_events.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/mission_manager.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_content_event.h"
#include "screens/meta/ui_popup_event.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/overlays/ui_global_notice_event.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

// With TAMBREL_EVENT_SHOTS naming a folder, the screens are kept there at both widths, in the language that
// TAMBREL_EVENT_LANGUAGE names.
constexpr WidthShots kEventShots{"TAMBREL_EVENT_SHOTS", "TAMBREL_EVENT_LANGUAGE"};

// The attendance calendar that SetAttendance sends by default: days are joined by '&', a day is
// "number=rewards", and a day's rewards are joined by commas as TYPE:count. Days 3 and 7 carry two
// rewards. The test of the seventh day reads 5=GOLD:2000 back as "x2,000", and 7=RUBY:50,GOLD:3000
// as "x50" and "x3,000", so a change here must be carried over there.
constexpr char kWeek[] =
    "1=GOLD:500&2=RUBY:5&3=GOLD:1000,EXP:50&4=RUBY:10&5=GOLD:2000&6=SPECIALTICKET:1&7=RUBY:50,GOLD:3000";
// Serves both as the key in eventDataDic and as the tab's id. Its record carries ID=EM1, and
// missions reach it through that inner id, as the type "EVENT:EM1", not through this key.
constexpr char kEarned[] = "EVT_MISSIONREWARD_1";
constexpr char kBought[] = "EVT_MISSIONREWARD_2";

// One mission in short form. Tests fill it by position, so the order of the fields matters: {1} is
// progress 1 of 5 with the default reward, and {5, 5, "GOLD:1", true} is a finished mission whose
// reward was taken.
struct MissionRow {
  int progress;
  int goal = 5;
  std::string reward = "GOLD:500,EXP:30";
  // Has no field of its own in the record that is sent: AddMissions appends ";COMPLETE" to the
  // reward text instead.
  bool received = false;
  // An empty action leaves an unfinished mission without a button, so its row shows objNone in
  // place of btnAction.
  std::string action = "CHAMPIONSHIP";
};

// Signs in through a wire that counts the commands sent, waits for the lobby and empties the
// events and notices. A test then writes records straight into GameData and the MissionManager,
// calls Open, and reads the visible nodes. Tests that go through several states set the records
// first, then open, check and close the popup, so that the next round starts from a fresh opening.
class EventScreens : public Journey {
 protected:
  // The relay has to be in place before SetUp signs in. It builds the wire in front of the given
  // address and hands back the wire's own address, so the traffic passes through it and can be
  // counted.
  EventScreens() {
    options.relay = [this](const std::string& address) { return wire.emplace(address).Address(); };
  }
  // Members of this class are destroyed before those of Journey, so without the reset the wire
  // would go while the driver still existed. Ending the driver first keeps the wire alive for as
  // long as anything may use it.
  ~EventScreens() override { driver.reset(); }

  // The clearing comes after the lobby stands, so that events and notices left by the sign-in do
  // not mix with the tabs and badges that the tests count.
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
    Data().eventDataDic.clear();
    Data().eventNotices.clear();
  }

  static GameData& Data() { return GameData::Get(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // Takes the first visible match. With no match, at(0) throws and the test fails there, instead
  // of reading past the end of an empty list.
  static std::string TextOf(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Label>()->Text(); }
  static std::vector<std::string> Texts(std::string_view node) {
    std::vector<std::string> texts;
    for (const Ref<Node>& each : FindVisible(node)) texts.push_back(each->GetComponent<Label>()->Text());
    return texts;
  }
  int Served(std::string_view command) const { return wire->Served(command); }

  // Replaces the attendance event under its fixed key, so it can be called again for each case.
  // The difference of days and received is what waits to be claimed: 3 and 1 give the badge "2".
  static void SetAttendance(int days, int received, const std::string& calendar = kWeek) {
    Data().eventDataDic[EventData::EVT_ATTENDANCE] = std::make_shared<AttendanceEventData>(
        EventData::EVT_ATTENDANCE,
        P_Event{{"DAYS", std::to_string(days)}, {"RCVD", std::to_string(received)}, {"REWARDS", calendar}});
  }
  // Assigning by key means that a second call with the same id replaces the earlier event instead
  // of adding another.
  static void AddMissionEvent(const std::string& id, const std::string& text) {
    Data().eventDataDic[id] = std::make_shared<MissionEventData>(id, text);
  }
  // An open box is written as -1 seconds, a closed one as 3600. A purchaseCount of 0 stands for a
  // box already received. The extra text is glued on right after the count, so it must begin with
  // its own '|', as in "|TEXTSCRIPT=EVT_INTRO_1".
  static void AddEarnedEvent(bool isOpen = true, int purchaseCount = 1, const std::string& extra = "") {
    AddMissionEvent(kEarned, Format("ID=EM1|PACKAGE=EVENTBOX1|PACKAGETYPE=EARN|LEFTSEC=500000|PURCHASEABLELEFTSEC={0}|"
                                    "PURCHASECOUNT={1}{2}",
                                    isOpen ? -1 : 3600, purchaseCount, extra));
  }
  // The coin price is fixed at 100, so 30 coins fall short and 120 suffice. A rubyPrice of 0
  // leaves the page with the coin purchase alone. The placeholders do not follow the order of the
  // arguments: {3}, the seconds left, comes first in the text and {0}, the purchase count, last.
  static void AddBoughtEvent(int purchaseCount, int rubyPrice = 300, int coins = 120, int leftSec = 500000) {
    AddMissionEvent(kBought, Format("ID=EM2|PACKAGE=EVENTBOX2|PACKAGETYPE=BUY|LEFTSEC={3}|PURCHASEABLELEFTSEC=-1|"
                                    "SPECIALOBJ=EVTCOIN_1|SPECIALOBJCNT={2}|PRICE=EVTCOIN_1:100|RUBYPRICE=RUBY:{1}|"
                                    "PURCHASECOUNT={0}",
                                    purchaseCount, rubyPrice, coins, leftSec));
  }
  // Adds to the given map without sending it, so that the missions of several events can go to the
  // manager in one call. The type is part of the key, which keeps them apart: the first row of EM1
  // gets "EM1_1:1" and the first of EM2 "EM2_1:1".
  static void AddMissions(TextMap<P_Mission>& missions, const std::string& type, const std::vector<MissionRow>& rows) {
    for (int i = 0; i < std::ssize(rows); ++i) {
      const MissionRow& row = rows[i];
      missions.Add(Format("{0}_{1}:1", type, i + 1), P_Mission{.missionType = "EVENT:" + type,
                                                               .reward = row.reward + (row.received ? ";COMPLETE" : ""),
                                                               .leftSec = 500000,
                                                               .prog = row.progress,
                                                               .goal = row.goal,
                                                               .icon = "Icon_Scroll",
                                                               .action = row.action});
    }
  }
  // The event missions, of one event, in place of all others.
  static void SetMissions(const std::string& type, const std::vector<MissionRow>& rows) {
    TextMap<P_Mission> missions;
    AddMissions(missions, type, rows);
    MissionManager::Instance()->ParseEventMissionDatas(missions);
  }
  // The order is text because it need not be a number: one test passes "soon". Without a button
  // argument the notice has no action.
  static void AddNotice(const std::string& id, const std::string& order, const std::string& button = "") {
    Data().eventNotices.push_back(P_NoticeData{.id = id,
                                               .order = order,
                                               .name = "Notice " + id,
                                               .title = "News " + id,
                                               .image = "",
                                               .link = "",
                                               .button = button});
  }

  void Open(const std::string& option = "") {
    UIPopupEvent::Instance()->Open(option);
    Play("until UIPopupEvent\n wait 0.5");
  }
  // GetTabs still holds tabs that an earlier opening used and that are now switched off, so they
  // are filtered out here. What remains keeps the order of GetTabs.
  static std::vector<std::string> TabIds() {
    std::vector<std::string> ids;
    for (const Ref<UIContentEvent>& tab : UIPopupEvent::Instance()->GetTabs()) {
      if (tab->GetNode().IsActiveSelf()) ids.push_back(tab->Id());
    }
    return ids;
  }
  // Returns an empty reference when no active tab has that id. BadgeOf uses the result unchecked,
  // so it may be asked only about a tab that is showing.
  static Ref<UIContentEvent> Tab(const std::string& id) {
    for (const Ref<UIContentEvent>& tab : UIPopupEvent::Instance()->GetTabs()) {
      if (tab->GetNode().IsActiveSelf() && tab->Id() == id) return tab;
    }
    return {};
  }
  // A hidden badge reads as the empty string, which is how the tests express "no mark".
  static std::string BadgeOf(const std::string& id) {
    const Ref<Node> badge = Tab(id)->GetNode().FindDescendant("objBadge");
    return badge->IsActiveSelf() ? badge->FindDescendant("lblBadge")->GetComponent<Label>()->Text() : "";
  }
  // Finds the button by its place among the active tabs, because the button nodes share one name.
  // Paths count from 1: with attendance, EVT_MISSIONREWARD_1 and N7 showing, N7 is at index 2 and
  // its button is btnEvent[3]. A failed assertion leaves this helper, not the calling test.
  void TapTab(const std::string& id) {
    const std::vector<std::string> ids = TabIds();
    const auto found = std::ranges::find(ids, id);
    ASSERT_NE(found, ids.end()) << id;
    Play(Format("tap uiScrollView/btnEvent[{0}]\n wait 0.3", found - ids.begin() + 1));
  }

  // Stays empty until the relay is called with the server's address. Served reads it without a
  // check and so needs a signed-in game.
  std::optional<FaultyWire> wire;
};

// The weekly reward event is set but gets no tab. Notices follow the events by falling number,
// with an order that is no number last: 10, 2, "soon". Compared as text, falling order would give
// "soon", "2", "10", so the expected list also proves that the orders are compared as numbers.
TEST_F(EventScreens, TabsListTheEventsThenTheNoticesByOrderAndOpenTheNamedOne) {
  SetAttendance(1, 0);
  Data().eventDataDic[EventData::EVT_WEEKLYREWARD] =
      std::make_shared<WeeklyRewardEventData>(EventData::EVT_WEEKLYREWARD, P_Event{});
  AddEarnedEvent();
  SetMissions("EM1", {{1}, {0}});
  AddNotice("N2", "2");
  AddNotice("NX", "soon");
  AddNotice("N10", "10");

  Open();
  EXPECT_THAT(TabIds(), ElementsAre(EventData::EVT_ATTENDANCE, kEarned, "N10", "N2", "NX"));
  EXPECT_TRUE(Shows("uiEventAttendance"));
  // Each tab stands below the one before, by at least a touch target.
  const auto& tabs = UIPopupEvent::Instance()->GetTabs();
  // Positions grow upwards, so a lower tab has the smaller y. The loop stops at 5 because five
  // tabs were expected just above.
  for (int i = 1; i < 5; ++i) {
    EXPECT_LE(tabs[i]->GetNode().LocalPosition().y, tabs[i - 1]->GetNode().LocalPosition().y - 56) << i;
  }

  struct Case {
    const char* option;
    const char* page;
  };
  // The last case names no existing tab and falls back to the first one, attendance.
  for (const Case& each :
       {Case{"N2", "uiEventImage"}, Case{kEarned, "uiEventMission"}, Case{"EVT_NOTHING", "uiEventAttendance"}}) {
    UIPopupEvent::Instance()->Close();
    Open(each.option);
    EXPECT_TRUE(Shows(each.page)) << each.option;
    if (each.option == std::string("N2")) EXPECT_EQ(TextOf("uiEventImage/lblTitle"), "News N2");
  }
}

// The first opening leaves a tab behind, so the second one has something to hide. A weekly reward
// event is then the sole record, and it counts as nothing to show.
TEST_F(EventScreens, WithNothingToShowTheEarlierTabsHideAndNoPageOpens) {
  AddNotice("N1", "1");
  Open();
  EXPECT_EQ(TabIds().size(), 1u);
  UIPopupEvent::Instance()->Close();

  Data().eventNotices.clear();
  Data().eventDataDic[EventData::EVT_WEEKLYREWARD] =
      std::make_shared<WeeklyRewardEventData>(EventData::EVT_WEEKLYREWARD, P_Event{});
  Open();
  EXPECT_TRUE(TabIds().empty());
  for (const char* page : {"uiEventImage", "uiEventAttendance", "uiEventMission", "uiEventCurtain"}) {
    EXPECT_FALSE(Shows(page)) << page;
  }
}

// Attendance waits with 3 - 1 = 2 rewards, and two of the three missions have reached their goal
// of 5, the third standing at 2. A count stays after its tab was tapped, since nothing was
// claimed, while the notice's "N" is gone for good.
TEST_F(EventScreens, BadgesCountWaitingRewardsAndANoticeLosesItsMarkOnceTapped) {
  SetAttendance(3, 1);
  AddEarnedEvent();
  SetMissions("EM1", {{5}, {5}, {2}});
  AddNotice("N7", "1");
  Open();
  EXPECT_EQ(BadgeOf(EventData::EVT_ATTENDANCE), "2");
  EXPECT_EQ(BadgeOf(kEarned), "2");
  EXPECT_EQ(BadgeOf("N7"), "N");

  TapTab("N7");
  EXPECT_TRUE(Shows("uiEventImage"));
  EXPECT_EQ(BadgeOf("N7"), "");
  TapTab(EventData::EVT_ATTENDANCE);
  EXPECT_EQ(BadgeOf(EventData::EVT_ATTENDANCE), "2");
  // Opening anew builds the tabs from the records again, so this checks that the tapped notice is
  // remembered beyond one opening.
  UIPopupEvent::Instance()->Close();
  Open();
  EXPECT_EQ(BadgeOf("N7"), "");
}

// N1 has the higher order and is therefore the page that Open shows first. The web page lies over
// the popup, which stays active beneath it, whereas the OPTION action leaves another popup
// standing in its place.
TEST_F(EventScreens, ANoticesButtonRunsItsActionAndClosesThePopupUnlessItOpensAWebPage) {
  AddNotice("N1", "2", "WEBVIEW");
  Data().eventNotices.back().link = "https://a.example/";
  AddNotice("N2", "1", "OPTION");
  Open();
  EXPECT_EQ(TextOf("uiEventImage/btnEvent/lblEvent"), TextDataManager::GetText("POPUP_EVENT_IMAGE_BUTTON"));
  Play("tap uiEventImage/btnEvent\n wait 0.3");
  EXPECT_TRUE(UIPopupEvent::Instance()->IsActivated());
  Play("key back\n gone UIGlobalWebView 1");

  TapTab("N2");
  Play("tap uiEventImage/btnEvent\n until UIPopupOption");
  EXPECT_FALSE(UIPopupEvent::Instance()->IsActivated());
}

// With n days received, cards 1 to n are "received", and card n + 1 can be claimed if the player
// has attended more than n days. For 3 days and 1 received, card 2 can be claimed and card 3 stays
// plain although its day was attended. For 1 and 1 nothing can be claimed.
TEST_F(EventScreens, OnlyTheDayAfterTheLastReceivedCanBeClaimedAndShortCalendarsHideTheirLastCards) {
  struct Case {
    int days, received;
    const char* calendar;
    std::vector<std::string> stateOfEachCard;
  };
  const Case kCases[] = {
      {3, 1, kWeek, {"received", "claim", "", "", "", "", ""}},
      {1, 1, kWeek, {"received", "", "", "", "", "", ""}},
      {7, 6, kWeek, {"received", "received", "received", "received", "received", "received", "claim"}},
      {2, 0, "1=GOLD:100&2=GOLD:200&3=GOLD:300&4=GOLD:400&5=RUBY:5", {"claim", "", "", "", ""}},
  };
  for (const Case& each : kCases) {
    SetAttendance(each.days, each.received, each.calendar);
    Open(EventData::EVT_ATTENDANCE);
    std::vector<std::string> states;
    // Hidden cards are not found, so the five-day calendar gives five states. Comparing whole
    // vectors thus checks the number of cards as well as their states.
    for (const Ref<Node>& day : FindVisible("uiDays")) {
      const bool received = day->FindDescendant("objDeactive")->IsActiveInHierarchy();
      const bool claim = day->FindDescendant("btnReceive")->IsActiveInHierarchy();
      states.push_back(received ? "received" : claim ? "claim" : "");
    }
    EXPECT_EQ(states, each.stateOfEachCard) << each.days << "/" << each.received;
    UIPopupEvent::Instance()->Close();
  }
}

// Day 2 shows the picture of its reward, but day 7 shows Event_Day_Prize although its first reward
// is rubies. Its two counts and its second picture still come from the calendar. A day with a
// single reward, such as day 1, hides the second picture.
TEST_F(EventScreens, TheSeventhDayKeepsItsPrizeWhileItsCountsFollowTheCalendar) {
  SetAttendance(1, 0);
  Open();
  const std::vector<Ref<Node>> days = FindVisible("uiDays");
  // Must stop the test on failure, since days up to index 6 are read below.
  ASSERT_EQ(days.size(), 7u);
  const auto spriteOf = [](const Ref<Node>& day, const char* name) {
    return day->FindDescendant(name)->GetComponent<Image>()->SpriteName();
  };
  const auto textOf = [](const Ref<Node>& day, const char* name) {
    return day->FindDescendant(name)->GetComponent<Label>()->Text();
  };
  EXPECT_EQ(spriteOf(days[1], "sprReward"), "Icon_Ruby_Big");
  EXPECT_EQ(textOf(days[4], "lblReward"), "x2,000");
  EXPECT_FALSE(days[0]->FindDescendant("sprReward2")->IsActiveSelf());
  EXPECT_EQ(spriteOf(days[6], "sprReward"), "Event_Day_Prize");
  EXPECT_EQ(textOf(days[6], "lblReward"), "x50");
  EXPECT_EQ(spriteOf(days[6], "sprReward2"), "Icon_Gold_Big");
  EXPECT_EQ(textOf(days[6], "lblReward2"), "x3,000");
}

// The first step belongs to the second day in a row, so a streak of n lights n - 1 steps: 4 days
// light three, and the marker at index 2 stands out. From 6 days on, the five steps are lit, the
// bar stays at 800 and no marker is moved.
TEST_F(EventScreens, TheStreakBarGrowsWithConsecutiveDaysAndMarksTheStepReached) {
  struct Case {
    int streak;
    // No value means that the bar is not visible at all, as on the first day.
    std::optional<float> barWidth;
    int litSteps;
    // Index of the marker moved 5 to the left, or -1 when none is.
    int currentStep;
  };
  const Case kCases[] = {{1, std::nullopt, 0, -1}, {2, 285, 1, 0},  {3, 410, 2, 1}, {4, 530, 3, 2},
                         {5, 650, 4, 3},           {6, 800, 5, -1}, {9, 800, 5, -1}};
  SetAttendance(2, 1);
  for (const Case& each : kCases) {
    Data().continuousAttendance = each.streak;
    Open();
    const std::vector<Ref<Node>> bar = FindVisible("sprContinuousAttendance");
    // Checks that the bar shows or hides as expected, and also guards the bar[0] on the next line.
    ASSERT_EQ(bar.size(), each.barWidth ? 1u : 0u) << each.streak;
    if (each.barWidth) EXPECT_EQ(bar[0]->GetComponent<Image>()->Width(), *each.barWidth) << each.streak;
    const std::vector<Ref<Node>> labels = FindVisible("lblDayAttendance");
    const std::vector<Ref<Node>> markers = FindVisible("objAttendance");
    ASSERT_EQ(labels.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      const Color lit = labels[i]->GetComponent<Label>()->color;
      EXPECT_EQ(lit, Util::HexToColor(i < each.litSteps ? "1688C2" : "FFFFFF")) << each.streak << " step " << i;
      EXPECT_EQ(markers[i]->LocalPosition().x, i == each.currentStep ? -5 : 0) << each.streak << " step " << i;
    }
    UIPopupEvent::Instance()->Close();
  }
}

// Of the seven groups exactly one may show. The case's set function picks the event and its
// counts, and for "cleared" also the missions.
TEST_F(EventScreens, AMissionEventShowsTheStateOfItsBox) {
  struct Case {
    const char* name;
    std::function<void()> set;
    const char* group;
    std::string label;
  };
  const std::vector<Case> kCases{
      {"closed", [] { AddEarnedEvent(false); }, "objEventClose", ""},
      {"open", [] { AddEarnedEvent(); }, "objEventOpen", ""},
      {"cleared",
       [] {
         AddEarnedEvent();
         SetMissions("EM1", {{5, 5, "GOLD:1", true},
                             {5, 5, "GOLD:1", true},
                             {5, 5, "GOLD:1", true},
                             {5, 5, "GOLD:1", true},
                             {5, 5, "GOLD:1", true}});
       },
       "objEventClear", ""},
      {"received", [] { AddEarnedEvent(true, 0); }, "objEventReceived", ""},
      {"many left", [] { AddBoughtEvent(12); }, "objPurchase2", "lblPurchase2="},
      {"nine left", [] { AddBoughtEvent(9); }, "objPurchase2", "lblPurchase2=9 left"},
      {"coins only", [] { AddBoughtEvent(3, 0); }, "objPurchase", "lblPurchase=3 left"},
      {"sold out", [] { AddBoughtEvent(0); }, "objSoldOut", ""},
  };
  for (const Case& each : kCases) {
    Data().eventDataDic.clear();
    SetMissions("EM1", {{5, 5, "GOLD:1", true}, {5, 5, "GOLD:1", true}, {5, 5, "GOLD:1", true}, {1}, {0}});
    // Has to run after the shared missions are set, because the "cleared" case replaces them with
    // five received ones.
    each.set();
    Open(Data().GetEventData(kEarned) ? kEarned : kBought);
    for (const char* group : {"objEventClose", "objEventOpen", "objEventClear", "objEventReceived", "objPurchase",
                              "objPurchase2", "objSoldOut"}) {
      EXPECT_EQ(Shows(std::string("uiEventMission/") + group), std::string(group) == each.group)
          << each.name << ": " << group;
    }
    // The part before '=' names the node and the rest is its text. "lblPurchase2=" therefore
    // demands an empty label, while an empty string skips the check.
    if (!each.label.empty()) {
      const auto equals = each.label.find('=');
      EXPECT_EQ(TextOf(each.label.substr(0, equals)), each.label.substr(equals + 1)) << each.name;
    }
    UIPopupEvent::Instance()->Close();
  }
  // The last case left a bought event behind, so the records are built again. Three missions are
  // received and two are unfinished, which gives "3 of 5".
  Data().eventDataDic.clear();
  AddEarnedEvent();
  SetMissions("EM1", {{5, 5, "GOLD:1", true}, {5, 5, "GOLD:1", true}, {5, 5, "GOLD:1", true}, {1}, {0}});
  Open(kEarned);
  EXPECT_EQ(TextOf("lblEventMissionDesc"), "Missions cleared: 3 of 5");
}

// Thirty days are 30 * 86,400 = 2,592,000 seconds. Exactly that much still hides the countdown,
// and one second less shows it.
TEST_F(EventScreens, TheCountdownHidesForDeadlinesBeyondThirtyDays) {
  for (const int leftSec : {2'592'000, 2'591'999}) {
    AddBoughtEvent(3, 300, 120, leftSec);
    Open(kBought);
    EXPECT_EQ(Shows("uiEventMission/uiTimer"), leftSec < 2'592'000) << leftSec;
    UIPopupEvent::Instance()->Close();
  }
}

// Both ways of paying fail: 30 coins against a price of 100, and 100 rubies against 300. Each is
// answered by a message in the client, so the count of ToS_EVENT stays at zero.
TEST_F(EventScreens, APurchaseBeyondTheCoinsOrRubiesHeldSendsNothing) {
  AddBoughtEvent(3, 300, 30);
  SetMissions("EM2", {{1}});
  Data().ruby = 100;
  Open(kBought);
  const std::string coins = TextDataManager::GetText("POPUP_EVENT_MISSION_EVENT_COIN_NAME_EVTCOIN_1");
  Play("tap btnPurchase2\n until UISystemPopup");
  EXPECT_EQ(TextOf("UISystemPopup/lblText"),
            TextDataManager::GetText("POPUP_EVENT_MISSION_NOT_ENOUGH_EVENT_COIN", coins));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n tap btnPurchase3\n until UISystemPopup");
  // The message names what is missing, 300 - 100 = 200 rubies, not the price. Confirming it closes
  // the event popup and leads to the ruby shop.
  EXPECT_EQ(TextOf("UISystemPopup/lblText"), TextDataManager::GetText("TEXT_NOT_ENOUGH_CURRENCY_RUBY", 200));
  Play("tap UISystemPopup/btnOK\n gone UIPopupEvent\n until UIShopRuby");
  EXPECT_EQ(Served("ToS_EVENT"), 0);
}

// The mission's state picks one of four buttons: a reached goal gives btnReceive, an unfinished
// mission btnAction, one without an action objNone, and a received reward objComplete even though
// its progress is at the goal. In the rewards' place, a list of several currencies uses uiRewards,
// while a card or a costume brings its own node.
TEST_F(EventScreens, AMissionsOnlyRewardTakesTheRowsRewardPlace) {
  struct Case {
    MissionRow mission;
    // What the row shows in the rewards' place (none for nothing), and its button.
    const char* reward;
    std::string cardLabel;
    const char* button;
  };
  const Case kCases[] = {
      {{5, 5, "CARD:C001*3"}, "objCardReward", "x3", "btnReceive"},
      {{1, 5, "COSTUME:C002_C2"},
       "sprCostumeBackground",
       TextDataManager::GetText("POPUP_MISSION_COSTUME"),
       "btnAction"},
      // A single reward that is no card nor costume shows nothing in the rewards' place.
      {{2, 5, "GOLD:700"}, nullptr, "", "btnAction"},
      {{1, 5, "RUBY:5,GOLD:20", false, ""}, "uiRewards", "", "objNone"},
      {{5, 5, "GOLD:100", true}, nullptr, "", "objComplete"},
  };
  AddEarnedEvent();
  for (const Case& each : kCases) {
    SetMissions("EM1", {each.mission});
    Open(kEarned);
    const Ref<Node> row = FindVisible("UIContent: 0").at(0);
    // Looks at the whole chain of parents, so a part inside a hidden group counts as hidden.
    const auto shows = [&](const char* name) { return row->FindDescendant(name)->IsActiveInHierarchy(); };
    const std::string& reward = each.mission.reward;
    if (each.reward) {
      EXPECT_TRUE(shows(each.reward)) << reward;
    } else {
      EXPECT_FALSE(shows("uiRewards")) << reward;
    }
    EXPECT_EQ(shows("objCardReward"), !each.cardLabel.empty()) << reward;
    if (!each.cardLabel.empty()) {
      EXPECT_EQ(row->FindDescendant("lblCard2")->GetComponent<Label>()->Text(), each.cardLabel) << reward;
    }
    for (const char* button : {"btnReceive", "btnAction", "objNone", "objComplete"}) {
      EXPECT_EQ(shows(button), std::string(button) == each.button) << reward << ": " << button;
    }
    UIPopupEvent::Instance()->Close();
  }
}

TEST_F(EventScreens, TheCurtainPlaysTheStoryOncePerEvent) {
  kEventShots.UseLanguage();
  AddEarnedEvent(true, 1, "|TEXTSCRIPT=EVT_INTRO_1");
  SetMissions("EM1", {{1}});
  // The value false stands for a story not yet played, and is set here so that the test does not
  // depend on an earlier state. Playing the story changes it, which the check after the tap and
  // the second opening both confirm.
  GameOptions::SetMissionEventCurtainValue(kEarned, false);
  Open(kEarned);
  ASSERT_TRUE(Shows("uiEventCurtain/btnPlay"));
  kEventShots.Take(*driver, "event_curtain");
  Play("tap uiEventCurtain/btnPlay\n wait 1.3");
  EXPECT_EQ(DialogueManager::Instance()->GetDialogueId(), "EVT_INTRO_1");
  EXPECT_FALSE(GameOptions::IsShowMissionEventCurtain(kEarned));

  DialogueManager::Instance()->EndDialogue();
  Play("wait 1.5");
  UIPopupEvent::Instance()->Close();
  Open(kEarned);
  EXPECT_FALSE(Shows("uiEventCurtain"));
}

// Three calls must do nothing: a gain of 0 coins, an id without an event record, and an event that
// is not a mission event.
TEST_F(EventScreens, TheCoinToastShowsOnlyForAMissionEventsGainAndStartsOverWhenOpenedAgain) {
  AddBoughtEvent(3, 300, 12345);
  SetAttendance(1, 0);
  const Ref<UIGlobalNoticeEvent> toast = UIGlobalNoticeEvent::Instance();
  struct Case {
    const char* id;
    int64_t coins;
  };
  for (const Case& each : {Case{kBought, 0}, Case{"EVT_MISSIONREWARD_9", 20}, Case{EventData::EVT_ATTENDANCE, 20}}) {
    toast->Open(each.id, each.coins);
    EXPECT_FALSE(toast->IsActivated()) << each.id;
  }
  toast->Open(kBought, 40);
  Play("wait 1.2");
  // The label shows the total from the event's record, 12345, not the 40 coins gained.
  EXPECT_EQ(TextOf("UIGlobalNoticeEvent/lblTotal"), "12,345");
  EXPECT_EQ(FindVisible("objNotice").at(0)->LocalPosition().y, 0);
  toast->Open(kBought, 40);
  Play("wait 0.1");
  // At rest the toast stands at 0. A tenth of a second after the second opening it is below -20
  // again, so the slide has begun anew.
  EXPECT_LT(FindVisible("objNotice").at(0)->LocalPosition().y, -20);
  // This is 2.2 s after the second opening but 3.4 s after the first, so it also checks that the
  // toast's time is counted from the latest opening.
  Play("wait 2.1");
  EXPECT_TRUE(toast->IsActivated());
  Play("gone UIGlobalNoticeEvent 1");
}

// Every page and state, for judging: kept only when TAMBREL_EVENT_SHOTS names a folder.
TEST_F(EventScreens, ScreensForJudging) {
  kEventShots.UseLanguage();
  SetAttendance(4, 2);
  Data().continuousAttendance = 4;
  // A picture that the local server has, for the banners.
  AddEarnedEvent(true, 1, "|IMAGEURL=" + Data().bannerDatas.at(0)->imageURL);
  AddBoughtEvent(3, 300, 120);
  // Both events' missions go into one map, because parsing puts the new missions in place of the
  // old: two calls of SetMissions would leave those of EM2 alone.
  TextMap<P_Mission> missions;
  AddMissions(missions, "EM1",
              {{5, 5, "CARD:C001*3"},
               {5, 5, "GOLD:700,EXP:40", true},
               {3, 10, "RUBY:5,GOLD:300,EXP:20"},
               {1, 5, "COSTUME:C002_C2"},
               {0, 5, "GOLD:100", false, ""}});
  AddMissions(missions, "EM2", {{4, 4, "EVTCOIN_1:20"}, {2, 4, "EVTCOIN_1:40"}, {1, 4, "EVTCOIN_1:60"}});
  MissionManager::Instance()->ParseEventMissionDatas(missions);
  AddNotice("N1", "1", "OPTION");
  // Marks the story as played, so that the curtain does not cover the page to be pictured.
  GameOptions::SetMissionEventCurtainValue(kEarned, true);
  Open();
  kEventShots.Take(*driver, "event_attendance");
  TapTab(kEarned);
  kEventShots.Take(*driver, "event_mission_open");
  TapTab(kBought);
  kEventShots.Take(*driver, "event_mission_bought");
  TapTab("N1");
  kEventShots.Take(*driver, "event_notice");
  UIPopupEvent::Instance()->Close();

  // The closed box needs another record under the same key, and it appears with the next opening.
  Data().eventDataDic.clear();
  AddEarnedEvent(false);
  Open();
  kEventShots.Take(*driver, "event_mission_closed");
  UIPopupEvent::Instance()->Close();

  Data().eventDataDic.clear();
  AddBoughtEvent(3, 300, 2480);
  UIGlobalNoticeEvent::Instance()->Open(kBought, 120);
  Play("wait 0.8");
  kEventShots.Take(*driver, "event_coin_toast");
}

}  // namespace
}  // namespace tambrel
