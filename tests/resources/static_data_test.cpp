/*
 * Feeds hand-written JSON tables to the static data loader and checks the records that come out. A
 * source function maps an asset name such as data_skill_client to its text, or to nothing when the
 * table is missing, and both the first load and a reload pull their tables through it. The small
 * tables carry no header, so their cells are matched to columns by position. Many of them mix
 * sound rows with short, empty or odd ones, to pin down which rows are kept, which are passed over
 * and which fail the whole load.
 */
#include "records/tables/static_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/archive.h"
#include "engine/base/files.h"
#include "records/tables/championship_rows.h"

namespace tambrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Loads the given tables, by their short names; all the others have only a header.
StaticData LoadOnly(const std::map<std::string, std::optional<std::string>>& tables) {
  // An entry whose text is nullopt plays a missing table, which differs from a table left out of
  // the map: that one gets a header without rows.
  return StaticData::Load([&](const std::string& assetName) -> std::optional<std::string> {
    for (const auto& [name, text] : tables) {
      if (assetName == "data_" + name + "_client") return text;
    }
    return R"({"name": ["ID"]})";
  });
}

// The first load reads the packed tables as they are. The second replaces the rows of each with a
// single made-up one, so the column readers run even where the packed table is empty.
TEST(StaticData, ThePackedTablesHaveTheColumnsThatTheRecordsRead) {
  const auto bundle = Archive::Open(ShareFolder() / "bundles" / "tables");
  const auto packed = [&](const std::string& assetName) { return bundle->Read(assetName + ".txt"); };
  EXPECT_NO_THROW(StaticData::Load(packed));

  // Many tables have no rows yet, so each is also given one as wide as its header.
  EXPECT_NO_THROW(StaticData::Load([&](const std::string& assetName) {
    // Here value() throws if a table that the loader asks for is not packed, so even an optional
    // table has to be in the bundle.
    const TextList header = TableText::Parse(packed(assetName).value()).header;
    std::string cells;
    // The filler 1 can be read both as text and as a number. CHARS needs at least three parts
    // between the # signs, so it gets its own filler. A header of ID and CHARS gives ,"1","a#b#c",
    // and substr(1) then drops the leading comma.
    for (const std::string& column : header) cells += column == "CHARS" ? R"(,"a#b#c")" : R"(,"1")";
    return R"({"row": [)" + cells.substr(1) + "]}";
  }));
}

