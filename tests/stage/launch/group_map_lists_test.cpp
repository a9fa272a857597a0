/*
 * Checks how the lists of map groups for championship, trial, thema and battle runs are drawn from
 * a key, a starting stage and the player's data. The functions return the groups to load at once
 * and also write to GamePlayData, where the tests read the backgrounds, speeds and remaining maps.
 * Because that state is shared, a test that draws more than once resets it in between. Input that
 * cannot give a full run is answered with a StartRefusal exception.
 */
#include "run/stage/launch/group_map_lists.h"

#include <gmock/gmock.h>

#include <set>

#include "core/resources/game_tables.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "records/tables/battle_data.h"
#include "run/stage/launch/start_refusal.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

// A fixed key, so that the stage order can be compared with exact rows. It has twenty digits, as
// the launch tests expect of a generated key.
constexpr char kKey[] = "01230123012301230123";

class GroupMapLists : public testing::Test {
 protected:
  std::vector<std::string> Backgrounds(size_t first, size_t count) const {
    std::vector<std::string> codes;
    // The bounds-checked at() makes a list that came out too short fail the test instead of being
    // read past its end.
    for (size_t i = first; i < first + count; ++i) codes.push_back(play.readyChampionShipBgs.at(i).bgCode);
    return codes;
  }

  static const ChampionshipMapData& Ends(const std::string& id) { return *Tables().GetChampionshipMapData(id); }
  static const ChampionshipData& StageRow(int number) { return *Tables().GetChampionshipData(std::to_string(number)); }

  // Members are built in this order, so the world exists before the sample player is signed in.
  // The two references below point at shared state, not at copies.
  World world;
  GameData& user = SignInSamplePlayer();
  GamePlayData& play = GamePlayData::Get();
};

// Starting at index 2 of 25 stages leaves 23, each with a background and four maps, 92 in all. The
// first ten stages are returned (40 maps) and the other thirteen stay in readyChampionShipMaps
// (52). The index counts from 0 and the level from 1, so index 2 is level 3.
TEST_F(GroupMapLists, AChampionshipLoadsTenStagesAndParksTheRest) {
  const GroupMapList list = GetChampionshipMapGroupFiles("C002_C1", 2, kKey);
  ASSERT_EQ(list.size(), 40u);
  EXPECT_EQ(play.readyChampionShipMaps.size(), 52u);
  ASSERT_EQ(play.readyChampionShipBgs.size(), 23u);
  EXPECT_EQ(play.readyChampionShipLevel, 3);
  EXPECT_EQ(play.readyChampionShipStartScore, StageRow(3).startScore);
  ASSERT_EQ(play.readyChampionShipSpeeds.size(), 8u);
  EXPECT_EQ(play.readyChampionShipSpeeds.front(), StageRow(3).speed);

  const ChampionshipMapData& home = Ends(play.readyChampionShipBgs[0].bgCode);
  const auto zone = AnyOf("G_CALC_A", "G_CALC_B");
  // Each stage is a start, a middle, a finish and a zone map. The opening stage takes the long
  // start map and the next one the short. Either of two groups is accepted as the zone.
  EXPECT_THAT(std::span(list).first(8),
              ElementsAre(home.GetLongStartMap(0), StageRow(3).GetMiddleMap(1, 0), home.GetFinishMap(0), zone,
                          home.GetShortStartMap(0), StageRow(4).GetMiddleMap(1, 1), home.GetFinishMap(0), zone));
}

TEST_F(GroupMapLists, BeginnersStayAtHomeLongerAndThenEveryRoundVisitsFourWorlds) {
  // The leagues sit on both sides of each change: 5 to 6 goes from three home stages to two, and
  // 10 to 11 from two to one.
  for (const auto [league, homeStages] : {std::pair{5, 3u}, {6, 2u}, {10, 2u}, {11, 1u}}) {
    SCOPED_TRACE(league);
    play.ResetAllDatas();
    user.championshipLeague = league;
    GetChampionshipMapGroupFiles("C007_C2", 0, kKey);
    EXPECT_THAT(Backgrounds(0, homeStages), Each(StartsWith("BG7_")));
    // Only whole rounds of four are checked. With three home stages the rounds begin at 3, 7, 11,
    // 15 and 19, and the last two of the 25 stages are left over.
    for (size_t first = homeStages; first + 4 <= 25; first += 4) {
      std::set<char> worlds;
      // In a code such as "BG7_1" the character at index 2 is the world's digit.
      for (const std::string& code : Backgrounds(first, 4)) worlds.insert(code[2]);
      EXPECT_EQ(worlds.size(), 4u);
      EXPECT_TRUE(worlds.contains('7'));
    }
  }
}

