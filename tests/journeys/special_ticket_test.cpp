/*
 * Checks the start ticket's count, countdown, video offer and button by scripted taps on the lobby
 * screen. SetUp signs in first, because the ticket hangs on the lobby's camera; ShowTicket then
 * writes the count and the refill deadline straight into the shared GameData and builds the ticket
 * from its template. The ticket asks one callback whether a start is allowed and reports the start
 * through the other, so the two counters tell how far a tap got.
 */
#include "run/stage/launch/ui_start_ticket.h"

#include "core/resources/text_data_manager.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "engine/templates/templates.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "support/journey.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The start ticket on the lobby's screen, as a mode's panel holds it, over the tickets of the last answer.
class StartTicketJourney : public Journey {
 protected:
  void SetUp() override { Enter("tickets=5"); }
  void Enter(const std::string& account) { Play("account " + account + "\n signin\n until UILobby\n gone cover"); }

  // `refillIn` seconds to the next ticket; `isOffered` keeps the server's video offer, or drops it.
  Ref<UIStartTicket> ShowTicket(int tickets, int refillIn, bool isOffered) {
    GameData& data = GameData::Get();
    data.specialTicket = tickets;
    data.nextSpecialTicketTime = DeadlineIn(refillIn);
    // True only keeps an offer that the sign-in brought and creates none, so a test of the offer
    // needs an account made with ad=yes.
    if (!isOffered) data.RemoveData(AdvertisementData::eAdType::SPECIAL);
    const Ref<Lobby> lobby = Lobby::Instance();
    lobby->uiLobby->SetActive(false);
    ticket = Templates::Instantiate<UIStartTicket>("Modes/StartTicket", lobby->lobbyMainCamera->GetNode());
    // The comma counts the question before answering it. The callback reads isAllowed when it is
    // asked, not when the ticket is built.
    ticket->Init([this] { return ++checks, isAllowed; }, [this] { ++starts; });
    Play("wait 0.1");
    return ticket;
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }

  Ref<UIStartTicket> ticket;
  bool isAllowed = true;
  int checks = 0;
  int starts = 0;
};

TEST_F(StartTicketJourney, NoTicketAndNoOfferRefusesTheStartWithAPopup) {
  ShowTicket(0, 1200, false);
  driver->Expect("StartTicket/lblTicket", "0/5");
  EXPECT_TRUE(Shows("StartTicket/uiTimer"));
  EXPECT_FALSE(Shows("StartTicket/btnAd"));
  Play("tap StartTicket/btnStart\n until UISystemPopup");
  driver->Expect("UISystemPopup/lblText", GetText("TEXT_NOT_ENOUGH_SPECIAL_TICKET"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 1");
  // Without a ticket the tap is refused before the condition is asked, so even checks stays at 0.
  EXPECT_EQ(checks, 0);
  EXPECT_EQ(starts, 0);
  driver->Expect("StartTicket/lblTicket", "0/5");
}

// The server's offer of a ticket for a video: a house advertisement, and then the ticket it gave.
TEST_F(StartTicketJourney, NoTicketWithTheOfferShowsOnlyTheFreeChargeWhichBringsOne) {
  Launch();
  Enter("tickets=0 ad=yes");
  ASSERT_TRUE(GameData::Get().GetAdData(AdvertisementData::eAdType::SPECIAL));
  ShowTicket(0, 1200, true);
  EXPECT_FALSE(Shows("StartTicket/btnStart"));
  driver->Expect("StartTicket/lblAd", GetText("UI_FREE_CHARGE"));
  Play("tap StartTicket/btnAd\n until UIPopupAD/btnClose\n gone uiMovie/lblText 0\n tap UIPopupAD/btnClose\n wait 1");
  Play("gone UIPopupAD\n until StartTicket/btnStart");
  EXPECT_FALSE(GameData::Get().GetAdData(AdvertisementData::eAdType::SPECIAL));
  EXPECT_EQ(GameData::Get().specialTicket, 1);
  driver->Expect("StartTicket/lblTicket", "1/5");
  EXPECT_FALSE(Shows("StartTicket/btnAd"));
  EXPECT_EQ(starts, 0);
}

TEST_F(StartTicketJourney, AFullHandHasNoCountdownAndAPressSpendsOneInTheEffectOnce) {
  ShowTicket(5, 1200, true);
  driver->Expect("StartTicket/lblTicket", "5/5");
  EXPECT_FALSE(Shows("StartTicket/uiTimer"));
  EXPECT_FALSE(Shows("StartTicket/btnAd"));
  Play("tap StartTicket/btnStart\n wait 0.1");
  driver->Expect("StartTicket/lblTicket", "4/5");
  EXPECT_TRUE(ticket->IsAnimation());
  // This tap falls within the effect and is dropped before the condition is asked, so checks stays
  // at 1. The start is reported later than the label's drop to 4/5, during the 0.5 wait below.
  Play("tap StartTicket/btnStart\n wait 0.1");
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(checks, 1);
  Play("wait 0.5");
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(ticket->IsAnimation());
  // The button spends nothing: the count is the server's.
  EXPECT_EQ(GameData::Get().specialTicket, 5);
}

TEST_F(StartTicketJourney, ARefusedConditionStartsNothing) {
  isAllowed = false;
  ShowTicket(2, 1200, true);
  Play("tap StartTicket/btnStart\n wait 1");
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(starts, 0);
  driver->Expect("StartTicket/lblTicket", "2/5");
}

// The countdown shows while below five and ahead; the count is whatever the server granted.
TEST_F(StartTicketJourney, TheCountdownFollowsCountAndDeadline) {
  struct Case {
    int tickets;
    int refillIn;
    const char* label;
    bool countdown;
  };
  // Three tickets with 600 seconds to go show the countdown. Three with a deadline 5 seconds past,
  // and four with 0 seconds left, have nothing to count down to; seven fail on the count.
  for (const Case& c :
       {Case{3, 600, "3/5", true}, Case{3, -5, "3/5", false}, Case{7, 600, "7/5", false}, Case{4, 0, "4/5", false}}) {
    SCOPED_TRACE(c.label);
    GameData& data = GameData::Get();
    data.specialTicket = c.tickets;
    data.nextSpecialTicketTime = DeadlineIn(c.refillIn);
    // Only the first case builds the ticket; the later ones change GameData under the same one and
    // rely on RefreshData to pick the values up.
    if (!ticket) ShowTicket(c.tickets, c.refillIn, false);
    ticket->RefreshData();
    Play("wait 0.1");
    driver->Expect("StartTicket/lblTicket", c.label);
    EXPECT_EQ(Shows("StartTicket/uiTimer"), c.countdown);
    if (c.countdown) driver->Expect("StartTicket/uiTimer/lblTime", "10:00");
  }
}

}  // namespace
}  // namespace tambrel
