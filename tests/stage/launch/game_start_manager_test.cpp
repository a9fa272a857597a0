/*
 * Starts runs of several kinds through the one GameStartManager and checks what they write into
 * GamePlayData, the shared state that describes the run to come. SceneManager's IsLoading tells
 * whether a start went as far as leaving the current scene, so a refused start must leave it
 * false. The fixture signs in a sample player and hands that player's team to the starts. Where a
 * RecordingAttribution is installed, it gathers the event names that the starts report, which
 * shows how far a start came before it stopped.
 */
#include "run/stage/game_start_manager.h"

#include <gmock/gmock.h>

#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/mission_event_data.h"
#include "drive/sight.h"
#include "support/essentials.h"
#include "support/player_state.h"
#include "support/scripted_services.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

// Any group map will do: these tests never step as far as the scene.
constexpr char kGroup[] = "G_CALC_A";

class Launcher : public EssentialsTest {
 protected:
  void SetUp() override {
    EssentialsTest::SetUp();
    // Two battle rows are enough: RED is a race the game can start, while BEST names HIGHSCORE,
    // which the tests expect to be turned away. The team is held by value, so a test can change
    // its character.
    team = SignInSamplePlayer(
               {{"guildbattle",
                 {fmt::format("RED||||||POPUP_RUN_CANNOT_START|||MULTI|SURVIVAL|REDZONE||BG3_2;5|{0}|{0}|{0}", kGroup),
                  fmt::format("BEST||||||POPUP_RUN_CANNOT_START|||MULTI|HIGHSCORE|||BG3_2;5|{0}|{0}|{0}", kGroup)}}})
               .CurPlaySetting();
  }

  static GameStartManager& Start() { return *GameStartManager::Instance(); }
  static GamePlayData& Ready() { return GamePlayData::Get(); }

  PlaySetting team;
};

// The two starts run back to back without a reset, so anything the second does not overwrite or
// clear would show up here. The first fills the coin, background and tile; the second must bring
// them back to empty, empty and -1.
TEST_F(Launcher, EachStartLeavesNoTraceOfTheOneBefore) {
  const auto& attribution = Attribution::Install<RecordingAttribution>();
  const auto event = std::make_shared<MissionEventData>("EVT_MISSIONREWARD_1", "ID=M1");
  event->eventCoin = "ACORN";
  GameData::Get().AddEventData("EVT_MISSIONREWARD_1", event);

  Start().StartEpisodeModeGame(
      {.id = "1_2_3", .type = "B:5", .background = "BG2_1", .tile = "3", .middleMapGroup = kGroup}, team);
  EXPECT_TRUE(Ready().isBonusPlay);
  EXPECT_FALSE(Ready().isBossPlay);
  // The type "B:5" gives a bonus run, not a boss run, with 5000 hit points.
  EXPECT_EQ(Ready().readyBossMaxHp, 5000);
  EXPECT_EQ(Ready().readyTileCode, 3);
  EXPECT_EQ(Ready().eventCoinID, "ACORN");
  EXPECT_TRUE(SceneManager::Instance()->IsLoading());

  // With the event gone, the coin must be worked out anew; a kept "ACORN" would fail below.
  GameData::Get().eventDataDic.clear();
  Start().StartExperienceGame(0, 2, 25, team, true);
  EXPECT_TRUE(Ready().IsNormalPlay());
  EXPECT_EQ(Ready().eventCoinID, "");
  EXPECT_EQ(Ready().readyBgCode, "");
  EXPECT_EQ(Ready().readyTileCode, -1);
  EXPECT_EQ(Ready().readySubPlayMode, SubPlayMode::kExperienceFromSelectBox);
  EXPECT_EQ(Ready().readyExperienceAwaken, 2);
  EXPECT_THAT(Ready().readyRandomKey, testing::MatchesRegex("[0-9]{20}"));
  EXPECT_EQ(Ready().readyRelayCharCode, team.relayChar);
  // The list is matched whole, so the experience start must report no event of its own. The
  // episode's event name ends in the stage id.
  EXPECT_THAT(attribution.events, ElementsAre("15_episode_start1_2_3"));
}

TEST_F(Launcher, ABossComesAsTheServerLeftItOrElseAtLevelOne) {
  const BossDetailData stage{.id = "A", .middleMapGroup = kGroup};
  BossData boss;
  boss.id = "A";
  boss.maxHP = 9000;
  boss.damagedHP = 2500;
  Start().StartBossGame(&boss, stage, team);
  EXPECT_TRUE(Ready().isBossPlay);
  // Maximum and damage are kept apart, and the boss goes on with what is left: 9000 - 2500 = 6500.
  EXPECT_EQ(Ready().readyBossMaxHp - Ready().readyBossDamagedHp, 6500);

  // Both the character and the boss record change for this start, so the values below hold for
  // that pair of inputs. A null boss is a valid argument here.
  team.character = "C004_C1";
  Start().StartBossGame(nullptr, stage, team);
  EXPECT_TRUE(Ready().isBonusPlay);
  EXPECT_EQ(Ready().readyBossMaxHp, 1000);
  EXPECT_EQ(Ready().readyBossPlaySec, 100);
}

TEST_F(Launcher, ABattleTakesItsModeAndLookFromItsRow) {
  GameData::Get().battleID = "RED";
  Start().StartBattleGame({"42"}, team);
  EXPECT_EQ(Ready().readyPlayMode, PlayMode::kSurvivor);
  EXPECT_EQ(Ready().readySubPlayMode, SubPlayMode::kRedZone);
  // The row's "BG3_2;5" is split at the semicolon into background code and tile number.
  EXPECT_EQ(Ready().readyBgCode, "BG3_2");
  EXPECT_EQ(Ready().readyTileCode, 5);
}

// These refusals are silent: no loading and no popup. An unknown battle id stops before any event
// is reported, while the BEST row is found and reported first, and only then stopped by its mode.
TEST_F(Launcher, ABattleTheTablesLackOrThatIsNoRaceStartsNothing) {
  const auto& attribution = Attribution::Install<RecordingAttribution>();
  GameData::Get().battleID = "NONE_SUCH";
  Start().StartBattleGame({"42"}, team);
  EXPECT_TRUE(attribution.events.empty());

  GameData::Get().battleID = "BEST";
  Start().StartBattleGame({"42"}, team);
  EXPECT_THAT(attribution.events, ElementsAre("23_battle_start"));
  EXPECT_EQ(Ready().readyPlayMode, "");
  EXPECT_FALSE(SceneManager::Instance()->IsLoading());
  EXPECT_TRUE(FindVisible("UISystemPopup/lblText").empty());
}

TEST_F(Launcher, ARunThatCannotBeSetUpSaysSoAndStaysPut) {
  const ChampionshipPartyRoomData keylessRoom;
  const std::function<void()> starts[] = {
      [&] { Start().StartChampionshipGame(0, team, &keylessRoom); },
      [&] { Start().StartChallengeGame({.middleMap = kGroup}, team); },
      [&] { Start().StartPracticeGame({}, team); },
  };
  // All three starts must raise the same popup. It is closed at the end of each turn, or the next
  // turn's check could pass on the popup of the one before.
  for (const auto& start : starts) {
    start();
    EXPECT_FALSE(SceneManager::Instance()->IsLoading());
    driver->Expect("UISystemPopup/lblText", TextDataManager::GetText("POPUP_RUN_CANNOT_START"));
    UISystemPopup::Instance()->Close();
  }
}

}  // namespace
}  // namespace tambrel