TEST_F(GroupMapLists, ATrialPlaysTheTailOfItsKeysSequence) {
  Random::Seed(5);
  GetExperienceMapGroupFiles(0, 0, "9158");
  const std::vector<std::string> tail = Backgrounds(7, 18);
  play.ResetAllDatas();
  // Seed and key are the same as for the first draw, so the starting stage is the only difference:
  // beginning at 7 must give entries 7 to 24 of the full sequence, 18 in all.
  Random::Seed(5);
  GetExperienceMapGroupFiles(7, 0, "9158");
  ASSERT_EQ(play.readyChampionShipBgs.size(), 18u);
  EXPECT_EQ(Backgrounds(0, 18), tail);
}

TEST_F(GroupMapLists, AThemaRunNeverShowsABackgroundTwiceInARow) {
  // This draw takes no key, so it is repeated many times to catch a repeat that turns up only by
  // chance.
  for (int draw = 0; draw < 30; ++draw) {
    play.ResetAllDatas();
    ASSERT_EQ(GetThemaRunMapGroupFiles(1, 4).size(), 12u);
    const std::vector<std::string> codes = Backgrounds(0, 3);
    EXPECT_THAT(codes, Each(StartsWith("BG4_")));
    EXPECT_EQ(std::ranges::adjacent_find(codes), codes.end());
  }
}

TEST_F(GroupMapLists, ABattleFollowsItsKey) {
  const BattleData hunt{.title = "POPUP_RUN_CANNOT_START",
                        .battlePlayType = BattleData::BattlePlayType::Hunting,
                        .startMaps = {"S0", "S1"},
                        .mapGroups = {"M0", "M1", "M2"},
                        .finishMaps = {"F0", "F1"}};
  // The picks agree with 5 modulo the length of each list: 5 mod 2 = 1 gives S1 and F1, and 5 mod
  // 3 = 2 gives M2. The stored key is longer than the one passed in, but still begins with its
  // digit.
  EXPECT_THAT(GetBattleMapGroupFiles(hunt, "5"), ElementsAre("S1", "M2", "F1"));
  EXPECT_THAT(play.readyBattleRandomKey, StartsWith("54637"));
  EXPECT_EQ(play.readyBattleRandomKey.size(), 41u);
}

TEST_F(GroupMapLists, IncompleteDataIsRefused) {
  EXPECT_THROW(GetChampionshipMapGroupFiles("C001_C1", 0, ""), StartRefusal);
  EXPECT_THROW(GetChampionshipMapGroupFiles("C001_C1", 10, kKey), StartRefusal);
  EXPECT_THROW(GetChampionshipMapGroupFiles("C001_C1", -1, kKey), StartRefusal);
  EXPECT_THROW(GetThemaRunMapGroupFiles(0, 99), StartRefusal);
  // Two start maps stand here against a single finish map.
  EXPECT_THROW(GetBattleMapGroupFiles({.startMaps = {"S0", "S1"}, .mapGroups = {"M"}, .finishMaps = {"F0"}}, kKey),
               StartRefusal);
  // The cases that damage the shared player data come last, so that the calls above are refused
  // for their own arguments: first a character list cut to three, then a championship table of a
  // single row.
  user.characterDataList.resize(3);
  EXPECT_THROW(GetChampionshipMapGroupFiles("C001_C1", 0, kKey), StartRefusal);
  SignInSamplePlayer({{"championship", {"1|30"}}});
  EXPECT_THROW(GetChampionshipMapGroupFiles("C001_C1", 0, kKey), StartRefusal);
}

}  // namespace
}  // namespace tambrel
