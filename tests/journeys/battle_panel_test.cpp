// The lobby's daily battle page, against the local server's day of battles on the driver's calendar.

#include <gmock/gmock.h>

#include <chrono>

#include "core/app/game_options.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "drive/sight.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/battle_data.h"
#include "records/tables/static_data.h"
#include "screens/championship/ui_battle_panel.h"
#include "screens/championship/ui_battle_setting.h"
#include "screens/championship/ui_content_battle_info.h"
#include "screens/championship/ui_match_loading.h"
#include "screens/lobby/lobby.h"
#include "socket/socket_manager.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_days;

// The driver's calendar stands at an hour in UTC, nine hours behind the server's. On the server's day of 14 January
// 2025 the slots run hunting with boomerangs, speed run and survival from 8:00, four hours each but survival's six,
// and red zone from 22:00 to midnight.
constexpr sys_days kTuesday = sys_days(std::chrono::year(2025) / 1 / 14);
constexpr hours kServerZone{9};

// With TAMBREL_BATTLE_SHOTS naming a folder, the page is kept there at both widths, in the language that
// TAMBREL_BATTLE_LANGUAGE names ("ja" or "en").
constexpr WidthShots kBattleShots{"TAMBREL_BATTLE_SHOTS", "TAMBREL_BATTLE_LANGUAGE"};

std::string Text(std::string_view key) { return TextDataManager::GetText(key); }

class BattlePanelJourney : public Journey {
 protected:
  BattlePanelJourney() {
    options.relay = [this](const std::string& address) { return wire.emplace(address).Address(); };
  }
  ~BattlePanelJourney() override { driver.reset(); }

  // At that time of the server's day.
  void At(std::chrono::seconds serverTime) { options.calendar = kTuesday + serverTime - kServerZone; }
  void OpenPanel(const std::string& account) {
    Play("account level=5 " + account + "\n signin\n gone cover");
    kBattleShots.UseLanguage();
    Lobby::Instance()->ExecuteSystemAction("BATTLE", "");
    Play("until UIBattlePanel\n wait 0.6");
  }
  void Reopen() {
    Lobby::Instance()->GoLobby();
    Play("wait 0.5");
    Lobby::Instance()->ExecuteSystemAction("BATTLE", "");
    Play("until UIBattlePanel\n wait 0.6");
  }
  void Shot(const std::string& name) {
    Play("wait 0.3");
    kBattleShots.Take(*driver, name);
  }

  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string TextOf(std::string_view node) {
    const auto nodes = FindVisible(node);
    const Ref<Label> label = nodes.empty() ? Ref<Label>{} : nodes.front()->GetComponent<Label>();
    return label ? label->Text() : "(hidden)";
  }
  static Node& PanelNode() { return Lobby::Instance()->GetUIBattlePanel()->GetNode(); }
  // The six slot rows, then the highlighted one, shown or not.
  static std::vector<Ref<UIcontentBattleInfo>> Rows() {
    return PanelNode().GetComponentsInChildren<UIcontentBattleInfo>(Search::IncludeInactive);
  }
  static std::string RowText(const Ref<UIcontentBattleInfo>& row, std::string_view label) {
    for (const Ref<Label>& each : row->GetNode().GetComponentsInChildren<Label>(Search::IncludeInactive)) {
      if (each->GetNode().Name() == label) return each->Text();
    }
    return "(none)";
  }
  // Which rows show, one letter each: x for the highlighted row, o for a plain one, . for a hidden one.
  static std::string ShownRows() {
    const auto rows = Rows();
    std::string shown;
    for (size_t i = 0; i + 1 < rows.size(); ++i) shown += rows[i]->IsActiveInHierarchy() ? 'o' : '.';
    return shown + (rows.back()->IsActiveInHierarchy() ? 'x' : '.');
  }
  static Vec3 HighlightPlace() { return Rows().back()->GetNode().LocalPosition(); }
  static const PlaySetting& Loadout() {
    return PanelNode().GetComponentInChildren<UIBattleSetting>(Search::IncludeInactive)->GetPlaySetting();
  }

  std::optional<FaultyWire> wire;
};

TEST_F(BattlePanelJourney, BelowRankFiveTheLobbySaysWhenBattlesOpen) {
  At(hours(12));
  Play("account level=4\n signin\n gone cover");
  Lobby::Instance()->ExecuteSystemAction("BATTLE", "");
  Play("until UIGlobalNotice");
  driver->Expect("UIGlobalNotice", Text("SYSTEM_NOTICE_FAIL_GOTO_BATTLE"));
  EXPECT_FALSE(Shows("UIBattlePanel"));
}

