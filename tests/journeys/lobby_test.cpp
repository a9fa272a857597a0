/*
 * Drives a signed-in lobby through scripted taps, waits and direct calls, and checks what is on
 * screen afterwards. The fixture leaves each test with the lobby shown and its cover gone. Tests
 * that need a particular state write it into GameData and, where the widgets must take it up at
 * once, refresh the Lobby. Banner tests learn which picture is in front from the address that a
 * tap opens on the driver's device.
 */
#include "screens/lobby/lobby.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/resources/game_tables.h"
#include "core/resources/photo_download_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/banner_data.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "screens/meta/ui_popup_mission.h"
#include "support/journey.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

class LobbyJourney : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
  }

  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }

  // Banner n leads to the address "https://n.example/".
  static void SendBanners(int count) {
    // TapCarousel reads the number back as one character, so count must not exceed ten: banner 10
    // would be read as 1.
    std::vector<P_BannerIcon> icons;
    for (int n = 0; n < count; ++n) icons.push_back({.button = "LINK", .link = Format("https://{0}.example/", n)});
    GameData::Get().ParseBannerDatas(icons);
    Lobby::Instance()->RefreshMenuDatas();
  }

  // The number of the banner in front, found by tapping it.
  int TapCarousel() {
    std::vector<std::string>& opened = driver->GetDevice().openedAddresses;
    opened.clear();
    driver->Tap(kCarousel);
    return opened.empty() ? -1 : opened.back()[std::strlen("https://")] - '0';
  }

  static constexpr Vec2 kCarousel{1015, 125};
};

TEST_F(LobbyJourney, BackKeyClosesOneWindowAtATimeAndThenAsksToQuit) {
  Play("tap btnMenu\n tap btnOption\n tap tgAccount\n tap btnCoupon\n until UIPopupCoupon");
  // Listed from the topmost window down, the reverse of the order in which the taps opened them.
  // Checking each one before its Back shows that the Back before it closed no more than one
  // window.
  const std::vector<std::string> windows{"UIPopupCoupon", "UIPopupOption", "UIPopupMenu"};
  for (const std::string& window : windows) {
    EXPECT_TRUE(Shows(window));
    Play("key back\n gone " + window + " 1");
  }
  // With no window left, the first Back raises the question and the second dismisses it. Opening
  // the menu afterwards shows that the lobby still takes taps.
  Play("key back\n until UISystemPopup 1\n key back\n gone UISystemPopup 1\n tap btnMenu\n until UIPopupMenu 1");

  // Questions asked on the options screen are answered "no".
  Play("tap btnOption\n tap tgLanguage/buttons[1]\n until UISystemPopup 1\n key back\n gone UISystemPopup 1");
  // The title in its former wording shows that dismissing the question left the language as it
  // was.
  Play("expect UIPopupOption/lblTitle Options\n tap tgAccount\n tap btnDeleteAccount\n until UIPopupDeleteAccount 1");
  Play("key back\n gone UIPopupDeleteAccount 1\n wait 1\n expect UIPopupOption/lblTitle Options");
}

// The side menu stays open, and drawn, under the windows that it opens: Back comes down to it as it was.
TEST_F(LobbyJourney, TheSideMenuStaysDrawnUnderTheWindowsItOpens) {
  Play("tap btnMenu\n until UIPopupMenu/btnOption\n wait 0.4\n tap btnOption\n until UIPopupOption\n wait 0.5");
  EXPECT_TRUE(Shows("UIPopupMenu/btnTop100"));
  EXPECT_TRUE(Shows("UIPopupOption/tgAccount"));
}