TEST(StaticData, AMalformedTableFailsTheLoadAndIsNamed) {
  // A text of nullopt stands for a missing table. The problem is the part of the message that
  // follows the table's name.
  const struct {
    const char* table;
    std::optional<std::string> text;
    const char* problem;
  } cases[] = {
      {"skill", std::nullopt, "it is missing"},
      {"skill", "[1, 2", "it is not a JSON object"},
      {"skill", R"({"a": "A"})", "the row \"a\" is not an array"},
      {"skill", R"({"a": ["A", 1, 2]})", "the row \"a\" has a cell that is no text"},
      {"skill", R"({"a": ["A", "1"]})", "a row ends before the column VALUE_2"},
      {"skill", R"({"a": ["A", "1", "2", "3"]})", "a row has 4 cells for 3 columns"},
      {"skill", R"({"a": ["A", "1", "2"], "b": ["A", "3", "4"]})", "the key \"A\" is repeated"},
      {"candyworld", R"({"a": ["C001", "A", "", "1", "1", "1", "1", "1", "1"]})", "NUMBER is not a number"},
      {"textscript", R"({"a": ["D", "1", "A", "0", "C001#idle"]})", "a line of CHARS has fewer than three parts"},
      {"ad", R"({"a": ["AD_1", "", "", "", "", "", "", "soon", ""]})", "TIME is not a number"},
      {"costumecollection", R"({"a": ["1", "C001"], "b": ["1", "C002"]})", "the key \"1\" is repeated"},
      {"boxinfo",
       R"({"a": ["B", "X", "", "", "", "", "", "", "", "", "", "", "", ""], "b": ["C", "X", "", "", "", "", "", "", "", "", "", "", "", ""]})",
       "the key \"X\" is repeated"},
  };
  // The key need not be the first cell: the two boxinfo rows begin with B and C and clash on X in
  // their second cell.
  for (const auto& [table, text, problem] : cases) {
    // The message has to name the asset as well as the problem, as in "data_skill_client: it is
    // missing".
    EXPECT_THAT([&] { LoadOnly({{table, text}}); },
                ThrowsMessage<TableError>(HasSubstr(fmt::format("data_{}_client: {}", table, problem))));
  }
  // Unlike skill, these two tables may be missing without failing the load.
  EXPECT_NO_THROW(LoadOnly({{"challenge", std::nullopt}, {"guide", std::nullopt}}));
}

TEST(StaticData, AReloadStopsAtItsFirstFailureAndAMissingOptionalTableKeepsItsRows) {
  std::map<std::string, std::optional<std::string>> tables = {
      {"costumecollection", R"({"a": ["1", "C001"]})"},
      {"skill", R"({"a": ["A", "1", "2"]})"},
      {"coming_soon", R"({"a": ["C001"]})"},
      {"guide", R"({"a": ["G1", "T", "D", "M"]})"},
  };
  // The map is captured by reference, so assigning new tables below changes what the same source
  // serves to the next reload.
  const auto source = [&](const std::string& assetName) -> std::optional<std::string> {
    for (const auto& [name, text] : tables) {
      if (assetName == "data_" + name + "_client") return text;
    }
    return R"({"name": ["ID"]})";
  };
  StaticData data = StaticData::Load(source);

  tables = {
      {"costumecollection", R"({"a": ["2", "C002"]})"},
      {"skill", R"({"a": ["B", "1", "2"], "b": ["C", "1"]})"},
      {"coming_soon", R"({"a": ["C002"]})"},
      {"guide", std::nullopt},
  };
  // The reload replaces tables one after another and does not roll back. The costume collection is
  // already new when skill fails at its second row, which is a cell short. Skill has by then lost
  // A and gained B, and coming_soon, not yet reached, still holds C001.
  EXPECT_THROW(data.Reload(source), TableError);
  EXPECT_EQ(data.GetCostumeCollectionObject("1"), nullptr);
  EXPECT_EQ(*data.GetCostumeCollectionObject("2"), "C002");
  EXPECT_EQ(data.GetSkillDetailData("A"), nullptr);
  EXPECT_NE(data.GetSkillDetailData("B"), nullptr);
  EXPECT_EQ(data.GetComingSoonDatas(), TextList{"C001"});

  // With skill mended the reload gets through to coming_soon. The guide is now missing, which is
  // allowed, and so its row from the first load stays.
  tables["skill"] = R"({"a": ["B", "1", "2"]})";
  data.Reload(source);
  EXPECT_EQ(data.GetComingSoonDatas(), TextList{"C002"});
  ASSERT_NE(data.GetGuideDatas("G1"), nullptr);
  EXPECT_EQ(data.GetGuideDatas("G1")->movieid, "M");
}

TEST(StaticData, LevelsGoByPositionAndExperiencePastTheEndGivesTheLast) {
  // The row called Name is an ordinary one: the header's key is the lower-case name. The row keys
  // z and Name play no part in the order of the levels.
  const StaticData data = LoadOnly({
      {"rankupreward", R"({"z": ["1","0","100","0","0","0"], "Name": ["2","100","250","0","0","0"]})"},
      {"objlevelup", R"({"a": ["0", "GOLD:1"], "b": ["x", ""], "c": ["5", "GOLD:300"]})"},
  });
  // Level 1 spans 0 to 99 and level 2 starts at exactly 100. Negative experience gives the first
  // level, and 250, where the last row ends, still gives the last.
  for (const auto& [exp, level] : {std::pair{-5, 1}, {99, 1}, {100, 2}, {250, 2}, {100000, 2}}) {
    EXPECT_EQ(data.GetAccountDataByExp(exp)->level, level) << exp;
  }
  // Levels count from 1, so 0 and 3 lie just outside the two rows. INT_MIN is there because
  // subtracting 1 from it would overflow an int.
  for (const int level : {INT_MIN, 0, 3}) EXPECT_EQ(data.GetAccountData(level), nullptr);
  // The last row is found at 1, its place, and not at the 5 in its first cell. Three rows were
  // given, yet the count is 1.
  EXPECT_EQ(data.GetObjectLevelUpDataCount(), 1);
  EXPECT_EQ(data.GetObjectLevelUpData(1)->priceData->priceValue, 300);
}

TEST(StaticData, AbilitiesGrowByTheirColumnsRate) {
  // The ability cells are the last four. A third part is the value at level 0, so C starts at 10
  // and D at 7, while A and B start at 0.
  const StaticData data = LoadOnly(
      {{"object_ability", R"({"a": ["C001", "", "A:0.5,B:9,A:2", "", "", "", "", "A:1", "B:1", "C:1:10", "D:1:7"]})"}});
  const ObjectAbilityData& object = *data.GetObjectAbilityData("C001");
  const struct {
    // In these cases the gains of the first three abilities add up to the level: at 9 they are 4,
    // 4 and 1, at 15 they are 6, 7 and 2. The fourth stays at 7.
    int level;
    float values[4];
  } cases[] = {{0, {0, 0, 10, 7}}, {3, {2, 1, 10, 7}}, {9, {4, 4, 11, 7}}, {10, {4, 5, 11, 7}}, {15, {6, 7, 12, 7}}};
  for (const auto& [level, values] : cases) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(object.abilityDatas[i].GetValue(level), values[i]) << level << " " << i;
  }
  // The ability gives 1 at level 1, and the skills of its own kind add 0.5 and 2, which makes 3.5.
  // B:9 is left out because its kind differs. The skill data for 6 add nothing.
  EXPECT_EQ(object.abilityDatas[0].GetCalculatedValue(1, object.GetSkillDatas(1)), 3.5f);
  EXPECT_EQ(object.abilityDatas[0].GetCalculatedValue(1, object.GetSkillDatas(6)), 1.0f);
}

