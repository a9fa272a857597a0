/*
 * Feeds one championship record to the signed-in player's GameData and checks the rankings, cut
 * lines, friends and guild drawn from it. SetUp receives the full record for each test, and some
 * tests then change single fields or send a second record. The sample player appears in it as
 * 1001, so changing a score there can move several expected orders at once. The last tests set the
 * top list, party bonus and today's specials directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/app/game_options.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/thema_run_data.h"
#include "engine/base/json_record.h"
#include "engine/scene/world.h"
#include "records/run_records.h"
#include "records/social_records.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kTermRecord = R"({
  "termScore": 800, "termGrade": "B4", "resetLeftsec": 3659, "presentToFriendCount": 2, "sendFriends": ["2"],
  "termLeagueDatas": {"3": {"termScore": 0}, "1001": {"termScore": 800}, "2": {"termScore": 900}},
  "lastTermLeagueDatas": {"1001": {"termScore": 600}},
  "lastTermIngameFriendDatas": {"2": {"termScore": 700}},
  "myFriends": {"2": {"termScore": 900}, "4": {"termScore": 10}},
  "termFriendDatas": {"2": {"termScore": 1}, "5": {"termScore": 20}},
  "runningPartner": {"2": {}, "4": {}},
  "themeRunInfo": {"themeRunType": "FOREST"},
  "themeRunLeagueDatas": {"1001": {"trTermScore": 50}, "2": {"trTermScore": 70}, "3": {}},
  "championWeek": {"2": {}},
  "guildInfo": {"guildId": "7", "guildFairyData": [{"fairyId": 1}],
                "guildMembers": {"6": {"grade": "MASTER", "termScore": 1500, "picture": "six"}}}
})";

class TermRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the record arrives, so that its rankings can count NPC_1. The name unlisted has
    // no row in dummyfriend and appears in no ranking.
    state.npcFriendList = {"1", "unlisted"};
    Receive(kTermRecord);
  }
  void Receive(std::string_view json) { state.ParseChampionshipDatas(FromJson<ToC_REFRESH_TERMRECORD>(json).value()); }

  static std::vector<std::string> IdsOf(const SharedList<GameUserData>& users) {
    std::vector<std::string> ids;
    for (const auto& user : users) ids.push_back(user->userID);
    return ids;
  }
  static std::vector<int64_t> ScoresOf(const std::vector<GameCutLineData>& lines) {
    std::vector<int64_t> scores;
    for (const GameCutLineData& line : lines) scores.push_back(line.cutScore);
    return scores;
  }

  World world;
  GameData& state = SignInSamplePlayer({
      {"championshipclasscutline", {"0|0", "1|1", "2|500", "3|1000", "4|2000"}},
      {"dummyfriend", {"1|NPC_1|RANK:1|5|3"}},
  });
};

TEST_F(TermRecordTest, PlacesThePlayerInEveryRanking) {
  EXPECT_THAT(IdsOf(state.GetChampionshipRankingList()), ElementsAre("2", "1001", "3"));
  EXPECT_EQ(state.myChampionshipLeagueRanking, 2);
  // Friend 2 stands in two lists with different scores, and the 900 of myFriends wins over the 1
  // of termFriendDatas; otherwise 2 would come last.
  EXPECT_THAT(IdsOf(state.GetChampionshipFriendRankingList()), ElementsAre("NPC_1", "2", "1001", "5", "4"));
  EXPECT_EQ(state.myChampionshipLeagueFriendRanking, 3);
  EXPECT_EQ(state.myChampionshipLastLeagueRanking, 1);
  EXPECT_EQ(state.myChampionshipLastLeagueFriendRanking, 3);
  EXPECT_EQ(state.themaRunInfoData->ranking, 2);
  // 800 points lie between the cut lines of league 2 at 500 and league 3 at 1000.
  EXPECT_EQ(state.championshipExpectedLeague, 2);
  // 3659 seconds are 60 full minutes and 59 seconds; the rest is dropped.
  EXPECT_EQ(state.GetChampionshResetLeftMinute(), 60);
}

TEST_F(TermRecordTest, CutLinesAreRivalsGuildMatesAndTheLeaguesAbove) {
  // From the player's own 800 upwards: rival 2 at 900, league 3 at 1000, guild mate 6 at 1500 and
  // league 4 at 2000. Lower scores and cut lines are left out.
  EXPECT_THAT(ScoresOf(state.GetChampionshipCutLineDataList()), ElementsAre(800, 900, 1000, 1500, 2000));
  // The thema run keeps lower scores too, and a league member without a score counts as 0.
  EXPECT_THAT(ScoresOf(state.GetThemarunCutLineDataList()), ElementsAre(0, 50, 70));
}

TEST_F(TermRecordTest, FriendsAreOtherPlayersAndGetOnePresentEach) {
  EXPECT_THAT(IdsOf(state.GetFriendDatas(false)), ElementsAre("2", "5", "4"));
  // With true the list holds only myFriends, so 5, known from termFriendDatas alone, is missing.
  EXPECT_THAT(IdsOf(state.GetFriendDatas(true)), ElementsAre("2", "4"));
  EXPECT_EQ(state.myRunningPartner->userID, "4");

  GameOptions::SetInvalidFriend("5");
  EXPECT_TRUE(state.IsPossibleSendMessageFriend("4", false));
  // In turn: no id, a friend already in sendFriends, one marked invalid just above, and the
  // player.
  for (const char* id : {"", "2", "5", kSampleUserId}) EXPECT_FALSE(state.IsPossibleSendMessageFriend(id, false)) << id;
  EXPECT_TRUE(state.IsPossibleSendMessageFriend("NPC_1", true));
  // The sent list holds the table's number 1, not the user id NPC_1.
  state.sendNpcList = {"1"};
  EXPECT_FALSE(state.IsPossibleSendMessageFriend("NPC_1", true));
  // With no presents left, even a friend who could get one a moment ago is refused.
  state.presentToFriendCount = 0;
  EXPECT_FALSE(state.IsPossibleSendMessageFriend("4", false));
}

// The photo of 6 is known only through the guild, so it is checked before the empty record drops
// that guild.
TEST_F(TermRecordTest, AnEmptyRecordDropsLeagueAndGuildButKeepsTopListsAndThemaRun) {
  EXPECT_EQ(state.GetUserPhotoUrl("6"), "six");
  Receive("{}");
  EXPECT_EQ(state.myChampionshipLeagueRanking, 0);
  EXPECT_FALSE(state.guildData);
  EXPECT_THAT(state.guildFairyDatas, IsEmpty());
  EXPECT_FALSE(state.myRunningPartner);
  EXPECT_TRUE(state.IsTop100User("2"));
  EXPECT_EQ(state.themaRunLeagueUserDatas.size(), 3u);
}

TEST_F(TermRecordTest, TheTopHundredListsItsGuildsHighestFirst) {
  state.ParseTop100Datas(
      FromJson<ToC_TOP_RANKING>(R"({"guildList":[{"guildName":"a","gxp":10},{"guildName":"b","gxp":20}]})").value());
  const auto guilds = state.GetTop100GuildDatas();
  ASSERT_EQ(guilds.size(), 2u);
  EXPECT_EQ(guilds[0]->guildName, "b");
}

// Many levels cannot make up for few objects: with 4 objects, 30 levels give rank 1 and 0.6, and
// 999 levels only rank 3 and 0.4. At rank 5 the gauge stays full at 1 instead of starting again at
// 0.
TEST_F(TermRecordTest, APartyEarnsItsRankFromObjectsLevelsAndGuildPoints) {
  const struct {
    int objects, levels, guildPoints;
    float rank, gauge;
  } kCases[] = {{0, 0, 0, 1, 0},      {4, 30, 0, 1, 0.6f},  {9, 9, 0, 2, 0},
                {40, 70, 0, 4, 0.8f}, {4, 999, 0, 3, 0.4f}, {16, 95, 2, 5, 1}};
  for (const auto& [objects, levels, guildPoints, rank, gauge] : kCases) {
    state.ParseChampionshipPartyBonusRank(objects, levels, guildPoints);
    EXPECT_EQ(state.championshipPartyBonusByRankBouns, rank) << objects << " objects, " << levels << " levels";
    // The gauge is a computed fraction, so it is compared with a tolerance, while the rank is a
    // whole number and compared exactly.
    EXPECT_FLOAT_EQ(state.championshipPartyBonusByRankGauge, gauge) << objects << " objects, " << levels << " levels";
  }
}

TEST_F(TermRecordTest, TodaysBonusNeedsEverySpecialInTheTeam) {
  state.ParseChampionshipTodaySpecialDatas(std::vector<P_TodaySpecial>{{"C002", 3}, {"P001", 1}});
  EXPECT_EQ(state.GetChampionshipTodaySpecialBonusLevel("C002"), 3);
  // A costume code counts for its character, so C002_C4 meets the special C002. The pet is still
  // missing, so there is no bonus yet.
  GamePlayData::Get().readyCharCode = "C002_C4";
  EXPECT_FALSE(state.IsTodaySpecialBonus());
  GamePlayData::Get().readyPetCode = "P001_C1";
  EXPECT_TRUE(state.IsTodaySpecialBonus());
}

}  // namespace
}  // namespace tambrel
