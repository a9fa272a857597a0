/*
 * Checks the records behind the boss, episode, practice and thema run modes: how their packed
 * texts are read and which rewards and unlocks follow. Some records stand alone; others look into
 * the fixture's store for levels and stages or read a mounted table, so those must be filled
 * before the question is asked. Limits are tested as well, such as huge times, unknown ids and
 * entries with missing parts.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/web/state/boss_data.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/practice_data.h"
#include "core/web/state/thema_run_data.h"
#include "record_fixture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using ModeRecords = RecordTest;

constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();

// The time arrives with 64 bits but is kept in an int, so it is capped and not cut. The thema run
// adds extra seconds, which must not push it past the limit either. A boss stat that was not sent
// reads 0.
TEST_F(ModeRecords, HugeNumbersStopAtTheLargestInsteadOfTurningNegative) {
  const BossData boss({.leftSec = kHuge, .bossStats = {{{"TRY", 4}, {"DAMAGE", 70}}}});
  EXPECT_EQ(boss.leftSec, std::numeric_limits<int>::max());
  EXPECT_EQ(boss.damagedHP, 70);
  EXPECT_EQ(boss.clearCount, 0);
  EXPECT_GT(ThemaRunInfoData({.themeRunLeftSec = kHuge}).leftSec, 0);
}

// The base is 60 seconds, and level 11 and level 6 together add 8.5. A character that is not owned
// and an empty ride add nothing.
TEST_F(ModeRecords, LevelsAddToTheTimeForABoss) {
  store.ParseCharacterDatas({{"C001", {{.open = "OPEN", .level = 11}}}});
  store.ParseRideDatas({{"R001", {{.open = "OPEN", .level = 6}}}});
  EXPECT_EQ(BossData::GetTotalBossGamePlaySec("C001", "R001"), 68.5f);
  EXPECT_EQ(BossData::GetTotalBossGamePlaySec("C009", ""), 60);
}

TEST_F(ModeRecords, AStagesTypeTellsItsKindAndBoss) {
  using enum EpisodeStageDetailData::StageType;
  const struct {
    const char* type;
    EpisodeStageDetailData::StageType kind;
    // A type that is neither NORMAL, STORY nor B with a level counts as a boss, even an empty one.
    int level;
  } cases[] = {{"NORMAL", Mission, 0}, {"STORY", Story, 0}, {"B:5", BonusBoss, 5}, {"A", Boss, 0}, {"", Boss, 0}};
  for (const auto& [type, kind, level] : cases) {
    const EpisodeStageDetailData row{.type = type};
    EXPECT_EQ(row.GetStageType(), kind) << type;
    EXPECT_EQ(row.GetBossLevel(), level) << type;
  }
  EXPECT_EQ(EpisodeStageDetailData{.customRule = "PLAYTIME:90.5"}.GetBossPlaySec(), 90.5f);
  // A rule of another kind gives 0 and not its own number.
  EXPECT_EQ(EpisodeStageDetailData{.customRule = "SPEED:9"}.GetBossPlaySec(), 0);
}

TEST_F(ModeRecords, AChaptersRewardsAreEarnedOnItsOwnStages) {
  const auto stage = std::make_shared<EpisodeStageData>("1_1_1");
  // Stage 1_2_1 belongs to another chapter and is never cleared; it must not hold back the rewards
  // of 1_1.
  store.episodeStageDataDic = {{"1_1_1", stage}, {"1_2_1", std::make_shared<EpisodeStageData>("1_2_1")}};
  EpisodeChapterData chapter("1_1");
  EXPECT_FALSE(chapter.IsReceptibleReward());
  chapter.RefreshData({});
  EXPECT_TRUE(chapter.IsReceptibleReward());
  // The first reward is marked as received. The empty refresh that follows must not undo this, so
  // a list that is not sent keeps its last value.
  chapter.RefreshData({.completeReward = {{1, 0}}});
  chapter.RefreshData({});
  EXPECT_FALSE(chapter.IsReceptibleReward());

  // The stage is shared with the store, so the chapter sees the change without being refreshed.
  // Clearing it earns reward 1; reward 2 also needs the missions.
  stage->RefreshData({.clear = 1});
  EXPECT_TRUE(chapter.IsReceptibleReward(1));
  EXPECT_FALSE(chapter.IsReceptibleReward(2));
  // A mission counts as done at exactly 1; the 2 does not.
  stage->RefreshData({.clear = 1, .missionComplete = {{1, 2}}});
  EXPECT_FALSE(chapter.IsReceptibleReward(2));
  stage->RefreshData({.clear = 1, .missionComplete = {{1, 1}}});
  EXPECT_TRUE(chapter.IsReceptibleReward(2));
}

// Reaching the number exactly is enough. A character that is not owned fails even at level 0, and
// a condition that is empty or lacks its number never holds.
TEST_F(ModeRecords, AChapterUnlocksForFreeOnceItsConditionHolds) {
  store.level = 10;
  store.ParseCharacterDatas({{"C001", {{.open = "OPEN", .level = 20, .awakenCount = 1}}}});
  const std::pair<std::string, bool> cases[] = {
      {"RANK:10", true},      {"RANK:11", false},      {"LEVEL:C001:20", true}, {"LEVEL:C003:0", false},
      {"AWAKE:C001:1", true}, {"AWAKE:C001:2", false}, {"AWAKE:C001", false},   {"", false},
  };
  for (const auto& [condition, isFree] : cases) {
    // The table is replaced before the chapter is built, so a new record is needed for each
    // condition.
    UseTables({{"episode_chapter", R"({"0": ["1_2", "", "", ")" + condition + R"(", ""]})"}});
    EXPECT_EQ(EpisodeChapterData("1_2").IsUnlockFree(), isFree) << condition;
  }
}

TEST_F(ModeRecords, PracticeMissionsAreStars) {
  const std::vector<P_StageMission> missions = {{"SCORE:3000", "GOLD:500", true}, {"SCORE", "", false}};
  const PracticeData practice({"PA1", missions});
  // The second mission names a score without a number, so even its type stays empty.
  EXPECT_THAT(practice.missionDatas,
              ElementsAre(FieldsAre("SCORE", 3000, "GOLD", 500, true, "GOLD:500"), FieldsAre("", 0, "", 0, false, "")));
  EXPECT_EQ(practice.GetAcquireMissionStars(), 1);
  EXPECT_FALSE(ChallengeData({.mission = missions}).GetAllClear());
  // With no missions there is nothing left to clear, which counts as cleared.
  EXPECT_TRUE(ChallengeData().GetAllClear());
}

TEST_F(ModeRecords, AThemaTermKnowsItsCodeAndEndsALittleLate) {
  const ThemaRunInfoData term({.themeRunType = "DESSERT", .themeRunLeftSec = 100});
  EXPECT_EQ(term.themaCode, 8);
  // Twelve seconds are added to the 100 that were sent.
  EXPECT_EQ(term.leftSec, 112);
  EXPECT_EQ(term.GetThemaIconSpriteName(), "Lobby_Icon_ThemaRun_Dessert");
  EXPECT_EQ(ThemaRunInfoData::GetThemaCode("desert"), 1);
  // GetThemaCode and GetThemeType do not undo each other: the code for DESERT is 1, and yet 7
  // leads back to DESERT. Numbers outside the known range give an empty text.
  EXPECT_EQ(ThemaRunInfoData::GetThemeType(7), "DESERT");
  EXPECT_EQ(ThemaRunInfoData::GetThemeType(0) + ThemaRunInfoData::GetThemeType(9), "");
}

TEST_F(ModeRecords, APastTermsRewardsAddUpByKindUntilTheyArePaid) {
  // An entry needs exactly a kind and an amount, which rules out BAD and GOLD:5:1. EXP:x adds
  // nothing, so EXP comes to 10 + 5. Kinds keep the order in which they first appear.
  ThemaRunHistoryData term({.reward = "EXP:10,BAD,GOLD:5:1,GXP:3,EXP:x,EXP:5"});
  EXPECT_THAT(term.rewardList, ElementsAre(FieldsAre("EXP", 15), FieldsAre("GXP", 3)));
  EXPECT_TRUE(term.isReceptible);
  term.FinishReward();
  EXPECT_EQ(term.GetRewardData("EXP"), 0);
  EXPECT_FALSE(term.isReceptible || ThemaRunHistoryData({}).isReceptible);
}

}  // namespace
}  // namespace tambrel