TEST(StaticData, ChampionshipRowsChooseMapsRewardsAndLeagues) {
  const StaticData data = LoadOnly({
      {"championship", R"({"a": ["1","30","0","0","0","","a,b|c,d,e|f,g,h",""], "b": ["11","","","","","","",""]})"},
      {"championshiptermreward", R"({"a": ["1","GOLD,RUBY:50,GOLD:1000","","","GOLD:10","GOLD:20","","","GOLD:50"]})"},
      {"championshipclasscutline", R"({"a": ["UN", "0"], "short": ["?"], "b": ["B5", "1000"], "c": ["B4", "5000"]})"},
      {"themerunreward", R"({"a": ["10","GOLD","5"], "b": ["1","GOLD","9"], "c": ["10","EXP","3"]})"},
  });
  // The second row has nothing after its 11 and is not listed.
  EXPECT_EQ(data.GetChampionshipDataList().size(), 1u);
  // The bars part the groups and the commas part the maps, both counted from 0. Group 2 is f, g,
  // h, and index 7 wraps round its three maps to 1, which is g. There is no group 3, so the answer
  // is an empty text.
  EXPECT_EQ(data.GetChampionshipData("1")->GetMiddleMap(2, 7), "g");
  EXPECT_EQ(data.GetChampionshipData("1")->GetMiddleMap(3, 0), "");
  // First place skips RUBY:50 and the GOLD without an amount and takes 1000. Places 10 and 11 lie
  // on either side of a column's edge. Second place has an empty cell and gets 0, as does place 0,
  // which does not exist.
  for (const auto& [place, gold] : {std::pair{0, 0}, {1, 1000}, {2, 0}, {10, 10}, {11, 20}, {500, 50}}) {
    EXPECT_EQ(data.GetChampionshipLeagueReward(1, "GOLD", place), gold) << place;
  }
  // A score equal to a cut line reaches that league: 5000 gives 2, while 999 is one short of the
  // first step. The row with a single cell takes no number, or 5000 would give 3.
  EXPECT_EQ(data.GetChampionshipLeague(999), 0);
  EXPECT_EQ(data.GetChampionshipLeague(5000), 2);
  // The two rows of 10 are joined into one record, with gold from one and experience from the
  // other. The argument 1 finds that record and not the row whose first cell is 1, which has 9
  // gold.
  EXPECT_EQ(data.GetThemaRunRankRewardData(1)->gold, 5);
  EXPECT_EQ(data.GetThemaRunRankRewardData(1)->exp, 3);
}

