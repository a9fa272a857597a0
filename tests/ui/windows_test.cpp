/*
 * Opens the game's popups, toasts, tooltip, sliding panel and web view and checks their stacking,
 * timing, closing and callbacks. All tests stand on the bare lobby of WindowTest, under a
 * different name for each group. Windows are shared instances that a test opens, then works
 * through the driver by taps, the back key or Play's small scripts. Callbacks add to a counter or
 * a list, which shows both that they came and in which order. Addresses handed to the device are
 * recorded, so the tests can tell whether anything was opened outside the game.
 */
#include <gmock/gmock.h>

#include "core/app/system_popup_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/assets/assets.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/popup_payload.h"
#include "shell/title/popups/ui_global_third_party_load.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/overlays/ui_global_review.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/window_fixture.h"
#include "ui/windows/global_ui_manager.h"
#include "ui/windows/ui_panel_base.h"
#include "ui/windows/ui_popup_tooltip.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPage[] = "https://example.com/page";

using SystemPopup = WindowTest;

TEST_F(SystemPopup, QueuedMessagesShowInTurnAndBlockWhatIsBelow) {
  UIGlobalReview::Instance()->Open(kPage);
  // The place is taken now, while the button can still be reached; once the popup covers it, the
  // test can only tap by position.
  const Vec2 review = driver->Aim("btnReview");
  int finished = 0;
  // Known keys are replaced by their texts and other words stay as they are. The second button has
  // nothing before its comma and falls back to OK.
  SystemPopupManager::Instance()->ParsePopupData({{.text = "Hello", .button = "Sure", .close = "TEXT_COMMON_CANCEL"},
                                                  {.text = "TEXT_SERVER_SIGNED_OUT", .button = ",RESTART"}});
  SystemPopupManager::Instance()->OpenSystemPopups([&] { ++finished; });
  driver->Wait(0.5f);
  EXPECT_EQ(TextOf("UISystemPopup"), "Hello|Cancel|Sure");
  EXPECT_FALSE(driver->CanTap("btnReview"));
  // This tap has to end at the popup: the first message must still be there to cancel, and no
  // address may have been opened by the end.
  driver->Tap(review + Vec2(110, 0));

  driver->Tap("UISystemPopup/btnCancel");
  driver->Wait(0.5f);
  EXPECT_EQ(TextOf("UISystemPopup"), "Your account has signed in somewhere else.\nThe game will restart.|OK");
  // A message with one button has it in the middle, at x 0.
  EXPECT_EQ(FindVisible("btnOK").at(0)->LocalPosition(), Vec3(0, -111, 0));
  // Answering the first message is not the end of the queue. The callback comes once, after the
  // last one.
  EXPECT_EQ(finished, 0);

  driver->Tap("btnOK");
  driver->UntilGone("UISystemPopup");
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(driver->CanTap("btnReview"));
  EXPECT_THAT(driver->GetDevice().openedAddresses, IsEmpty());
}

TEST_F(SystemPopup, BackCancelsAQuestionAndAcceptsAMessageThatItsCallbackOpened) {
  std::vector<std::string> heard;
  // The text is copied into the returned function, which is called after note has ended; the list
  // is shared by reference and must outlive the popup.
  const auto note = [&](std::string what) { return [&heard, what] { heard.push_back(what); }; };
  UISystemPopup::Instance()->Open(
      "Really?",
      [&] {
        heard.push_back("cancel");
        // The same popup is opened again from within its own cancel callback, so the closing under
        // way must not take the new message with it.
        UISystemPopup::Instance()->Open("Very well.", note("seen"));
      },
      note("ok"));
  // The first press answers the question with cancel. The second meets a message that has only an
  // OK, and counts as accepting it.
  Play("key escape\n expect lblText Very well.\n key escape\n gone UISystemPopup");
  EXPECT_THAT(heard, ElementsAre("cancel", "seen"));
}

