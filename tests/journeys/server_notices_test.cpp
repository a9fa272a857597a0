/*
 * Plays the title screen against a scripted server whose sign-in answer carries a notice, and
 * checks which popup appears and which addresses the device was asked to open. A test scripts the
 * answer before it launches the title, then taps on until the notice shows. Most answers are a
 * bare refusal with one popup in it; the optional update instead passes the sign-in through to the
 * local server and adds popups to its real answer.
 */
#include <gmock/gmock.h>

#include "engine/base/json_record.h"
#include "records/sign_in_records.h"
#include "shell/title/title.h"
#include "support/scripted_web_server.h"
#include "support/title_journey.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

// The local server is never closed, out of date or cross, so these sign in at a scripted one.
class NoticeJourney : public TitleJourney {
 protected:
  NoticeJourney() { options.launch.serverAddress = gate.Address(); }

  // The answer is set before Launch, so the title's first request already meets it. It is captured
  // by copy because the handler runs after this call has returned.
  void AnswerSignIn(const std::string& answer) {
    gate.AnswerWith([answer](const WebPost&) { return WebReply{200, answer}; });
    Launch();
  }
  // An answer is the record's name, a bar and the record as JSON.
  void RefuseSignIn(const P_Popup& popup) { AnswerSignIn("ToC_ERROR|" + ToJson(ToC_ERROR{popup})); }

  // Holds on to the present title and waits for that one to go. Asking Instance() anew in the loop
  // could find the restarted title and miss the change.
  void ExpectRestart(float seconds) {
    const Ref<Title> title = Title::Instance();
    driver->Until([&] { return !title; }, "the title to restart", seconds);
    Play("until btnNew");
  }

  const std::vector<std::string>& Opened() { return driver->GetDevice().openedAddresses; }

  ScriptedWebServer gate;
};

TEST_F(NoticeJourney, MaintenanceCountsDownAndReloadsTheTitle) {
  RefuseSignIn({.type = "SPC#MAINTENANCE",
                .title = "Back soon",
                .text = "We are tuning the drums.",
                .link = "https://news.invalid/",
                .options = TextMap<std::string>{{"LEFTSEC", "90"}, {"MARKET", "file:///etc/passwd"}}});
  PressOnUntil("UIPopupMaintenance");
  // LEFTSEC of 90 seconds must read as one minute and thirty, less whatever passed before the
  // look.
  EXPECT_THAT(TextOf("lblTime"), testing::ContainsRegex("^1.*30"));
  EXPECT_FALSE(Shows("btnMaintenance3"));
  // Both buttons are tapped, yet the link is the one address opened: the file address under MARKET
  // must not reach the device. The 88 seconds end just short of the 90, so the popup must still
  // stand.
  Play("tap btnMaintenance1\n tap btnMaintenance2\n wait 88");
  EXPECT_THAT(Opened(), ElementsAre("https://news.invalid/"));
  EXPECT_TRUE(Shows("UIPopupMaintenance"));
  ExpectRestart(4);
}

TEST_F(NoticeJourney, ForcedUpdateLeadsOnlyToTheStore) {
  RefuseSignIn({.type = "SPC#LOWVERSION", .title = "Please update", .link = "https://store.invalid/"});
  PressOnUntil("UIPopupUpdate");
  Play("expect lblUpdateTitle Please update\n tap btnUpdate");
  EXPECT_THAT(Opened(), ElementsAre("https://store.invalid/"));
  EXPECT_TRUE(Shows("UIPopupUpdate"));
  EXPECT_FALSE(Shows("UIPopupUpdate/btnClose"));
}

TEST_F(NoticeJourney, OptionalUpdateGivesWayToTheNextPopupAndTheSignIn) {
  gate.AnswerWith([address = server->Address()](const WebPost& post) {
    const std::string body = PostAndWait(address, post).body;
    // Cuts the record's name off at the bar and parses the rest. Without a bar, find gives npos,
    // npos + 1 wraps to 0 and the whole body is parsed.
    ToC_AUTH answer = FromJson<ToC_AUTH>(body.substr(body.find('|') + 1)).value();
    answer.popups = std::vector<P_Popup>{{.type = "SPC#LOWVERSION", .title = "Something new"},
                                         {.text = "News", .button = "Read,LINK", .link = "https://news.invalid/"}};
    return WebReply{200, "ToC_AUTH|" + ToJson(answer)};
  });
  Launch();
  PressOnUntil("UIPopupUpdate");
  // Both buttons sit on the panel, clear of each other and of the title's own labels below it.
  const Rect panel = AreaOf("UIPopupUpdate/frame");
  const Rect later = AreaOf("UIPopupUpdate/btnClose");
  EXPECT_TRUE(panel.Contains(later.min) && panel.Contains(later.max));
  EXPECT_FALSE(later.Overlaps(AreaOf("btnUpdate")));
  Play("tap UIPopupUpdate/btnClose\n expect UISystemPopup News\n tap UISystemPopup/btnOK");
  EXPECT_THAT(Opened(), ElementsAre("https://news.invalid/"));
  SignIn();
}

TEST_F(NoticeJourney, BlockedPlayerIsOfferedSupport) {
  RefuseSignIn({.type = "SPC#BLOCKED", .text = "Blocked.", .link = "https://support.invalid/"});
  PressOnUntilMessage("Blocked.");
  // Declining starts the loading again, and the gate still gives the same refusal, so the message
  // must come back.
  Play("tap UISystemPopup/btnCancel\n until LoadingImg");
  PressOnUntilMessage("Blocked.");
  Play("expect UISystemPopup/btnOK Support\n tap UISystemPopup/btnOK\n wait 0.5");
  EXPECT_THAT(Opened(), ElementsAre("https://support.invalid/"));
  // The support page may open inside the game; if so it covers the title and has to be closed
  // first.
  if (Shows("UIGlobalWebView")) Play("key back");
  Play("until btnNew");
}

}  // namespace
}  // namespace tambrel
