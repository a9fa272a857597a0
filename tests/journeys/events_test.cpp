// The event window against the local server: the day's first sign-in opens it, attendance days are claimed over
// several days with their streak, the earned box is cleared mission by mission and received, the bought box is paid
// for in coins or rubies, a championship run's coins are toasted on its result, the curtain and the notices' marks
// show once.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/daily_reward_events.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/meta/ui_content_event.h"
#include "screens/meta/ui_popup_event.h"
#include "screens/shop/ui_global_open_card.h"
#include "screens/shop/ui_popup_open_box.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/overlays/ui_global_notice_event.h"

namespace tambrel {
namespace {

constexpr char kEarned[] = "EVT_MISSIONREWARD_1";
constexpr char kBought[] = "EVT_MISSIONREWARD_2";
// With TAMBREL_EVENT_SHOTS naming a folder, the journeys keep their screens there at both widths, in the language that
// TAMBREL_EVENT_LANGUAGE names.
constexpr WidthShots kEventShots{"TAMBREL_EVENT_SHOTS", "TAMBREL_EVENT_LANGUAGE"};

class EventJourney : public Journey {
 protected:
  bool openedAtSignIn = false;

  void SetUp() override {
    // As the day's first sign-in.
    Play("signin daily");
    kEventShots.UseLanguage();
    openedAtSignIn = OpenWindow();
  }

  // Another day: the game was put away, and the player signs in again.
  void NextDay() {
    Play("later 1d\n tap UISystemPopup/btnOK\n signin");
    openedAtSignIn = OpenWindow();
  }

  // A run reported the day before places the player in a league, which the sign-in tells of.
  void CloseLeague() {
    if (!FindVisible("UIPopupLastLeague").empty()) {
      Play("until uiLeague/btnClose 10\n tap uiLeague/btnClose\n gone UIPopupLastLeague\n wait 0.3");
    }
  }
  // The day's first sign-in opens the window by itself; otherwise the side menu does. True for the first.
  bool OpenWindow() {
    Play("until UILobby");
    for (int wait = 0; wait < 16; ++wait) {
      CloseLeague();
      if (const auto popup = InstanceSlot<UIPopupEvent>(); popup && popup->IsActivated()) {
        Play("wait 0.5");
        CloseLeague();
        return true;
      }
      Play("wait 0.25");
    }
    Play("tap btnMenu\n tap UIPopupMenu/btnEvent\n until UIPopupEvent\n wait 0.5");
    return false;
  }

  static std::vector<std::string> TabIds() {
    std::vector<std::string> ids;
    for (const Ref<UIContentEvent>& tab : UIPopupEvent::Instance()->GetTabs()) {
      if (tab->GetNode().IsActiveSelf()) ids.push_back(tab->Id());
    }
    return ids;
  }
  static std::string BadgeOf(const std::string& id) {
    for (const Ref<UIContentEvent>& tab : UIPopupEvent::Instance()->GetTabs()) {
      if (!tab->GetNode().IsActiveSelf() || tab->Id() != id) continue;
      const Ref<Node> badge = tab->GetNode().FindDescendant("objBadge");
      return badge->IsActiveSelf() ? badge->FindDescendant("lblBadge")->GetComponent<Label>()->Text() : "";
    }
    return "no tab";
  }
  void TapTab(const std::string& id) {
    Play("wait 0.5");
    CloseLeague();
    const std::vector<std::string> ids = TabIds();
    const auto found = std::ranges::find(ids, id);
    ASSERT_NE(found, ids.end()) << id;
    Play(Format("tap uiScrollView/btnEvent[{0}]\n wait 0.5", found - ids.begin() + 1));
  }
  static std::shared_ptr<AttendanceEventData> Attendance() {
    return GameData::Get().GetEventData<AttendanceEventData>(EventData::EVT_ATTENDANCE);
  }
  static std::vector<std::string> DayStates() {
    std::vector<std::string> states;
    for (const Ref<Node>& day : FindVisible("uiDays")) {
      const bool received = day->FindDescendant("objDeactive")->IsActiveInHierarchy();
      const bool claim = day->FindDescendant("btnReceive")->IsActiveInHierarchy();
      states.push_back(received ? "received" : claim ? "claim" : "");
    }
    return states;
  }
  void ClaimDay() { Play("tap uiDays/btnReceive\n wait 1\n until UIGlobalCurrency\n wait 2"); }

