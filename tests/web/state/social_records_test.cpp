/*
 * Checks how chat lines, guilds, missions, fairies and other players' seasons are read from their
 * records. Guild tests first load the tables they need through the fixture, because levels and
 * card counts are looked up there. A guild record also writes its fairies into the shared store,
 * so those tests look at both the guild and GameData.
 */
#include <gmock/gmock.h>

#include "core/web/state/base62.h"
#include "core/web/state/chat_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_fairy_data.h"
#include "record_fixture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::Pointee;
using SocialRecords = RecordTest;

// Digits run 0-9, A-Z, a-z, so ZZ is 35 * 62 + 35 = 2205. A character outside them counts as -1:
// A-1 is 10 * 3844 - 62 + 1 = 38379.
TEST_F(SocialRecords, TimeStampsAreReadInBase62) {
  const std::pair<const char*, int64_t> cases[] = {{"", 0}, {"z", 61}, {"ZZ", 2205}, {"A-1", 38379}, {"-", -1}};
  for (const auto& [text, value] : cases) EXPECT_EQ(Base62::FromBase62(text), value) << text;
  // Forty digits do not fit in 64 bits, so only a result other than zero is asked for.
  EXPECT_NE(Base62::FromBase62(std::string(40, 'z')), 0);
}

// The first part is a base 62 time, so 10 is 62. A type's name in second place sets the type and
// leaves the sender empty, but None there is taken as a sender. With fewer than three parts the
// whole line becomes an error text.
TEST_F(SocialRecords, AChatLineIsSplitAtItsFirstThreeBars) {
  using enum ChatData::ChatType;
  EXPECT_THAT(ChatData(4, "10|77|hello|a|b"), FieldsAre(4, 62, None, "77", "hello", "a|b"));
  EXPECT_THAT(ChatData(0, "|InviteGame|77_5"), FieldsAre(0, 0, InviteGame, "", "77_5", ""));
  EXPECT_THAT(ChatData(0, "1|None|hi"), FieldsAre(0, 1, None, "None", "hi", ""));
  EXPECT_THAT(ChatData(0, "10|77"), FieldsAre(0, 0, None, "", "ChatData Error 10|77", ""));
}

TEST_F(SocialRecords, AGuildKeepsWhatARefreshLeavesOut) {
  UseTables({{"guildrankup", R"({"0": ["1", "0", "100", "0"], "1": ["2", "100", "300", "0"]})"}});
  GuildData guild({.guildName = "Hares",
                   .guildDesc = "Fast",
                   .guildType = "CLOSE",
                   .guildMembers = {{{"7", {.grade = "MASTER"}}, {"8", {.nickname = "Gone"}}}}});
  guild.RefreshGuildData({.guildDesc = "Faster", .gxp = 150});
  EXPECT_EQ(guild.guildName, "Hares");
  EXPECT_EQ(guild.joinType, GuildData::kJoinClosed);
  // 150 points lie between the 100 and 300 of the second row, which stands for level 2.
  EXPECT_EQ(guild.guildLevel, 2);
  EXPECT_EQ(guild.GetGuildMemberCount(), 2);
  EXPECT_EQ(guild.GetGuildMasterData()->userName, "7");
  // A member without a grade counts as having quit, yet remains in the member count.
  EXPECT_TRUE(guild.GetGuildMemberData("8")->isQuit);

  guild.RefreshGuildMemberData("7", "Boss", "N");
  EXPECT_EQ(guild.GetGuildMemberData("7")->userName, "Boss");
  guild.GetGuildMemberData("7")->RefreshGuildMemeberData({.ext = {{{"GDGRADE", "REGULAR"}}}});
  EXPECT_FALSE(guild.IsGuildMaster("7"));

  // An empty member map clears the members, whereas a missing one keeps them.
  guild.RefreshGuildData({.guildDesc = "Empty", .guildMembers = TextMap<P_GuildMemberData>{}});
  EXPECT_EQ(guild.GetGuildMemberCount(), 0);
}