TEST_F(SystemPopup, ServerTextsAreFilledFromKeysAndOnlyWebLinksAreKept) {
  // The part after the comma fills the gap in the first text, and is itself looked up first, so it
  // reads OK and not its key.
  EXPECT_EQ(UISystemPopup::ParseServerTxtData("POPUP_NICKNAME_CONFIRM,TEXT_COMMON_OK"), "Run as [CE3A5C]OK[-]?");
  EXPECT_EQ(UISystemPopupData(P_Popup{.link = kPage}).link, kPage);
  EXPECT_EQ(UISystemPopupData(P_Popup{.link = "file:///etc/passwd"}).link, "");
}

using Stack = WindowTest;

TEST_F(Stack, WindowsKeepTheirLevelsAndTheBackKeyClosesTheTopOne) {
  const auto first = UIGlobalReview::Instance();
  const auto second = UIGlobalNotice::Instance();
  const auto third = UIGlobalThirdPartyLoad::Instance();
  first->Open(kPage);
  second->Open("Saved");
  third->Open();
  // Opening a window that is already open leaves it at its level. Only closing and opening again,
  // as with the second one below, brings a window to the top.
  first->Open(kPage);
  second->Close();
  second->Open("Saved again");
  EXPECT_EQ(first->GetCameraDepth(), 70);
  EXPECT_EQ(third->GetCameraDepth(), 72);
  // The second window gave up 71 when it closed and now goes above the third, which is at 72. The
  // gap at 71 is not filled.
  EXPECT_EQ(second->GetCamera()->GetNode().Name(), "73_GlobalPopupCamera");
  EXPECT_EQ(second->GetCamera()->GetNode().LocalPosition().x, 6000);

  Play("key escape");
  EXPECT_TRUE(!second->IsActivated() && third->IsActivated());
  Play("tap UIGlobalThirdPartyLoad/btnClose\n gone UIGlobalThirdPartyLoad");

  // The camera is held here so that it can be compared after its window has gone.
  const Ref<Camera> lowestCamera = first->GetCamera();
  GlobalUIManager::Instance()->CleanUpPopups();
  // A reference to a destroyed window turns false, so this covers all three windows and the
  // manager's own list.
  EXPECT_FALSE(first || second || third || GlobalUIManager::Instance()->IsExistOpenedPopup());
  UIGlobalNotice::Instance()->Open("New");
  // Cameras outlive the clean-up and are handed out again from the lowest.
  EXPECT_EQ(UIGlobalNotice::Instance()->GetCamera(), lowestCamera);
}

TEST_F(Stack, TheTooltipFitsItsTextAndClosesAfterItsLatestOpeningOrATap) {
  const auto tooltip = UIPopupTooltip::Instance();
  tooltip->Open("First", UIPopupTooltip::ArrowType::BottomLeft, {}, 3);
  driver->Wait(1);
  // This opening comes one second into the first one's three. If the first timer still counted,
  // the tooltip would close two seconds from now, well before the check at 2.9.
  tooltip->Open("A longer one", UIPopupTooltip::ArrowType::TopRight, {100, 50, 0}, 3);
  EXPECT_EQ(tooltip->GetCamera()->GetNode().Name(), "10_PopupCamera");
  const auto label = Find<Label>("lblTooltip");
  const Vec2 bubble = Find<Image>("sprBackground")->Size();
  // The bubble leaves 16 on every side of the text, so it is 32 larger both ways.
  EXPECT_EQ(bubble, label->Size() + 32.0f);
  // With its arrow at the top right, the bubble hangs to the left and below. For a text of 200 by
  // 40 the bubble is 232 by 72, and the label stands at (16 - 232, -12 - 36) = (-216, -48).
  EXPECT_EQ(label->GetNode().LocalPosition(), Vec3(16 - bubble.x, -12 - bubble.y / 2, 0));
  driver->Wait(2.9f);
  EXPECT_TRUE(tooltip->IsActivated());
  driver->Wait(0.2f);
  EXPECT_FALSE(lobby->IsExistOpenedPopup());

  // A time of 0 means no timer: the tooltip stays until a tap or until the stack closes it.
  tooltip->Open("Stays", UIPopupTooltip::ArrowType::TopLeft, {}, 0);
  driver->Wait(5);
  EXPECT_TRUE(tooltip->IsActivated());
  driver->Tap(Vec2(20, 20));
  driver->UntilGone("UIPopupTooltip", 0.1f);

  tooltip->Open("Once more", UIPopupTooltip::ArrowType::TopLeft, {}, 0);
  lobby->popupStack->CloseAllPopup();
  EXPECT_FALSE(tooltip->IsActivated());
}