  // A championship run as its result reaches the server, with these mission counters.
  void ReportRun(const TextMap<int64_t>& counters) {
    const P_PlaySetting team = GameData::Get().CurPlaySetting().GetPlaySetting();
    const Ref<WebServer> server = WebServer::Instance();
    bool isStarted = false;
    server->SendPlayGame(team, 0, "NORMAL", 1, [&] { isStarted = true; }, {});
    driver->Until([&] { return isStarted; }, "the run to start");
    bool isDone = false;
    server->SendFinishGame(false, 1000, 100, 0, 60, team, counters, {}, [&] { isDone = true; }, {});
    driver->Until([&] { return isDone; }, "the run to be counted");
  }
  static std::shared_ptr<MissionEventData> Event(const char* id) {
    return GameData::Get().GetEventData<MissionEventData>(id);
  }
  static std::string TextOf(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Label>()->Text(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // The box's state on the mission event's page: the one group of the five that shows.
  static std::string BoxState() {
    std::string shown;
    for (const char* group : {"objEventClose", "objEventOpen", "objEventClear", "objEventReceived", "objPurchase",
                              "objPurchase2", "objSoldOut"}) {
      if (Shows(std::string("uiEventMission/") + group)) shown += (shown.empty() ? "" : "+") + std::string(group);
    }
    return shown;
  }
  // Claims the first ready mission of the page, and waits for its rewards and a rank that they bring.
  void ClaimMission() {
    Play("tap uiRecycleScroll/btnReceive\n wait 0.5");
    driver->Until([] { return !Shows("UIGlobalCurrency") || Shows("UIGlobalLevelUp/btnCollect"); },
                  "the rewards to land", 10);
    if (Shows("UIGlobalLevelUp"))
      Play("tap UIGlobalLevelUp/btnCollect\n gone UIGlobalLevelUp 8\n gone UIGlobalCurrency 8");
    Play("wait 0.5");
  }
  // The box's opening and its cards, until the page shows again.
  void CloseBox() {
    Play("until UIPopupOpenBox");
    UIPopupOpenBox::Instance()->Close();
    if (const auto cards = InstanceSlot<UIGlobalOpenCard>()) cards->Close();
    Play("wait 0.5");
  }
};

// Requests pass a wire, which counts them and keeps the first of each.
class EventWireJourney : public EventJourney {
 protected:
  EventWireJourney() {
    options.relay = [this](const std::string& address) { return wire.emplace(address).Address(); };
  }
  // The game goes before the wire that its requests pass.
  ~EventWireJourney() override { driver.reset(); }

  std::optional<FaultyWire> wire;
};

TEST_F(EventJourney, TheDaysFirstSignInOpensTheWindowAndALaterOneDoesNot) {
  ASSERT_TRUE(openedAtSignIn);
  UIPopupEvent::Instance()->Close();
  Launch();
  SignIn();
  EXPECT_FALSE(OpenWindow());
  NextDay();
  EXPECT_TRUE(openedAtSignIn);
}

TEST_F(EventWireJourney, AttendanceDaysAreClaimedInTurnAndTheStreakBarGrowsUntilADayIsMissed) {
  ASSERT_FALSE(TabIds().empty());
  EXPECT_EQ(TabIds().front(), EventData::EVT_ATTENDANCE);
  EXPECT_TRUE(!FindVisible("uiEventAttendance").empty());
  EXPECT_EQ(BadgeOf(EventData::EVT_ATTENDANCE), "1");
  EXPECT_TRUE(FindVisible("sprContinuousAttendance").empty()) << "a first day has no streak";
  ClaimDay();
  EXPECT_EQ(Attendance()->recieveIndex, 1);
  EXPECT_EQ(BadgeOf(EventData::EVT_ATTENDANCE), "");

  // Two more days without a claim: two days wait, and only the first of them can be claimed.
  NextDay();
  NextDay();
  EXPECT_EQ(BadgeOf(EventData::EVT_ATTENDANCE), "2");
  EXPECT_EQ(DayStates(), (std::vector<std::string>{"received", "claim", "", "", "", "", ""}));
  EXPECT_EQ(FindVisible("sprContinuousAttendance").at(0)->GetComponent<Image>()->Width(), 410);
  kEventShots.Take(*driver, "journey_attendance");
  ClaimDay();
  EXPECT_EQ(Attendance()->recieveIndex, 2);
  ASSERT_EQ(wire->Bodies("ToS_EVENT").size(), 2u);
  EXPECT_THAT(wire->Bodies("ToS_EVENT").back(), testing::HasSubstr(R"("2")"));
  EXPECT_EQ(DayStates(), (std::vector<std::string>{"received", "received", "claim", "", "", "", ""}));
  ClaimDay();
  EXPECT_EQ(DayStates(), (std::vector<std::string>{"received", "received", "received", "", "", "", ""}));
  NextDay();
  EXPECT_EQ(DayStates()[3], "claim");
  EXPECT_EQ(FindVisible("sprContinuousAttendance").at(0)->GetComponent<Image>()->Width(), 530);

  // A day away breaks the run of days: the strip starts again empty, and the calendar goes on.
  Play("later 2d\n tap UISystemPopup/btnOK\n signin");
  OpenWindow();
  EXPECT_EQ(GameData::Get().continuousAttendance, 1);
  EXPECT_TRUE(FindVisible("sprContinuousAttendance").empty());
  EXPECT_EQ(DayStates()[3], "claim");
}

TEST_F(EventWireJourney, TheBoughtBoxSellsForRubiesOnceItsStageOpensUntilSoldOutAndNotForTooFewCoins) {
  TapTab(kBought);
  EXPECT_FALSE(FindVisible("uiEventMission/objEventClose").empty()) << "the box is not for sale on the first day";
  Play("account ruby=10");
  NextDay();
  TapTab(kBought);
  const auto event = GameData::Get().GetEventData<MissionEventData>(kBought);
  ASSERT_TRUE(event && event->isOpen);
  ASSERT_LT(event->eventCoinCount, event->eventPrice) << "no run has brought coins yet";
  Play("tap btnPurchase2\n until UISystemPopup");
  EXPECT_EQ(TextOf("UISystemPopup/lblText"),
            TextDataManager::GetText("POPUP_EVENT_MISSION_NOT_ENOUGH_EVENT_COIN",
                                     TextDataManager::GetText("POPUP_EVENT_MISSION_EVENT_COIN_NAME_EVTCOIN_1")));
  kEventShots.Take(*driver, "journey_too_few_coins");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_EQ(GameData::Get().GetEventData<MissionEventData>(kBought)->purchaseCount, event->purchaseCount);

  // Too few rubies: the question leads to the shop's rubies.
  ASSERT_LT(GameData::Get().ruby, event->rubyPrice);
  Play("tap btnPurchase3\n until UISystemPopup");
  EXPECT_EQ(TextOf("UISystemPopup/lblText"),
            TextDataManager::GetText("TEXT_NOT_ENOUGH_CURRENCY_RUBY", event->rubyPrice - GameData::Get().ruby));
  Play("tap UISystemPopup/btnOK\n gone UIPopupEvent\n until UIShopRuby");
  EXPECT_EQ(wire->Served("ToS_EVENT"), 0);

  Play("account ruby=500");
  NextDay();
  TapTab(kBought);
  const int rubyBefore = GameData::Get().ruby;
  ASSERT_GE(rubyBefore, event->rubyPrice);
  // Rubies are asked about first.
  Play("tap btnPurchase3\n until UISystemPopup");
  EXPECT_EQ(TextOf("UISystemPopup/lblText"),
            TextDataManager::GetText("UI_SHOP_CARD_PURCHASE_CONFIRM", event->rubyPrice, UIUtil::GetCurrencyText("RUBY"),
                                     TextDataManager::GetText("POPUP_EVENT_MISSION_REWARD_BOX_NAME_EVENTBOX2")));
  EXPECT_EQ(wire->Served("ToS_EVENT"), 0);
  kEventShots.Take(*driver, "journey_ruby_question");
  Play("tap UISystemPopup/btnOK\n until UIPopupOpenBox");
  EXPECT_THAT(wire->FirstBody("ToS_EVENT").value_or(""),
              testing::HasSubstr(Format("{0};RUBY:{1}", kBought, event->rubyPrice)));
  // The box may hold rubies of its own.
  EXPECT_LT(GameData::Get().ruby, rubyBefore);
  EXPECT_EQ(GameData::Get().GetEventData<MissionEventData>(kBought)->purchaseCount, event->purchaseCount - 1);

  // The rest of the purchases, and then the box is sold out.
  for (int left = event->purchaseCount - 1; left > 0; --left) {
    UIPopupOpenBox::Instance()->Close();
    if (const auto cards = InstanceSlot<UIGlobalOpenCard>()) cards->Close();
    Play("wait 0.5\n tap btnPurchase3\n until UISystemPopup\n tap UISystemPopup/btnOK\n until UIPopupOpenBox");
  }
  UIPopupOpenBox::Instance()->Close();
  if (const auto cards = InstanceSlot<UIGlobalOpenCard>()) cards->Close();
  Play("wait 0.5\n until uiEventMission/objSoldOut");
  EXPECT_EQ(GameData::Get().GetEventData<MissionEventData>(kBought)->purchaseCount, 0);
}

TEST_F(EventJourney, TheEarnedBoxOpensADayInAndIsReceivedOnceEveryMissionIsClaimed) {
  const auto progress = [](int done) { return TextDataManager::GetText("POPUP_EVENT_MISSION_MISSION_DESC", done, 5); };
  TapTab(kEarned);
  // The event's story stands in front of the page the first time.
  if (Shows("uiEventCurtain/btnPlay")) {
    Play("tap uiEventCurtain/btnPlay\n wait 1.5");
    DialogueManager::Instance()->EndDialogue();
    Play("gone uiEventCurtain 3");
  }
  EXPECT_EQ(BoxState(), "objEventClose") << "the box may not be taken on the event's first day";
  EXPECT_EQ(TextOf("uiEventMission/lblEventMissionDesc"), progress(0));

  // One run reaches four of the five missions; three of them are claimed from the page.
  ReportRun({{"STAR", 500}, {"COIN", 1000}, {"MONSTER", 100}});
  TapTab(kEarned);
  EXPECT_EQ(Event(kEarned)->GetReceptibleMissionCount(), 4);
  for (int claim = 0; claim < 3; ++claim) ClaimMission();
  EXPECT_EQ(Event(kEarned)->GetCompletedMissionCount(), 3);

  NextDay();
  TapTab(kEarned);
  EXPECT_EQ(BoxState(), "objEventOpen");
  EXPECT_EQ(TextOf("uiEventMission/lblEventMissionDesc"), progress(3));
  kEventShots.Take(*driver, "journey_earned_open");

  // The last mission wants ten runs.
  for (int run = 0; run < 9; ++run) ReportRun({{"MONSTER", 100}});
  TapTab(kEarned);
  EXPECT_EQ(Event(kEarned)->GetReceptibleMissionCount(), 2);
  ClaimMission();
  ClaimMission();
  EXPECT_EQ(BoxState(), "objEventClear");
  EXPECT_EQ(TextOf("uiEventMission/lblEventMissionDesc"), progress(5));
  EXPECT_TRUE(FindVisible("uiRecycleScroll/btnReceive").empty());
  kEventShots.Take(*driver, "journey_earned_cleared");

  Play("tap objEventClear/btnReceive");
  CloseBox();
  EXPECT_TRUE(Event(kEarned)->isReceived);
  EXPECT_EQ(BoxState(), "objEventReceived");
  kEventShots.Take(*driver, "journey_earned_received");
}

TEST_F(EventWireJourney, TheBoughtBoxSellsForARunsCoinsAtOnceUntilSoldOut) {
  NextDay();
  // A run that collected enough coins for every purchase.
  const int price = Event(kBought)->eventPrice;
  const int purchases = Event(kBought)->purchaseCount;
  ASSERT_GT(purchases, 0);
  ReportRun({{"EVTCOIN_1", int64_t{price} * purchases}});
  TapTab(kBought);
  ASSERT_TRUE(Event(kBought)->isOpen);
  EXPECT_EQ(TextOf("lblEventCurrencyDesc"),
            TextDataManager::GetText("POPUP_EVENT_MISSION_EVENT_COIN_DESC",
                                     TextDataManager::GetText("POPUP_EVENT_MISSION_EVENT_COIN_NAME_EVTCOIN_1"),
                                     Util::GetCommaString(price * purchases)));
  ASSERT_EQ(wire->Served("ToS_EVENT"), 0);
  const int ruby = GameData::Get().ruby;

  for (int bought = 1; bought <= purchases; ++bought) {
    // No question first: the request goes as the button is let go.
    Play("tap btnPurchase2\n wait 0.1");
    EXPECT_FALSE(Shows("UISystemPopup")) << bought;
    EXPECT_EQ(wire->Served("ToS_EVENT"), bought);
    CloseBox();
    EXPECT_EQ(Event(kBought)->eventCoinCount, price * (purchases - bought));
    EXPECT_EQ(Event(kBought)->purchaseCount, purchases - bought);
  }
  EXPECT_THAT(wire->FirstBody("ToS_EVENT").value_or(""),
              testing::HasSubstr(Format("{0};EVTCOIN_1:{1}", kBought, price)));
  EXPECT_EQ(BoxState(), "objSoldOut");
  EXPECT_GE(GameData::Get().ruby, ruby) << "no ruby was spent";
  kEventShots.Take(*driver, "journey_bought_sold_out");
}

TEST_F(EventJourney, AChampionshipRunsEventCoinsAreToastedOnItsResult) {
  // Coins from earlier runs, so that the total needs a separator.
  ReportRun({{"EVTCOIN_1", 1200}});
  UIPopupEvent::Instance()->Close();
  // The run's daily missions are toasted first.
  Play("wait 1\n gone UIGlobalMissionReceptible 10\n tap uiChampionshipButton/btnBase\n until UIChampPanel 10");
  Play("gone UIPopupLeagueLoading 10\n wait 0.5\n tap btnSinglePlay");
  driver->Until(
      [] {
        const Ref<GamePlay> run = GamePlay::Instance();
        return run && run->isGameStarted && !run->LocalRunner().IsOpeningStatus();
      },
      "the run to start", 30);
  // Two coins of twenty, as the runner picks them up.
  GamePlay::Instance()->counters.eventCoinCount += 40;
  GamePlay::Instance()->StartGameEnd(false, 0.1f);
  const Ref<UIGlobalNoticeEvent> toast = UIGlobalNoticeEvent::Instance();
  driver->Until([&] { return toast->IsActivated(); }, "the coin toast", 20);
  const auto height = [] { return FindVisible("UIGlobalNoticeEvent/objNotice").at(0)->LocalPosition().y; };
  EXPECT_TRUE(Shows("UIResultChampionship"));
  EXPECT_EQ(TextOf("UIGlobalNoticeEvent/lblTotal"), "1,240");
  EXPECT_EQ(TextOf("UIGlobalNoticeEvent/lblText"),
            TextDataManager::GetText("UI_GLOBAL_NOTICE_EVENT_TEXT",
                                     TextDataManager::GetText("POPUP_EVENT_MISSION_EVENT_COIN_NAME_EVTCOIN_1"), "40"));
  // In over half a second, in place for a second and a half, out over half a second.
  Play("wait 0.2");
  EXPECT_LT(height(), -5);
  EXPECT_GT(height(), -100);
  Play("wait 0.5");
  EXPECT_EQ(height(), 0);
  kEventShots.Take(*driver, "journey_coin_toast");
  Play("wait 1.1");
  EXPECT_EQ(height(), 0);
  Play("wait 0.45");
  EXPECT_LT(height(), -5);
  Play("wait 0.4");
  EXPECT_FALSE(toast->IsActivated());
}

TEST_F(EventJourney, TheCurtainPlaysItsEventsStoryOnce) {
  TapTab(kEarned);
  ASSERT_FALSE(FindVisible("uiEventCurtain/btnPlay").empty());
  Play("tap uiEventCurtain/btnPlay\n wait 1.5");
  EXPECT_TRUE(DialogueManager::Instance()->IsDialoguing());
  EXPECT_EQ(DialogueManager::Instance()->GetDialogueId(),
            GameData::Get().GetEventData<MissionEventData>(kEarned)->dialogue);
  DialogueManager::Instance()->EndDialogue();
  Play("gone uiEventCurtain 3");
  NextDay();
  TapTab(kEarned);
  EXPECT_TRUE(FindVisible("uiEventCurtain").empty());
}

TEST_F(EventJourney, AnEndedEventsTabGivesWayToItsSuccessor) {
  EXPECT_THAT(TabIds(), testing::Contains(kEarned));
  Play("later 7d\n tap UISystemPopup/btnOK\n signin");
  OpenWindow();
  EXPECT_THAT(TabIds(), testing::Not(testing::Contains(kEarned)));
  EXPECT_THAT(TabIds(), testing::Contains("EVT_MISSIONREWARD_3"));
  TapTab("EVT_MISSIONREWARD_3");
  EXPECT_FALSE(FindVisible("uiEventMission/uiTimer").empty());
}

TEST_F(EventJourney, ANoticeIsMarkedNewUntilItsTabIsTapped) {
  const auto& notices = GameData::Get().eventNotices;
  ASSERT_FALSE(notices.empty());
  const std::string id = notices.front().id;
  EXPECT_EQ(BadgeOf(id), "N");
  TapTab(id);
  EXPECT_FALSE(FindVisible("uiEventImage").empty());
  EXPECT_EQ(BadgeOf(id), "");
  NextDay();
  EXPECT_EQ(BadgeOf(id), "");

  // From the side menu, a notice's button takes the player where it says, and both windows make way.
  UIPopupEvent::Instance()->Close();
  Play("wait 0.5\n tap btnMenu\n tap UIPopupMenu/btnEvent\n until UIPopupEvent\n wait 0.5");
  const auto shop = std::ranges::find(notices, std::string("SHOP:CARD"), &P_NoticeData::button);
  ASSERT_NE(shop, notices.end());
  TapTab(shop->id);
  kEventShots.Take(*driver, "journey_notice");
  Play("tap uiEventImage/btnEvent\n until UIShopCard\n gone UIPopupEvent\n gone UIPopupMenu");
}

}  // namespace
}  // namespace tambrel