TEST_F(BattlePanelJourney, TheDaysSlotsShowTheirHoursAndTheRunningOneIsHighlightedInItsPlace) {
  At(hours(13));
  OpenPanel("tickets=3");
  const GameData& data = GameData::Get();
  ASSERT_EQ(data.todayBattleDatas.size(), 6u);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 7u);
  // The last slot, from 22:00, ends at midnight, which reads 24.
  constexpr int kHours[] = {0, 4, 8, 12, 16, 22, 24};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const BattleData& battle = *Tables().GetBattleData(data.todayBattleDatas[static_cast<size_t>(i)].type);
    EXPECT_EQ(RowText(rows[static_cast<size_t>(i)], "lblStartTime"), std::to_string(kHours[i]));
    EXPECT_EQ(RowText(rows[static_cast<size_t>(i)], "lblEndTime"), std::to_string(kHours[i + 1]));
    EXPECT_EQ(RowText(rows[static_cast<size_t>(i)], "lblBattle"), Text(battle.typeText));
    EXPECT_EQ(RowText(rows[static_cast<size_t>(i)], "lblBattleSub"), BattleTitleText(battle.title));
    EXPECT_EQ(RowText(rows[static_cast<size_t>(i)], "lblDifficulty"), battle.difficulty);
    EXPECT_EQ(RowText(rows[static_cast<size_t>(i)], "lblHourText1"), Text("UI_BATTLE_HOUR"));
  }
  // 12:00 to 16:00, the fourth slot: a speed run.
  EXPECT_EQ(ShownRows(), "ooo.oox");
  EXPECT_EQ(HighlightPlace(), Vec3(0, -270, 0));
  EXPECT_EQ(RowText(rows.back(), "lblStartTime"), "12");
  EXPECT_EQ(RowText(rows.back(), "lblBattle"), Text("BATTLE_TYPE_SPEEDRUN"));

  EXPECT_EQ(TextOf("lblBattleTitle"), "SPEED RUN");
  EXPECT_EQ(TextOf("lblBattleSubTitle"), BattleTitleText("BATTLE_TITLE_SPEEDRUN"));
  EXPECT_EQ(TextOf("lblBattleInfo"), Text("BATTLE_DESC_SPEEDRUN"));
  EXPECT_EQ(TextOf("lblNowBattleDifficulty"), "EASY");
  const Ref<Image> badge = FindVisible("sprDifficultBackground").front()->GetComponent<Image>();
  EXPECT_EQ(badge->color, *Color::FromHex("38916c"));
  const Ref<Label> difficulty = FindVisible("lblNowBattleDifficulty").front()->GetComponent<Label>();
  EXPECT_FLOAT_EQ(badge->Width(), difficulty->Size().x + 13);
  EXPECT_EQ(FindVisible("sprNowBattleSubIcon").front()->GetComponent<Image>()->SpriteName(), "Battle_Icon_SpeedRun");

  // In progress: the time to its end and the start, not the wait.
  EXPECT_TRUE(Shows("objStartInfo"));
  EXPECT_FALSE(Shows("objReadyInfo"));
  EXPECT_TRUE(Shows("uiStartTicket/btnStart"));
  Shot("battle_panel_progress");
}

// The lobby's special button names the battle by its title alone, never with the subtitle that follows its "|".
TEST_F(BattlePanelJourney, TheLobbysSpecialButtonNamesTheBattleWithoutItsSubtitle) {
  const struct {
    seconds at;
    const char* title;
    const char* key;
  } cases[] = {
      // Before the day's first slot, hunting with boomerangs at 8:00. The server's clock never goes back.
      {hours(7) + minutes(57), "BATTLE_TITLE_HUNTING_BOOMERANG", "UI_LOBBY_SPECIAL_BATTLE_READY_DESC"},
      {hours(17), "BATTLE_TITLE_SURVIVAL", "UI_LOBBY_SPECIAL_BATTLE_PROGRESS_DESC"},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.key);
    driver.reset();
    wire.reset();
    At(step.at);
    // The button tells the tickets first, then the battle.
    Play("account level=5 tickets=3\n signin\n gone cover\n wait 5.5");
    const std::string title = Text(step.title);
    const std::string name = title.substr(0, title.find('|'));
    ASSERT_NE(name, title);
    // Up to the countdown, which follows the name.
    const std::string shown = TextOf("uiSpecialButton/lblDesc");
    EXPECT_TRUE(shown.starts_with(TextDataManager::GetText(step.key, name, ""))) << shown;
    EXPECT_FALSE(Contains(shown, "|")) << shown;
  }
}