// The lobby keeps the option of a "FRIEND" or "MISSION" action until the data has come, and the popup opens on the
// option kept then: of two such actions sent together, both popups open on the later one's.
TEST_F(LobbyJourney, PopupsOfActionsOpenOnTheOptionOfTheLastAction) {
  Lobby& lobby = *Lobby::Instance();
  // Both actions are sent before any frame is stepped, so the second option replaces the first
  // while neither popup is open yet.
  lobby.ExecuteSystemAction("MISSION:ACHIEVEMENT", "");
  lobby.ExecuteSystemAction("FRIEND:FRIENDADD", "");
  Play("until UIPopupMission\n until UIPopupFriend\n wait 0.5");
  EXPECT_NE(UIPopupMission::Instance()->GetMissionType(), UIPopupMission::MissionType::ACHIEVEMENT);
  EXPECT_TRUE(Shows("UIPopupFriend/inputUserId"));
}

// The story button's line tells in turn, every 2 s, how far each episode has been played, locked ones too.
TEST_F(LobbyJourney, TheStoryLineTakesTurnsAmongEveryEpisode) {
  // The condition returns false on purpose, so that StepUntil runs for the whole time given. It
  // serves only to look at the label on each check, and a text is kept only when it differs from
  // the one before.
  const auto linesShown = [this](float seconds) {
    std::vector<std::string> seen;
    driver->StepUntil(
        [&] {
          const std::string line = FindVisible("uiEpisodeButton/lblDesc").at(0)->GetComponent<Label>()->Text();
          if (seen.empty() || seen.back() != line) seen.push_back(line);
          return false;
        },
        seconds);
    return seen;
  };
  const int count = Tables().GetEpisodeDataCount();
  // With two episodes, forward and backward turns would look the same, so the order can be checked
  // only from three on.
  ASSERT_GT(count, 2);
  std::vector<std::string> lines;
  for (int episode = 0; episode < count; ++episode) {
    const auto percent = static_cast<int>(std::floor(GameData::Get().GetEpisodeProgressValue(episode) * 100));
    lines.push_back(
        Format("{0} - {1}%", TextDataManager::GetText(Format("UI_EPISODE_TITLE_{0}", episode + 1)), percent));
  }

  // Three episodes give 7 s, which hold at least three changes and so four lines: enough to see
  // the turn come round to where it began.
  const std::vector<std::string> shown = linesShown(2.0f * static_cast<float>(count) + 1);
  ASSERT_GE(shown.size(), static_cast<size_t>(count) + 1);
  // The watch may begin at any episode, so the order expected is counted from the first line seen.
  // If that is the last of three, the next index is (2 + 1) % 3 = 0.
  const auto first = std::ranges::find(lines, shown.front());
  ASSERT_NE(first, lines.end()) << shown.front();
  for (size_t turn = 0; turn < shown.size(); ++turn) {
    EXPECT_EQ(shown[turn], lines[(static_cast<size_t>(first - lines.begin()) + turn) % lines.size()]) << turn;
  }
}

TEST_F(LobbyJourney, ActionTextsOpenScreensAndOnlyWebAddresses) {
  Lobby& lobby = *Lobby::Instance();
  // An empty text, a name in the wrong case, an unknown name and a missing one must all pass
  // without opening a popup.
  for (const char* ignored : {"", "option", "NOTHING:ACCOUNT", ":OPTION"}) lobby.ExecuteSystemAction(ignored, "");
  EXPECT_FALSE(lobby.IsExistOpenedPopup());

  for (const char* action : {"LINK", "WEBVIEW"}) {
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "https://a.example/"}) {
      lobby.ExecuteSystemAction(action, link);
    }
  }
  // Of the six calls only the https link gets through, once for each action.
  EXPECT_THAT(driver->GetDevice().openedAddresses, ElementsAre("https://a.example/", "https://a.example/"));
  Play("key back\n gone UIGlobalWebView 1");

  lobby.ExecuteSystemAction("BOSS", "");
  Play("expect UIGlobalNotice Bosses open at rank 15.\n gone UIGlobalNotice");
  // The text after the second colon changes nothing: the options still open on the account tab.
  lobby.ExecuteSystemAction("OPTION:ACCOUNT:dropped", "");
  EXPECT_TRUE(Shows("objAccount"));
}