// A league box gains by whole ten minutes, its added gold and cards rounded up, and the advertisement pays half the
// base and a tenth of the added gold, halves rounded up; filling stops at 72 hours.
TEST(StaticData, ALeagueBoxGainsByWholeTenMinutesUpToSeventyTwoHours) {
  ChampionshipBoxData box;
  box.baseGold = 1001;
  box.baseCard = 10;
  box.addGold = 12.5f;
  box.addCard = 0.5f;
  // The two shares of adGold are rounded separately. At 1200 seconds half of 1001 becomes 501 and
  // a tenth of the added 25 becomes 3, which makes 504; rounding their sum would give 503. The
  // last two cases agree because 259200 seconds are the full 72 hours, or 432 periods.
  const struct {
    int64_t seconds;
    int periods, gold, cards, adGold;
  } cases[] = {
      {0, 0, 1001, 10, 501},          {599, 0, 1001, 10, 501},  {1199, 1, 1014, 11, 502},
      {1200, 2, 1026, 11, 504},       {1800, 3, 1039, 12, 505}, {259200, 432, 6401, 226, 1041},
      {400000, 432, 6401, 226, 1041},
  };
  for (const auto& [seconds, periods, gold, cards, adGold] : cases) {
    const ChampionshipBoxData::Contents contents = box.ContentsAfter(seconds);
    EXPECT_EQ(contents.periods, periods) << seconds;
    EXPECT_EQ(contents.gold, gold) << seconds;
    EXPECT_EQ(contents.cards, cards) << seconds;
    EXPECT_EQ(contents.adGold, adGold) << seconds;
  }
}

TEST(StaticData, CandyWorldGaugesFollowTheirPoints) {
  // A metre on the boundary still belongs to the lower grade: 750 gives 0 and 751 gives 1.
  for (const auto& [meter, grade] : {std::pair{750, 0}, {751, 1}, {1750, 4}, {1751, 5}, {2001, 6}}) {
    EXPECT_EQ(CandyworldData::GetCandyWorldDistanceGrade(meter), grade);
  }
  // Values beyond either end are held at 0 and 1. The tolerance allows for float rounding in
  // between.
  for (const auto& [percent, gauge] : {std::pair{-9, 0.0f}, {50, 0.02f}, {175, 0.7275f}, {900, 1.0f}}) {
    EXPECT_NEAR(CandyworldData::GetCandyWorldSpeedGauge(percent), gauge, 1e-5f);
  }
}

TEST(StaticData, CostumeAndFriendRowsKeepWhatTheyCanUse) {
  const StaticData data = LoadOnly({
      {"costume", R"({"a": ["C001_C2", "PLAY", "C001*3", "5", "GOLD", "", "JUMP", "2"],
                      "b": ["C002_C2", "PLAY", "*C002", "5", "RUBY", "many", "JUMP:1.5", "1"]})"},
      {"costumelevelup", R"({"a": ["1", "GOLD", "10"], "b": ["2", "GOLD", "70"], "c": ["1", "", "20"],
                             "d": ["1", "GOLD", "0"], "e": ["1", "RUBY"], "f": ["1", "RUBY", "30", "x"]})"},
      {"guildscrollprice", R"({"a": [""], "b": [], "c": ["GCOIN:40"]})"},
      {"dummyfriend",
       R"({"a": ["NPC_1", "NPC001", "LEVEL", "3", "2"], "b": ["NPC_2", "NPC002", "LEVEL:5", "1", "0"]})"},
      {"partnerrankup", R"({"a": ["1", "100", "5"]})"},
  });
  // A currency without an amount leaves no price at all, and JUMP without a value leaves neither
  // key nor value. The mission is the part before the star.
  const CostumeDetailData& noPrice = *data.GetCostumeDetailData("C001_C2");
  EXPECT_EQ(noPrice.mission, "C001");
  EXPECT_FALSE(noPrice.priceData);
  EXPECT_EQ(noPrice.abilityKey, "");
  EXPECT_EQ(noPrice.abilityValue, 0);
  // An amount that is present but unreadable still makes a price, with the value 0, so callers
  // cannot take a price record as proof of a cost. Nothing stands before the star here, so the
  // mission is empty.
  const CostumeDetailData& unreadablePrice = *data.GetCostumeDetailData("C002_C2");
  EXPECT_EQ(unreadablePrice.mission, "");
  EXPECT_EQ(unreadablePrice.priceData->priceValue, 0);
  EXPECT_EQ(unreadablePrice.abilityValue, 1.5f);

  // Of the five rows for level 1 two are kept: GOLD 10 and RUBY 30. The others lack a currency,
  // have an amount of 0 or end too early. The extra cell after RUBY 30 does no harm here, though
  // skill fails on a surplus cell.
  EXPECT_EQ(data.GetCostumeLevelUpPriceDataCount(1), 2);
  EXPECT_EQ(data.GetCostumeLevelUpPriceData(1, 0)->priceData, "GOLD:10");
  EXPECT_EQ(data.GetCostumeLevelUpPriceData(1, 1)->priceData, "RUBY:30");
  EXPECT_EQ(data.GetCostumeLevelUpPriceData(1, 2), nullptr);
  EXPECT_EQ(data.GetCostumeLevelUpPriceDataCount(3), 0);

  // The row with an empty cell and the row without cells take no index, so the third row is found
  // at 0.
  EXPECT_EQ(data.GetGuildMissionPriceData(0)->priceValue, 40);
  EXPECT_EQ(data.GetGuildMissionPriceData(1), nullptr);
  // A condition needs its colon: a bare LEVEL leaves the id empty, while LEVEL:5 gives the value
  // 5.
  EXPECT_EQ(data.GetDummyFriendDatas("NPC_1")->conditionId, "");
  EXPECT_EQ(data.GetDummyFriendDatas("NPC_2")->conditionValue, "5");
  // Clearing the caller's list must leave the table's own two rows alone.
  std::vector<DummyFriendData> friends = data.GetDummyFriendList();
  friends.clear();
  EXPECT_EQ(data.GetDummyFriendList().size(), 2u);
  // Ranks count from 1, so 0 finds nothing.
  EXPECT_EQ(data.GetPartnerRankDatas(0), nullptr);
  EXPECT_EQ(data.GetPartnerRankDatas(1)->rubyBouns, 5);
}

