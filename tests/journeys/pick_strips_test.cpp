// The team strips of the mode panels: the back key goes back a screen even while a pick list is open, whichever panel
// holds it, as it does without one; a tap beside the list closes it.

#include <chrono>
#include <ostream>

#include "drive/sight.h"
#include "screens/lobby/lobby.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using std::chrono::hours;
using std::chrono::sys_days;
using MenuState = Lobby::MenuState;

struct Strip {
  const char* name;
  // The driver's calendar, in UTC.
  sys_days day;
  hours at;
  const char* account;
  // Taps from the lobby to the panel.
  const char* open;
  const char* panel;
  MenuState state;

  friend void PrintTo(const Strip& strip, std::ostream* out) { *out << strip.name; }
};

// 13 January 2025 was a Monday. The server's clock is nine hours ahead of UTC: on the Tuesday after, battles run from
// eight in the morning.
constexpr sys_days kMonday = sys_days(std::chrono::year(2025) / 1 / 13);

const Strip kStrips[] = {
    {"challenge", kMonday, hours(3), "level=25 challenge=CHALLENGE01",
     "tap uiSpecialButton/btnBase\n until UISpecialPanel\n wait 1.5\n tap uiChallenge/btnSelect", "UIChallengePanel",
     MenuState::Challenge},
    {"boss", kMonday, hours(3), "level=15",
     "tap uiSpecialButton/btnBase\n until UISpecialPanel\n gone UIPopupSpecialLoading\n wait 1.5\n tap "
     "uiBoss/btnSelect",
     "UIBossPanel", MenuState::Boss},
    {"battle", kMonday + std::chrono::days(1), hours(1), "level=5", "", "UIBattlePanel", MenuState::Battle},
    {"thema", kMonday, hours(3), "level=25", "tap btnBanner[3]", "UIThemaPanel", MenuState::Thema},
    {"championship", kMonday, hours(3), "level=5", "tap uiChampionshipButton/btnBase\n gone UIPopupLeagueLoading",
     "UIChampPanel", MenuState::Championship},
};

class PickStrip : public Journey, public testing::WithParamInterface<Strip> {
 protected:
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
};

TEST_P(PickStrip, BackLeavesThePanelEvenWithItsListOpen) {
  const Strip& strip = GetParam();
  options.calendar = strip.day + strip.at;
  Play(std::string("account ") + strip.account + "\n signin\n until UILobby\n gone cover");
  kHudShots.UseLanguage();
  // The battles are opened as the lobby's actions open them.
  if (std::string_view(strip.open).empty()) {
    Lobby::Instance()->ExecuteSystemAction("BATTLE", "");
  } else {
    Play(strip.open);
  }
  Play(std::string("until ") + strip.panel + "\n wait 0.8");
  ASSERT_EQ(Lobby::Instance()->GetMenuState(), strip.state);

  // A tap beside the open list closes it, and the panel stays.
  Play("tap tabs[1]\n until btnCover\n wait 0.6");
  kHudShots.Take(*driver, std::string("pick_strip_open_") + strip.name);
  Play("tap btnCover\n gone btnCover\n wait 0.4");
  EXPECT_TRUE(Shows(strip.panel)) << strip.name;
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), strip.state) << strip.name;
  kHudShots.Take(*driver, std::string("pick_strip_closed_") + strip.name);

  // The back key, while the list still slides in, goes back a screen at once.
  Play("tap tabs[1]\n until btnCover\n wait 0.05");
  Play(std::string("key back\n gone ") + strip.panel);
  EXPECT_NE(Lobby::Instance()->GetMenuState(), strip.state) << strip.name;
}

INSTANTIATE_TEST_SUITE_P(Panels, PickStrip, testing::ValuesIn(kStrips),
                         [](const testing::TestParamInfo<Strip>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tambrel