// The server lists no prizes; an empty list is filled in the same way.
TEST_F(BattlePanelJourney, WithoutTheServersPrizesEachPlaceShowsTheDefaults) {
  At(hours(13));
  OpenPanel("");
  for (const bool isEmptied : {false, true}) {
    if (isEmptied) {
      GameData::Get().battleRewardDatas.clear();
      Reopen();
    }
    EXPECT_EQ(GameData::Get().battleRewardDatas.size(), 4u);
    const struct {
      int rank;
      std::vector<std::string> shown;
    } places[] = {{1, {"x30", "x1000", "x40", "x50"}}, {4, {"x15", "x500", "x10", "x15"}}};
    for (const auto& place : places) {
      std::vector<std::string> shown;
      for (const char* label : {"lblRewardExp", "lblRewardGold", "lblRewardGuildExp", "lblRewardGuildCoin"}) {
        shown.push_back(TextOf(fmt::format("{}[{}]", label, place.rank)));
      }
      EXPECT_EQ(shown, place.shown) << "place " << place.rank << (isEmptied ? ", emptied" : "");
    }
  }
}

// Each countdown's end asks the server once, and shows what comes next: the preparation of the next after a battle,
// and the battle after its preparation. The server's clock never goes back, so the cases go forward in time.
TEST_F(BattlePanelJourney, TheEndOfEachCountdownFetchesTheNextStateOnce) {
  const struct {
    seconds at;
    bool isProgress;
    std::string rowsBefore, rowsAfter;
  } cases[] = {
      {hours(15) + minutes(54) + seconds(30), true, "ooo.oox", "oooo.ox"},
      {hours(15) + minutes(59) + seconds(30), false, "oooo.ox", "oooo.ox"},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.isProgress ? "a battle's end" : "a battle's start");
    driver.reset();
    wire.reset();
    At(step.at);
    OpenPanel("tickets=3");
    EXPECT_EQ(Shows("objStartInfo"), step.isProgress);
    EXPECT_EQ(Shows("objReadyInfo"), !step.isProgress);
    EXPECT_EQ(ShownRows(), step.rowsBefore);
    if (!step.isProgress) {
      EXPECT_EQ(HighlightPlace(), Vec3(0, -360, 0));
      Shot("battle_panel_preparing");
    }
    const int asked = wire->Served("ToS_SPECIAL_MODE_DATAS");
    Play("wait 33");
    EXPECT_EQ(wire->Served("ToS_SPECIAL_MODE_DATAS"), asked + 1);
    EXPECT_EQ(ShownRows(), step.rowsAfter);
    EXPECT_EQ(HighlightPlace(), Vec3(0, -360, 0));
    EXPECT_EQ(GameData::Get().battleInfoData->state, step.isProgress ? "READY" : "PROGRESS");
    EXPECT_EQ(Shows("objStartInfo"), !step.isProgress);
    EXPECT_EQ(Shows("objReadyInfo"), step.isProgress);
    EXPECT_EQ(TextOf("lblBattleSubTitle"), BattleTitleText("BATTLE_TITLE_SURVIVAL"));
  }
}

// The speed run lets the player pick any owned runner; the pick is kept for the battle type, across a restart.
TEST_F(BattlePanelJourney, ARunnerPickedForABattleTypeComesBackAfterARestart) {
  At(hours(13));
  OpenPanel("own=C002");
  const std::string team = GameData::Get().CurPlaySetting().character;
  ASSERT_EQ(Loadout().character, team);
  // The first tab is the runner's, its list every owned runner.
  Play("tap tabs[1]\n wait 0.4");
  std::string picked;
  for (int button = 0; picked.empty() || picked == team; ++button) {
    ASSERT_LT(button, 4) << "no second runner to pick";
    driver->Tap(fmt::format("UIQuickSettingButton: {}", button));
    Play("gone btnCover");
    picked = Loadout().character;
    if (picked == team) Play("tap tabs[1]\n wait 0.4");
  }
  EXPECT_EQ(GameOptions::GetQuickSettingData("BATTLE_CHARACTER_SPEEDRUN"), picked);
  EXPECT_EQ(GameOptions::GetQuickSettingData("BATTLE_RIDE_SPEEDRUN"), "");

  Launch();
  Play("signin\n gone cover");
  Lobby::Instance()->ExecuteSystemAction("BATTLE", "");
  Play("until UIBattlePanel\n wait 0.6");
  EXPECT_EQ(Loadout().character, picked);
  EXPECT_EQ(Loadout().ride, GameData::Get().CurPlaySetting().ride);
}

