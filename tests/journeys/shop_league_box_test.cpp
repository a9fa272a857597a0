/*
 * Opens the league's box from the lobby and checks when opening is offered, what is shown and what
 * is paid. The player is first placed in a league. Then either the client's own box time is moved
 * back, which changes what the popup believes, or the player comes back later, so that the server
 * agrees and really pays. The last test sets the two against each other to see how the popup takes
 * a refusal.
 */
#include "screens/shop/ui_popup_championship_box.h"

#include <chrono>

#include "core/app/util.h"
#include "engine/base/strings.h"
#include "records/tables/championship_rows.h"
#include "screens/shop/ui_popup_championship_package.h"
#include "support/championship_journey.h"

namespace tambrel {
namespace {

constexpr int kLeague = 4;
// Long enough for the box to open, and short of the term's end, whose results would show first.
constexpr auto kWithinTheTerm = std::chrono::minutes(150);

class LeagueBoxJourney : public ChampionshipJourney {
 protected:
  // Placed in the league, as JoinLeague does, past any offer that greets a newly placed player.
  void PlaceInLeague() {
    SignIn();
    // The run is reported before coming back, because the league screen awaited below greets a
    // player who returns with a placement.
    ReportRunReaching(kLeague);
    ComeBackAfter({});
    Play("until uiLeague/btnClose\n wait 0.5");
    if (Shows("UIPopupChampionshipPackage")) UIPopupChampionshipPackage::Instance()->Close();
    Play("tap uiLeague/btnClose\n gone UIPopupLastLeague");
  }
  // The popup, opened from the lobby's box with the box filling for so long, as the client believes.
  void OpenWithBoxFilledFor(std::chrono::seconds filled) {
    // The time is rounded down to a whole TimeSpan tick before the filling time is taken off. Just
    // the client's copy moves; the server goes by its own time.
    Data().championshipBoxTime = std::chrono::floor<TimeSpan>(Data().GetNowDateTime()) - filled;
    UIPopupChampionshipBox::Instance()->Open(kLeague);
    Play("until UIPopupChampionshipBox");
  }
  void OpenFromLobby() { Play("tap uiLobbyBox/btnBox\n until UIPopupChampionshipBox\n wait 0.5"); }

  static int Amount(std::string_view node) {
    // Keeps the digits alone, so "x1,234" gives 1234. No digits, or no such node, gives -1, which
    // cannot be mistaken for an amount of zero.
    const std::string text = TextOf(node);
    std::string digits;
    for (const char c : text) {
      if (c >= '0' && c <= '9') digits += c;
    }
    return digits.empty() ? -1 : std::stoi(digits);
  }
  static std::string TextOf(std::string_view node) {
    const auto found = FindVisible(node);
    return found.empty() ? std::string() : Join(TextsIn(*found.front()), "");
  }
};

TEST_F(LeagueBoxJourney, OffersToOpenFromTwoHoursAndStopsTheClockAtSeventyTwo) {
  PlaceInLeague();
  const ChampionshipBoxData& row = *Tables().GetChampionshipBoxData(kLeague);

  // One second short of the minimum: the clock reads 01:59:59, and the description stands where
  // the buttons will be.
  OpenWithBoxFilledFor(std::chrono::seconds(ChampionshipBoxData::MINIMUM_TIME - 1));
  driver->Expect("lblTime", "01:59:59");
  EXPECT_FALSE(Shows("UIPopupChampionshipBox/btnOpen"));
  EXPECT_FALSE(Shows("UIPopupChampionshipBox/btnAd"));
  EXPECT_TRUE(Shows("UIPopupChampionshipBox/lblDesc"));
  driver->Expect("lblBaseGold", "x" + Util::GetCommaString(row.baseGold));

  Play("wait 1");
  driver->Expect("lblTime", "02:00:00");
  EXPECT_TRUE(Shows("UIPopupChampionshipBox/btnOpen"));
  EXPECT_TRUE(Shows("UIPopupChampionshipBox/btnAd"));
  EXPECT_FALSE(Shows("UIPopupChampionshipBox/lblDesc"));

  OpenWithBoxFilledFor(std::chrono::hours(100));
  const ChampionshipBoxData::Contents full = row.ContentsAfter(ChampionshipBoxData::MAXIMUM_TIME);
  // A hundred hours are shown as 72, with the contents of 72. The second look, two seconds later,
  // shows that the clock stands still.
  for (int check = 0; check < 2; ++check) {
    driver->Expect("lblTime", "72:00:00");
    driver->Expect("lblTotalGold", "x" + Util::GetCommaString(full.gold));
    driver->Expect("lblTotalCard", "x" + Util::GetCommaString(full.cards));
    driver->Expect("lblTotalAdGold", "x" + Util::GetCommaString(full.adGold));
    Play("wait 2");
  }
  Play("key back\n gone UIPopupChampionshipBox");
}

TEST_F(LeagueBoxJourney, OpeningPaysWhatItShowed) {
  PlaceInLeague();
  ComeBackAfter(kWithinTheTerm);
  Play("until UILobby\n gone cover");
  OpenFromLobby();
  // Both amounts are read before the tap, since the popup is gone by the time the gold is
  // compared.
  const int shown = Amount("lblTotalGold");
  const int gold = Data().gold;
  Play("tap UIPopupChampionshipBox/btnOpen\n gone UIPopupChampionshipBox");
  EXPECT_EQ(Data().gold, gold + shown);
}

TEST_F(LeagueBoxJourney, TheVideoAddsItsGold) {
  PlaceInLeague();
  ComeBackAfter(kWithinTheTerm);
  Play("until UILobby\n gone cover");
  OpenFromLobby();
  // The video pays its own gold on top of the box's, not instead of it.
  const int total = Amount("lblTotalGold") + Amount("lblTotalAdGold");
  const int gold = Data().gold;
  Play("tap UIPopupChampionshipBox/btnAd\n until UIPopupAD/btnClose\n gone uiMovie/lblText 0\n tap UIPopupAD/btnClose");
  Play("gone UIPopupChampionshipBox");
  EXPECT_EQ(Data().gold, gold + total);
}

TEST_F(LeagueBoxJourney, AFailedOpeningLeavesTheButtonsInertUntilTheNextOpening) {
  PlaceInLeague();
  // The client thinks it full while the server has only just begun to fill it.
  OpenWithBoxFilledFor(std::chrono::hours(3));
  const int gold = Data().gold;
  Play("tap UIPopupChampionshipBox/btnOpen\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup");
  // After the refusal both buttons still show but must do nothing: no second message, no video and
  // no change in gold.
  Play("tap UIPopupChampionshipBox/btnOpen\n tap UIPopupChampionshipBox/btnAd\n wait 1");
  EXPECT_FALSE(Shows("UISystemPopup"));
  EXPECT_FALSE(Shows("UIPopupAD"));
  EXPECT_EQ(Data().gold, gold);
  EXPECT_TRUE(Shows("UIPopupChampionshipBox"));
}

}  // namespace
}  // namespace tambrel