using LobbyPanel = WindowTest;

TEST_F(LobbyPanel, SlidesInPastItsPlaceAndThenFliesItsPartsIn) {
  // Both the panel and its tween start switched off, so whatever moves later was set going by the
  // calls below.
  Assets::Current().MountFiles({{"Sliding.prefab", R"(<UIPanelBase active="false">
      <tweenPosition name="twList" from="0 300" to="0 0" enabled="false"/></UIPanelBase>)"}});
  const auto panel = Templates::Instantiate<UIPanelBase>("Sliding");
  std::vector<std::string> heard;
  panel->Init();
  panel->StartScrollPanel(
      true, ScrollDirection::Left, [&] { heard.push_back("arrived"); }, 0.8f,
      [&] {
        heard.push_back("nearly");
        panel->UIAnimationStart(0.1f, 0.2f, [&] { heard.push_back("flown"); });
      });
  // Touches are locked from the moment the slide starts.
  EXPECT_FALSE(lobby->isTouchable);
  EXPECT_NEAR(panel->GetNode().LocalPosition().x, 2000, 0.01f);
  driver->Wait(0.3f);
  // The panel is already left of its place after 0.3 of 0.8 seconds: it overshoots and comes back.
  // The call for the parts has still not come.
  EXPECT_LT(panel->GetNode().LocalPosition().x, 0);
  EXPECT_THAT(heard, IsEmpty());
  driver->Wait(1);
  // The parts start before the panel has arrived and finish after it.
  EXPECT_THAT(heard, ElementsAre("nearly", "arrived", "flown"));
  EXPECT_EQ(panel->GetNode().LocalPosition(), Vec3(0));

  panel->StartScrollPanel(false, ScrollDirection::Up, {}, 0.8f, [] { ADD_FAILURE() << "only sideways slides call"; });
  driver->Wait(1);
  EXPECT_NEAR(panel->GetNode().LocalPosition().y, 1000, 5);

  // A frame long enough to step from before the moment of the parts to past the end still brings them.
  heard.clear();
  panel->StartScrollPanel(true, ScrollDirection::Right, {}, 0.8f, [&] { heard.push_back("parts"); });
  driver->Wait(0.3f);
  EXPECT_THAT(heard, IsEmpty());
  driver->FastForward(0.3f);
  EXPECT_THAT(heard, ElementsAre("parts"));
}

using Overlay = WindowTest;

TEST_F(Overlay, AToastThatIsReplacedShowsForAFullTurnAndLetsTapsThrough) {
  Show("Samples/Widgets");
  int gone = 0;
  // A toast that is replaced never calls back; only the one that runs its full time does.
  UIGlobalNotice::Instance()->Open("First", [] { ADD_FAILURE() << "it was replaced"; });
  driver->Wait(2);
  // The values after the key fill its gaps in order. TEXT_X is no known key, so it goes in as
  // written.
  UIGlobalNotice::Instance()->Open("TEXT_TIMER_AGO_DAY,3,TEXT_X", [&] { ++gone; });
  // The first toast's time would have run out during this wait, so the second must have a timer of
  // its own.
  driver->Wait(2.9f);
  EXPECT_EQ(TextOf("UIGlobalNotice"), "3d TEXT_Xh ago");
  EXPECT_TRUE(driver->CanTap("button"));
  driver->Wait(0.3f);
  EXPECT_FALSE(Shows("UIGlobalNotice"));
  EXPECT_EQ(gone, 1);
}

// It comes down from 100 above its place, easing out over half a second, stays two seconds and goes back up the same
// way; with two lines it is still out of sight up there.
TEST_F(Overlay, AToastComesDownFromOutOfSightAboveTheTopEdgeAndGoesBackUp) {
  const Ref<UIGlobalNotice> toast = UIGlobalNotice::Instance();
  int gone = 0;
  toast->Open(
      "A notice long enough to wrap onto a second line, as the longest of them do in one language or another, and "
      "then a little more",
      [&] { ++gone; });
  const auto height = [&] { return toast->GetNode().LocalPosition().y; };
  const float opened = Time::Now();
  // Time is measured from the opening each time. A row of plain waits would add up their small
  // overshoots and miss the moment looked for.
  const auto until = [&](float seconds) {
    driver->Until([&] { return Time::Now() - opened >= seconds; }, "the toast's time");
  };
  EXPECT_EQ(height(), 100);
  EXPECT_EQ(Find<Label>("UIGlobalNotice/lblText")->Layout().LineCount(), 2);
  // A frame moves it by about three at half time.
  until(0.25f);
  // The toast slows down as it arrives, so at half time 25 of the 100 are left rather than 50.
  EXPECT_NEAR(height(), 25, 4) << "three quarters of the way down at half time";
  until(0.55f);
  EXPECT_EQ(height(), 0);
  ExpectTheToastAtRestUnderTheTopEdge();
  until(2.75f);
  // The way back starts at 2.5 seconds, after half a second of coming and two of staying, so 2.75
  // is its middle.
  EXPECT_NEAR(height(), 75, 4) << "three quarters of the way up at half time";
  EXPECT_EQ(gone, 0);
  driver->Wait(0.3f);
  EXPECT_FALSE(toast->IsActivated());
  // Once closed, the toast is back at its resting height and not left up above the edge.
  EXPECT_EQ(height(), 0);
  EXPECT_EQ(gone, 1);
}

TEST_F(Overlay, OnlyTheReviewButtonOpensTheStore) {
  UIGlobalReview::Instance()->Open(kPage);
  Play("tap btnCancel\n gone UIGlobalReview");
  EXPECT_THAT(driver->GetDevice().openedAddresses, IsEmpty());
  UIGlobalReview::Instance()->Open(kPage);
  Play("tap btnReview\n gone UIGlobalReview");
  // The window was opened twice with the same address, but only the second visit, ended by the
  // review button, is recorded.
  EXPECT_THAT(driver->GetDevice().openedAddresses, ElementsAre(kPage));
}

TEST_F(Overlay, LoadingOverAnAccountAsksFirst) {
  // A signed-in user gives the load something to replace, which is why the question comes up.
  WebServer::Instance()->SetUserID("1001", "secret");
  UIGlobalThirdPartyLoad::Instance()->Open();
  Play("tap btnTwitter\n tap UISystemPopup/btnCancel\n gone UISystemPopup");
  // Cancelling the question closes only the question.
  EXPECT_TRUE(Shows("UIGlobalThirdPartyLoad"));
}

TEST_F(Overlay, TheWebViewReportsOnceHoweverItCloses) {
  struct Case {
    const char* url;
    bool online;
    const char* steps;
  };
  // An empty or non-web address closes without a step, being offline brings a message to confirm,
  // and the last two show the page and are closed by button and by back key.
  for (const Case& c : {Case{"", true, ""}, Case{"file:///etc/passwd", true, ""}, Case{kPage, false, "tap btnOK"},
                        Case{kPage, true, "tap btnClose"}, Case{kPage, true, "key escape"}}) {
    SCOPED_TRACE(std::string(c.url) + " " + c.steps);
    driver->GetDevice().online = c.online;
    int closed = 0;
    UIGlobalWebView::Instance()->Open(c.url, [&] { ++closed; });
    Play(c.steps);
    driver->UntilGone("UIGlobalWebView", 0.1f);
    // Closing once more must not bring a second call.
    UIGlobalWebView::Instance()->Close();
    EXPECT_EQ(closed, 1);
  }
  // Only the two cases that had both a web address and a connection reached the device.
  EXPECT_THAT(driver->GetDevice().openedAddresses, ElementsAre(kPage, kPage));
}

}  // namespace
}  // namespace tambrel