// The red zone hands out its ride: one that the player owns starts in its selected costume, one that is listed but not
// owned gives way to the team's.
TEST_F(BattlePanelJourney, ANamedRideStartsInItsSelectedCostumeWhenItIsOwned) {
  At(hours(23));
  OpenPanel("own=R002 costumes=R002_C2");
  ASSERT_EQ(GameData::Get().battleInfoData->type, "SURVIVAL_REDZONE");
  const auto ride = GameData::Get().GetRideData("R002");
  ASSERT_TRUE(ride && ride->isOpen);
  EXPECT_EQ(Loadout().ride, ride->GetCurrentSelectedCostume());

  ride->isOpen = false;
  Reopen();
  EXPECT_EQ(Loadout().ride, GameData::Get().CurPlaySetting().ride);
  ride->isOpen = true;
  Shot("battle_panel_redzone");
}

// In the order of the day, as the server's clock never goes back.
TEST_F(BattlePanelJourney, HelpOpensTheGuideOfThePlayType) {
  const struct {
    hours at;
    const char* page;
  } guides[] = {
      {hours(9), "battle_hunting.html"}, {hours(13), "battle_speedrun.html"}, {hours(17), "battle_survival.html"}};
  for (const auto& guide : guides) {
    driver.reset();
    wire.reset();
    At(guide.at);
    OpenPanel("");
    const auto& opened = driver->GetDevice().openedAddresses;
    const size_t before = opened.size();
    Play("tap btnBattleHelp\n wait 0.5");
    ASSERT_EQ(opened.size(), before + 1) << guide.page;
    EXPECT_THAT(opened.back(), testing::EndsWith(std::string("/Pages/") + guide.page));
    Play("key back\n wait 0.3");
  }
}

TEST_F(BattlePanelJourney, WithoutATicketTheStartSaysSoAndMatchesNothing) {
  At(hours(13));
  OpenPanel("tickets=0 ad=no");
  Play("tap uiStartTicket/btnStart\n until UISystemPopup");
  driver->Expect("UISystemPopup", Text("TEXT_NOT_ENOUGH_SPECIAL_TICKET"));
  EXPECT_EQ(wire->Served("ToS_FIND_LOBBY_SERVER"), 0);
}

// The start looks for the battle's lobby server and matches with the page's runner and ride.
TEST_F(BattlePanelJourney, WithATicketTheStartMatchesABattleWithThePagesTeam) {
  At(hours(13));
  OpenPanel("tickets=3 own=C002");
  GameOptions::SetQuickSettingData("BATTLE_CHARACTER_SPEEDRUN", "C002_C1");
  Reopen();
  ASSERT_EQ(Loadout().character, "C002_C1");
  Play("tap uiStartTicket/btnStart");
  driver->Until([&] { return wire->Served("ToS_FIND_LOBBY_SERVER") == 1; }, "the lookup");
  driver->Until([] { return GameData::Get().battlePlaySetting.character == "C002_C1"; }, "the battle's team");
  EXPECT_EQ(GameData::Get().battlePlaySetting.ride, Loadout().ride);
}

// A player who comes back from another app while a battle is being matched finds the page again, not a match.
TEST_F(BattlePanelJourney, ReturningFromTheBackgroundCancelsMatching) {
  At(hours(13));
  OpenPanel("tickets=3");
  Play("tap uiStartTicket/btnStart");
  driver->Until([] { return UIMatchLoading::Instance() && UIMatchLoading::Instance()->IsCancelShown(); },
                "the cancel button", 6);
  // The battle's pool races whoever it holds 8 s after the first came by the server's clock, which is the game's own
  // simulated one, and the player is back 4.5 s in.
  Play("away 0.5");
  driver->Until([] { return !UIMatchLoading::Instance()->IsOpen(); }, "the overlay to close", 2);
  EXPECT_FALSE(UIMatchLoading::Instance()->IsMatched());
  Play("wait 6");
  EXPECT_TRUE(Shows("UIBattlePanel"));
  EXPECT_NE(SocketManager::Instance()->GetServerType(), SocketManager::SEVER_TYPE::GAME);
}

}  // namespace
}  // namespace tambrel