TEST_F(LobbyJourney, ServersBannersTurnAndLeadToTheirTargets) {
  EXPECT_TRUE(FindVisible("uiPhoto").at(0)->GetComponent<TextureImage>()->texture);
  Play("wait 2.5");
  driver->Tap(kCarousel);
  Play("until objAccount 1\n key back\n tap uiLobbyBannerLeft/btnBanner[2]\n until objAccount 1");
}

// The carousel waits for no picture: on a start without the saved pictures it shows at once, and its front picture
// fills in once it has come.
TEST_F(LobbyJourney, CarouselShowsAtOnceAndItsPictureFillsInWhenItComes) {
  const auto frontPictureShows = [] {
    const std::vector<Ref<Node>> pictures = FindVisible("uiLobbyBanner/uiPhoto");
    return !pictures.empty() && pictures.front()->GetComponent<TextureImage>()->texture != nullptr;
  };
  // The start made in SetUp may already have saved the pictures, so the folder is removed before
  // the second launch.
  std::filesystem::remove_all(PhotoDownloadManager::GetPath());
  Launch();
  SignIn();
  driver->Until("UILobby");
  EXPECT_TRUE(Shows("uiLobbyBanner/btnBanner"));
  EXPECT_TRUE(Shows("uiLobbyBanner/uiDots"));
  // This has to follow the wait for the lobby without another step, as the picture could come in
  // any later frame.
  EXPECT_FALSE(frontPictureShows());
  driver->Until(frontPictureShows, "the front picture", 5);
}

TEST_F(LobbyJourney, CarouselWrapsAroundAndSnapsOnlyToShownPictures) {
  // The times count from the banners sent anew in each round, not from the round before. After 1 s
  // banner 0 is still in front, and by 8 s all three have had their turn and banner 0 is back.
  for (const auto [seconds, front] : {std::pair{1.0f, 0}, {3.0f, 1}, {5.5f, 2}, {8.0f, 0}}) {
    SendBanners(3);
    driver->Wait(seconds);
    EXPECT_EQ(TapCarousel(), front) << "after " << seconds << " s";
  }

  // The third picture is now a hidden spare, beyond the last.
  SendBanners(2);
  // The first drag brings banner 1 to the front. The second pulls the same way with nothing shown
  // beyond it, and must end on 1 again.
  for (int drag = 0; drag < 2; ++drag) {
    driver->Drag(kCarousel, kCarousel - Vec2(150, 0));
    driver->Wait(0.6f);
    EXPECT_EQ(TapCarousel(), 1);
    driver->Wait(0.6f);
  }
  driver->Drag(kCarousel, kCarousel + Vec2(150, 0));
  driver->Wait(0.6f);
  EXPECT_EQ(TapCarousel(), 0);

  // Measured while the carousel still stands, because the button moves by 45 once there is no
  // banner to show.
  const float before = driver->Aim("uiChampionshipButton/btnBase").y;
  SendBanners(0);
  EXPECT_FALSE(Shows("uiLobbyBanner"));
  EXPECT_NEAR(driver->Aim("uiChampionshipButton/btnBase").y, before - 45, 1);
}

TEST_F(LobbyJourney, EventLeavesTheStripWhenItsTimeIsUp) {
  // Only "Brief" has a time left. The wait of 4 s below outlasts its 3 s, while "Lasting" has no
  // end and must move to the first place.
  GameData::Get().ParseLeftBannerDatas(std::vector<P_BannerIcon>{{.order = "1", .text = "Lasting", .icon = "C001_C1"},
                                                                 {.order = "2", .text = "Brief", .leftSec = "3"}});
  Lobby::Instance()->RefreshMenuDatas();
  Play(
      "expect uiLobbyBannerLeft/lblName[1] Brief\n until uiTimer 1\n wait 4\n expect uiLobbyBannerLeft/lblName "
      "Lasting");
  EXPECT_EQ(FindVisible("uiLobbyBannerLeft/btnBanner").size(), 1u);
}

