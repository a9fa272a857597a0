/*
 * Checks two calculations that SocketManager makes from shared game state: the places of a
 * battle's members and the bonus of a party. Rank writes the mode and the members' records into
 * GamePlayData and GameData, has the manager sort them and reads the grades back. The bonus test
 * puts a room into GameData, lets the manager count it and compares the outcome with counts made
 * by hand. Both work on global objects, so TearDown empties what they filled.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "drive/essentials.h"
#include "socket/socket_manager.h"
#include "web/scripted_session.h"

namespace tambrel {
namespace {

using State = PLAYER_STATE;

// The defaults let a case give only what its mode looks at. The order matters in the braces:
// {PLAYER_STATE_DIE, 0, 0, 500} is a member who got 500 meters with no time and no points. In
// survivor cases the points are the hearts.
struct Member {
  State state;
  float playTime = 0;
  int point = 0;
  int meters = 0;
};

class BattleRankingTest : public testing::Test {
 protected:
  void SetUp() override {
    StartEssentials();
    sockets = SocketManager::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use sockets
    // without checking it again.
    ASSERT_TRUE(sockets);
  }

  // These objects outlive the fixture, and a mode or record left behind would reach the next test.
  void TearDown() override {
    GamePlayData::Get().readyPlayMode.clear();
    GameData::Get().championshipPartyPlayerDatas = {};
    GameData::Get().championshipPartyRoomData = nullptr;
  }

  // Members A, B, C, D in that order, ranked as the mode ranks them; their grades in the same order.
  std::vector<int> Rank(const char* mode, const std::vector<Member>& members) {
    GamePlayData::Get().readyPlayMode = mode;
    auto& records = GameData::Get().championshipPartyPlayerDatas;
    // Emptied through the reference, so the shared list itself starts anew for each case.
    records = {};
    for (size_t at = 0; at < members.size(); ++at) {
      auto record = std::make_shared<ChampionshipPartyPlayerData>();
      // Turns 0 into "A", 1 into "B" and so on.
      record->playerId = std::string(1, static_cast<char>('A' + at));
      record->state = members[at].state;
      record->playTime = members[at].playTime;
      record->point = members[at].point;
      record->distanceMeter = members[at].meters;
      // A starting value that stays visible if the sort leaves the member alone, which is what the
      // test outside a battle relies on.
      record->grade = 2;
      records.Add(record->playerId, record);
    }
    sockets->SortBattleRanking();
    std::vector<int> grades;
    // Read in the order of the members, not of their places.
    for (const auto& [id, record] : records) grades.push_back(record->grade);
    return grades;
  }

  ScriptedWebServer web;
  // Takes web by reference at construction, so web has to stay declared above it.
  std::optional<ScriptedSession> session{std::in_place, web};
  Ref<SocketManager> sockets;
};

TEST_F(BattleRankingTest, EachBattleRanksItsMembersByItsOwnMeasure) {
  struct Case {
    const char* what;
    const char* mode;
    std::vector<Member> members;
    // Places count from 0 and stand in the members' order: {1, 0, 2, 3} puts B first and A second.
    std::vector<int> grades;
  };
  // Ties differ by mode. In hunting, two members with 25 points behind one with 40 both get 1, the
  // better place of the two. In survivor, two runners with 2 hearts behind a finisher both get 2,
  // the worse one. A retired hunter gets 3 even in a pair, and its 90 points still push the other
  // member to 1.
  const std::vector<Case> cases = {
      {"speed run: the finished by time, then the running, then the gone",
       PlayMode::kSpeedRun,
       {{State::PLAYER_STATE_FINISH, 62.3f},
        {State::PLAYER_STATE_FINISH, 60.1f},
        {State::PLAYER_STATE_PLAY},
        {State::PLAYER_STATE_DISCONNECTED}},
       {1, 0, 2, 3}},
      {"speed run: runners still on the way share a place",
       PlayMode::kSpeedRun,
       {{State::PLAYER_STATE_PLAY}, {State::PLAYER_STATE_FINISH, 50}, {State::PLAYER_STATE_PLAY}},
       {1, 0, 1}},
      {"survivor: the finisher first, runners tied on hearts after those ahead, the dead by distance",
       PlayMode::kSurvivor,
       {{State::PLAYER_STATE_FINISH, 0, 3},
        {State::PLAYER_STATE_PLAY, 0, 2},
        {State::PLAYER_STATE_PLAY, 0, 2},
        {State::PLAYER_STATE_DIE, 0, 0, 500}},
       {0, 2, 2, 3}},
      {"survivor: two out of hearts, the one who went further ahead",
       PlayMode::kSurvivor,
       {{State::PLAYER_STATE_DIE, 0, 0, 300}, {State::PLAYER_STATE_DIE, 0, 0, 700}},
       {1, 0}},
      {"hunting: by points, equal points sharing a place",
       PlayMode::kHunting,
       {{State::PLAYER_STATE_PLAY, 0, 40},
        {State::PLAYER_STATE_PLAY, 0, 25},
        {State::PLAYER_STATE_PLAY, 0, 25},
        {State::PLAYER_STATE_PLAY, 0, 10}},
       {0, 1, 1, 3}},
      {"hunting: a member who retired comes last whatever its points",
       PlayMode::kHunting,
       {{State::PLAYER_STATE_RETIRE, 0, 90}, {State::PLAYER_STATE_PLAY, 0, 10}},
       {3, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Rank(c.mode, c.members), c.grades) << c.what;
}

TEST_F(BattleRankingTest, OutsideABattleNoPlaceChanges) {
  // Ranked as a battle, a finisher and a runner would not both keep the 2 that Rank gave them.
  EXPECT_EQ(Rank(PlayMode::kChampionshipMulti, {{State::PLAYER_STATE_FINISH, 1}, {State::PLAYER_STATE_PLAY}}),
            (std::vector<int>{2, 2}));
}

// The bonus that the room's members earn together: kinds of objects, levels and a shared guild.
TEST_F(BattleRankingTest, APartysBonusCountsKindsLevelsAndTheLargestSharedGuild) {
  struct Case {
    const char* what;
    std::vector<PlaySetting> teams;
    std::vector<std::string> guilds;
    // Distinct codes over all four slots, with a character counted by the part before the
    // underscore. The mixed team has 1 character, 4 rides, 4 pets and 4 capsules, so 13; the team
    // with gaps has 4 + 3 + 2 + 1 = 10.
    int kinds;
    // Two for each member of the largest guild beyond the first: a guild of 2 gives 2, of 3 gives
    // 4, of 4 gives 6. A second pair adds nothing, and members without a guild do not form one.
    int sameGuild;
  };
  const auto team = [](std::string character, std::string ride, std::string pet, std::string capsule) {
    PlaySetting setting;
    setting.character = std::move(character);
    setting.ride = std::move(ride);
    setting.pet = std::move(pet);
    setting.capsule = std::move(capsule);
    return setting;
  };
  const std::vector<PlaySetting> mixed = {team("C001_1", "R001", "P001", "K001"),
                                          team("C001_2", "R002", "P002", "K002"), team("C001", "R003", "P003", "K003"),
                                          team("C001_4", "R004", "P004", "K004")};
  const std::vector<Case> cases = {
      {"one kind of character, every other object different", mixed, {"X", "X", "Y", "Y"}, 13, 2},
      {"three of a guild and one without", mixed, {"X", "", "X", "X"}, 13, 4},
      {"all four of one guild", mixed, {"X", "X", "X", "X"}, 13, 6},
      {"empty codes count for nothing",
       {team("C001", "", "", ""), team("C002", "R001", "", ""), team("C003", "R002", "P001", ""),
        team("C004", "R003", "P002", "K001")},
       {"", "", "", ""},
       10,
       0},
  };
  for (const Case& c : cases) {
    auto room = std::make_shared<ChampionshipPartyRoomData>();
    int64_t levels = 0;
    for (size_t at = 0; at < c.teams.size(); ++at) {
      auto member = std::make_shared<ChampionshipPartyReadyPlayerData>();
      member->playerId = std::to_string(at + 1);
      member->playSetting = c.teams[at];
      member->guildName = c.guilds[at];
      // Different levels, 7 to 10 for four members, so the sum of 34 cannot be reached by counting
      // one member four times.
      member->level = 7 + static_cast<int64_t>(at);
      levels += member->level;
      room->AddChampionshipPartyReadyPlayer(member);
    }
    GameData& data = GameData::Get();
    data.championshipPartyRoomData = room;
    sockets->RefreshPartyBonus();
    // Copied now, because the call below writes its result into the same two fields.
    const float bonus = data.championshipPartyBonusByRankBouns;
    const float gauge = data.championshipPartyBonusByRankGauge;
    // The same formula fed with the counts made by hand, so the test covers the counting and not
    // the formula.
    data.ParseChampionshipPartyBonusRank(c.kinds, static_cast<int>(levels), c.sameGuild);
    EXPECT_EQ(bonus, data.championshipPartyBonusByRankBouns) << c.what;
    EXPECT_FLOAT_EQ(gauge, data.championshipPartyBonusByRankGauge) << c.what;
    // A different count would have shown.
    data.ParseChampionshipPartyBonusRank(c.kinds, static_cast<int>(levels), c.sameGuild + 2);
    // The sum is compared because a higher count may show in the gauge, in the bonus or in both.
    EXPECT_NE(gauge + bonus, data.championshipPartyBonusByRankGauge + data.championshipPartyBonusByRankBouns) << c.what;
  }
}

}  // namespace
}  // namespace tambrel