TEST(StaticData, StageAndBattleRowsTellAnEmptyListFromAnEmptyText) {
  const StaticData data = LoadOnly({
      {"episode", R"({"a": ["EP1"], "b": [""], "c": []})"},
      {"episode_stage",
       R"({"a": ["1_1_1", "NORMAL", "", "", "", "BG1", "0", "S", "M", "F", "", "", "", "", "", "", "", "", "", ""]})"},
      {"practice",
       R"({"a": ["P1", "", "", "", "", "30", "BG1", "x", "S", "M", "F", "", "", "T", "I", "", "a", "b", "c", "", "", "", "2"]})"},
      {"challenge", R"({"a": ["1", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""]})"},
      {"guildbattle",
       R"({"a": ["BOSS", "", "", "", "", "", "", "", "", "MULTI", "BOSS_C", "REDZONE", "CHAR,C002,R003,P001", "", "", "", "", "2.5"],
                          "b": ["RACE", "", "", "", "", "", "", "", "", "", "RELAY", "", "", "B1|B2", "", "", "", "x"]})"},
      {"loadingtip", R"({"a": ["RUN", "TIP", "TIP_1"], "b": ["RUN", "TIP"]})"},
  });
  // Three rows give a count of two, although only one of them names an episode.
  EXPECT_EQ(data.GetEpisodeDataCount(), 2);
  // An empty cell is read in two ways: missions and tile codes become a list without entries,
  // while the movies below become a list of one empty text. Code that walks the movies must expect
  // that entry.
  EXPECT_TRUE(data.GetEpisodeStageData("1_1_1")->missions.empty());
  EXPECT_EQ(data.GetPracticeData("P1")->movies, TextList{""});
  EXPECT_EQ(data.GetPracticeData("P1")->npcTexts, (TextList{"a", "b", "c"}));
  EXPECT_EQ(data.GetPracticeData("P1")->missionEffectIndex, 2);
  EXPECT_TRUE(data.GetChallengeData("1")->tileCodes.empty());
  // A record whose detail cell is empty does not make a detail record under the empty key.
  EXPECT_EQ(data.GetChallengeDetailData(""), nullptr);
  EXPECT_EQ(data.GetBossDetailData(""), nullptr);

  const BattleData& boss = *data.GetBattleData("BOSS");
  EXPECT_EQ(boss.battleGameType, BattleData::BattleGameType::Multi);
  EXPECT_EQ(boss.battlePlayType, BattleData::BattlePlayType::BossC);
  EXPECT_EQ(boss.battleSubPlayType, BattleData::BattleSubPlayType::RedZone);
  // The first word of the cell, CHAR, sets the kind of object. The P001 at its end does not make
  // it a pet.
  EXPECT_TRUE(boss.isCharacterObject);
  EXPECT_FALSE(boss.isPetObject);
  EXPECT_EQ(std::pair(boss.character, boss.ride), std::pair(std::string("C002"), std::string("R003")));
  EXPECT_TRUE(boss.backgrounds.empty());
  // RELAY is no known play type, so the row falls back to Speedrun, but the raw word is kept in
  // battleGameTypeString. An unreadable zoom becomes 0.
  const BattleData& race = *data.GetBattleData("RACE");
  EXPECT_EQ(race.battlePlayType, BattleData::BattlePlayType::Speedrun);
  EXPECT_EQ(race.battleGameTypeString, "RELAY");
  EXPECT_EQ(race.backgrounds, (TextList{"B1", "B2"}));
  EXPECT_EQ(race.zoomValue, 0);

  // The second row ends before its tip and is passed over, which leaves one tip to draw and makes
  // the random choice certain.
  EXPECT_EQ(data.GetRandomLoadingTip("RUN", "TIP"), "TIP_1");
  EXPECT_EQ(data.GetRandomLoadingTip("RUN", "HINT"), "");
}