// A mission whose reward can be collected leads, then the live ones by time left. The received one
// goes last despite its 9 seconds, and the one with no time left is dropped.
TEST_F(SocialRecords, AGuildListsItsLiveMissionsMostUrgentFirst) {
  const GuildData guild({.guildDesc = "-",
                         .guildMissionDatas = {{{"received", {.reward = "GOLD:1;COMPLETE", .leftSec = 9}},
                                                {"later", {.leftSec = 100, .goal = 1}},
                                                {"expired", {}},
                                                {"sooner", {.leftSec = 50, .goal = 1}},
                                                {"done", {.leftSec = 300}}}}});
  const auto named = [](const char* id) { return Pointee(Field(&MissionData::id, id)); };
  EXPECT_THAT(guild.guildMissionDatas, ElementsAre(named("done"), named("sooner"), named("later"), named("received")));
  EXPECT_EQ(guild.GetReceptibleGuildMissionCount(), 1);
}

TEST_F(SocialRecords, AGuildRecordWithFairiesReplacesTheStoresAndOneWithoutKeepsThem) {
  UseTables({{"fairylevelup", R"({"0": ["20", "GOLD:5"]})"}});
  GuildData guild({.guildDesc = "-", .guildFairyData = {{{.fairyId = 1, .level = 1}, {.fairyId = 2, .level = 2}}}});
  ASSERT_EQ(store.guildFairyDatas.size(), 2u);
  EXPECT_EQ(store.guildFairyDatas[0]->GetLevelUpRequireCardCount(), 20);
  EXPECT_FALSE(store.guildFairyDatas[0]->IsCompletedLevelUp());
  // The table has no row for level 2, so no cards are asked for and the fairy counts as complete.
  EXPECT_EQ(store.guildFairyDatas[1]->GetLevelUpRequireCardCount(), 0);
  EXPECT_TRUE(store.guildFairyDatas[1]->IsCompletedLevelUp());

  guild.RefreshGuildData({.guildDesc = "-"});
  EXPECT_EQ(store.guildFairyDatas.size(), 2u);
  const GuildData next({.guildDesc = "-", .guildFairyData = {{{.fairyId = 3, .level = 1}}}});
  ASSERT_EQ(store.guildFairyDatas.size(), 1u);
  EXPECT_EQ(store.guildFairyDatas[0]->fairyIndex, 3);
}

// The letter is the index divided by five and the number the remainder plus one: 7 is row B,
// column 3. Anything outside 0 to 24, or not a number, gives A01.
TEST_F(SocialRecords, GuildIconsFillAGridOfFiveByFive) {
  const std::pair<int, const char*> cases[] = {{7, "B03"}, {24, "E05"}, {25, "A01"}, {-1, "A01"}};
  for (const auto& [index, code] : cases) EXPECT_EQ(GuildData::GetGuildIconString(index), code);
  EXPECT_EQ(GuildData::GetGuildIconSpriteName("icon"), "Icon_Guild_Mark_120_A01");
}

TEST_F(SocialRecords, APlayersSeasonsComeFromTheExtension) {
  GameUserData user("7", {.ext = {{{"BSTSCR_S1", "1200"}, {"BSTSCR_S3", "900"}, {"BSTSTG_S4", "12"}, {"X_SUM", "9"}}}},
                    {{.season = "S3", .termOptions = "C001:5:0"}});
  EXPECT_EQ(user.seasonBestScore, 1200);
  // The highest season comes from any season key, here the BSTSTG one of season 4.
  EXPECT_EQ(user.maximumSeason, 4);
  EXPECT_EQ(user.GetSeasonScore(2), 0);
  EXPECT_EQ(user.GetSeasonScore(3), 900);

  user.friendType = FriendType::NORMAL;
  // An empty refresh clears the friend type and the extension, but the season options given at
  // construction stay.
  user.RefreshData({});
  EXPECT_EQ(user.friendType, FriendType::None);
  EXPECT_EQ(user.GetSeasonScore(3), 0);
  EXPECT_EQ(user.GetExtensionValue("CSPLAY"), "0");
  EXPECT_EQ(user.GetSeasonTermOption(3), "C001:5:0");
}

}  // namespace
}  // namespace tambrel
