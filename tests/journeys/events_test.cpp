// The event window against the local server: the day's first sign-in opens it, attendance days are claimed over
// several days with their streak, the bought box is paid for in coins or rubies, the curtain and the notices' marks
// show once.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "resources/text_data_manager.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/meta/ui_content_event.h"
#include "screens/meta/ui_popup_event.h"
#include "screens/shop/ui_global_open_card.h"
#include "screens/shop/ui_popup_open_box.h"
#include "support/journey.h"
#include "web/state/daily_reward_events.h"
#include "web/state/game_data.h"
#include "web/state/mission_event_data.h"

namespace tambrel {
namespace {

constexpr char kEarned[] = "EVT_MISSIONREWARD_1";
constexpr char kBought[] = "EVT_MISSIONREWARD_2";

class EventJourney : public Journey {
 protected:
  bool openedAtSignIn = false;

  void SetUp() override {
    SignIn();
    openedAtSignIn = OpenWindow();
  }

  // Another day: the game was put away, and the player signs in again.
  void NextDay() {
    Play("later 1d\n tap UISystemPopup/btnOK\n signin");
    openedAtSignIn = OpenWindow();
  }

  // The day's first sign-in opens the window by itself; otherwise the side menu does. True for the first.
  bool OpenWindow() {
    Play("until UILobby");
    for (int wait = 0; wait < 16; ++wait) {
      if (const auto popup = InstanceSlot<UIPopupEvent>(); popup && popup->IsActivated()) {
        Play("wait 0.5");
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

TEST_F(EventJourney, AttendanceDaysAreClaimedInTurnAndTheStreakBarGrows) {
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
  ClaimDay();
  EXPECT_EQ(Attendance()->recieveIndex, 2);
  EXPECT_EQ(DayStates(), (std::vector<std::string>{"received", "received", "claim", "", "", "", ""}));
  ClaimDay();
  EXPECT_EQ(DayStates(), (std::vector<std::string>{"received", "received", "received", "", "", "", ""}));
  NextDay();
  EXPECT_EQ(DayStates()[3], "claim");
  EXPECT_EQ(FindVisible("sprContinuousAttendance").at(0)->GetComponent<Image>()->Width(), 530);
}

TEST_F(EventJourney, TheBoughtBoxSellsForRubiesOnceItsStageOpensUntilSoldOutAndNotForTooFewCoins) {
  TapTab(kBought);
  EXPECT_FALSE(FindVisible("uiEventMission/objEventClose").empty()) << "the box is not for sale on the first day";
  Play("account ruby=500");
  NextDay();
  TapTab(kBought);
  const auto event = GameData::Get().GetEventData<MissionEventData>(kBought);
  ASSERT_TRUE(event && event->isOpen);
  ASSERT_LT(event->eventCoinCount, event->eventPrice) << "no run has brought coins yet";
  Play("tap btnPurchase2\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_EQ(GameData::Get().GetEventData<MissionEventData>(kBought)->purchaseCount, event->purchaseCount);

  const int rubyBefore = GameData::Get().ruby;
  ASSERT_GE(rubyBefore, event->rubyPrice);
  Play("tap btnPurchase3\n until UISystemPopup\n tap UISystemPopup/btnOK\n until UIPopupOpenBox");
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
}

}  // namespace
}  // namespace tambrel