TEST(StaticData, DialogueAndPromptRowsKeepTheirOrderAndParts) {
  const StaticData data = LoadOnly({
      {"textscript",
       R"({"x": ["D1", "1", "E", "2", "PLAYER#idle#R\r\nNPC_1#talk#L#sad", "", "", "", "NPC_1", "T1", "", "", "", "", "", "", "", "", "", ""],
           "y": ["D2", "1", "B", "0", "C001#idle#R", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""],
           "z": ["D1", "2", "C", "0", "C001#idle#R", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""]})"},
      {"review", R"({"a": ["R1", "EPISODE:1_1_3", "0", "y"], "b": ["R2", "TUTORIAL", "1", "Y"],
                     "c": ["R3", "EPISODE:1_2_3", "2", "Y"]})"},
      {"boxinfo", R"({"a": ["BOX", "B1", "3", "", "", "", "", "", "", "", "RUBY", "9", "", "C#1;P#2"]})"},
  });
  // The lines of D1 stay in row order although a line of D2 stands between them. Sequences are
  // texts, so the sum below joins them to "12".
  const std::vector<TextScriptData> lines = data.GetTextScriptDatas("D1");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].sequence + lines[1].sequence, "12");
  // The unknown letter E falls back to type A.
  EXPECT_EQ(lines[0].type, TextScriptData::Type::A);
  EXPECT_EQ(lines[1].type, TextScriptData::Type::C);
  // The cell holds one character per line, with parts between # signs. The fourth part is optional
  // and lands in etc, which is empty for the first character.
  ASSERT_EQ(lines[0].GetCharCount(), 2);
  EXPECT_EQ(lines[0].chars[1].index, 1);
  EXPECT_EQ(lines[0].chars[1].etc, "sad");
  EXPECT_EQ(lines[0].chars[0].etc, "");
  EXPECT_EQ(lines[0].GetTextCharAni(), "talk");
  EXPECT_TRUE(data.GetTextScriptDatas("D3").empty());

  // The text after EPISODE: becomes the value. A small y does not count as native, and TUTORIAL
  // without a value is not listed at all.
  const std::vector<ReviewData> episodes = data.GetReviewDatas(ReviewData::EPISODE);
  ASSERT_EQ(episodes.size(), 2u);
  EXPECT_EQ(episodes[0].value, "1_1_3");
  EXPECT_FALSE(episodes[0].isNative);
  EXPECT_TRUE(episodes[1].isNative);
  EXPECT_TRUE(data.GetReviewDatas(ReviewData::TUTORIAL).empty());

  // The box is found by its second cell, B1. Semicolons part the costume chances, and an empty
  // cell gives an empty list.
  const BoxInfoData& box = *data.GetBoxInfoData("B1");
  EXPECT_TRUE(box.cardProb.empty());
  EXPECT_EQ(box.costumeProb, (TextList{"C#1", "P#2"}));
  EXPECT_EQ(data.GetUICardTransData(""), nullptr);
}

}  // namespace
}  // namespace tambrel