TEST_F(LobbyJourney, WidgetsShowThePlayersState) {
  Play("expect uiChampionshipButton/lblDesc Unranked - Run to join!\n tap btnBox\n until UIPopupTooltip 1\n key back");

  GameData& data = GameData::Get();
  data.level = 15;
  data.gold = 1234567;
  data.specialTicket = 3;
  data.battleInfoData = nullptr;
  data.bossData = std::make_shared<BossData>();
  data.championshipLeague = 1;
  // At 7100 s the box shows no bubble yet. Further down the time is set back by another 100 s, to
  // 7200 s, and the bubble must appear.
  data.championshipBoxTime = data.GetNowDateTime() - std::chrono::seconds(7100);
  Lobby::Instance()->RefreshMenuDatas();
  Play("expect btnGold 1,234,567\n expect lblLevel 15");
  EXPECT_FALSE(Shows("uiChampionshipButton/objBubble"));
  EXPECT_FALSE(Shows("uiLobbyBox/objBubble"));

  // Each fact takes its 5 s, also that of a battle or a boss that the server has not told of.
  for (int round = 0; round < 2; ++round) {
    // Two rounds of three facts take 30 s. The second round shows that the turn starts over in the
    // same order and skips none.
    for (const char* fact : {"Tickets: 3", "BattleInfoData || BattleData is null", "BossData is null"}) {
      Play(Format("expect uiSpecialButton/lblDesc {0}\n wait 5", fact));
    }
  }

  data.championshipBoxTime -= std::chrono::seconds(100);
  Lobby::Instance()->RefreshMenuDatas();
  EXPECT_TRUE(Shows("uiLobbyBox/objBubble"));

  // The level's experience in full up to 9999, and short from 10000: levels of 50000 each.
  std::vector<std::string> levels;
  // Level 20 runs from 950000 to 1000000, and a row for level 21 follows it.
  for (int level = 1; level <= 21; ++level)
    levels.push_back(Format("{0}|{1}|{2}|1|0|0", level, (level - 1) * 50000, level * 50000));
  LoadRealTables({{"rankupreward", levels}});
  for (const auto& [gained, shown] : {std::pair{1234, "1234"}, {9999, "9999"}, {10000, "10k"}}) {
    data.level = 20;
    // For a gain of 1234 the total is 951234. Less the level's start at 950000, that leaves the
    // 1234 to be shown.
    data.exp = 19 * 50000 + gained;
    Lobby::Instance()->RefreshMenuDatas();
    Play(Format("expect userInfo/lblExp {0}\n expect userInfo/lblExpMax /50k", shown));
  }
}

TEST_F(LobbyJourney, BarShowsTheGuildsProgressInWholeTenths) {
  // Level 1 spans 10000, so 4567 is a share of 0.4567, or 45.67%. The labels show 45 and .6%: the
  // tenths are cut off, as rounding would give .7.
  LoadRealTables({{"guildrankup", {"1|0|10000|0", "2|10000|30000|0"}}});
  GameData::Get().guildData = std::make_shared<GuildData>(P_GuildInfoData{.gcoin = 2500, .gxp = 4567});
  Lobby::Instance()->RefreshMenuState(Lobby::MenuState::Guild);
  Play("expect lblGXP 45\n expect lblGXP2 .6%\n expect btnGuildGoldInfo 2,500\n gone btnRuby 1");
  // The bar takes the share itself, not the tenths shown beside it.
  EXPECT_FLOAT_EQ(FindVisible("sldGXP").at(0)->GetComponent<Slider>()->Value(), 0.4567f);
}

TEST_F(LobbyJourney, TermIsFetchedAgainWhenItsTimeIsUp) {
  GameData::Get().championshipResetLeftsec = DeadlineIn(3);
  Play("wait 1.5");
  // A value still this low after 1.5 s shows that the term set here is counting down and has not
  // been replaced early.
  EXPECT_LE(SecondsUntil(GameData::Get().championshipResetLeftsec), 2);
  Play("wait 3");
  // At 4.5 s the 3 s are over. More than an hour left can only come from a new term.
  EXPECT_GT(SecondsUntil(GameData::Get().championshipResetLeftsec), 3600);
}

}  // namespace
}  // namespace tambrel
