// The practice stages, the challenges and the video guides, as packed: that each row names what the game needs, and
// that each stage can be run from its start to its finish.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/saved_assets.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_play_data.h"
#include "drive/autoplay.h"
#include "drive/autoplay/routes.h"
#include "engine/base/files.h"
#include "engine/base/untrusted.h"
#include "records/tables/parsing.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

// Courses() leaves out an id that has no row, so the run-through compares its result with the
// sizes of both id lists, 18 + 4 = 22. An id added here is checked for its texts and movies and is
// also run from start to finish.
constexpr std::string_view kPracticeIds[] = {"PA01", "PA02", "PA03", "PA04", "PA05", "PA06", "PB01", "PB02", "PB03",
                                             "PB04", "PB05", "PB06", "PB07", "PB08", "PC01", "PC02", "PC03", "PC04"};
constexpr std::string_view kChallengeIds[] = {"CHALLENGE01", "CHALLENGE02", "CHALLENGE03", "CHALLENGE04"};

// What the game asks for: every hurdle, ride, item, pet and monster kind, and each character's skill.
constexpr std::string_view kGuideCodes[] = {
    "G_FBALL",        "G_IBALL",        "G_FRING",        "G_PONG",         "G_MOVEL",        "G_RAINBOW",
    "G_ICEROAD",      "G_BLOCK",        "G_STONE",        "G_R001",         "G_R002",         "G_R003",
    "G_R004",         "G_R005",         "G_R006",         "G_R007",         "G_SHIELD",       "G_ENERGYITEM",
    "G_WARP",         "G_SCROLL",       "G_RESCUE",       "G_MON_1",        "G_MON_2",        "G_MON_3",
    "G_MON_4",        "G_GHOST",        "G_BUBBLE",       "G_CHARSKILL001", "G_CHARSKILL002", "G_CHARSKILL003",
    "G_CHARSKILL004", "G_CHARSKILL005", "G_CHARSKILL006", "G_CHARSKILL007", "G_CHARSKILL008", "G_ENERGY",
    "G_CALCULATE",    "G_RELAY"};

// The seconds that a stage's course lasts at its speed, from its start line to its finish.
constexpr float kShortestSec = 20;
constexpr float kLongestSec = 60;

// One stage cut down to what the run-through needs. The groups stand in running order, start,
// middle and finish, and a distance divided by the speed gives seconds.
struct Course {
  std::string id;
  std::vector<std::string> groups;
  float speed = 0;
};

// A missing row is skipped without a failure here, so a caller has to compare the count of courses
// with the id lists.
std::vector<Course> Courses() {
  std::vector<Course> courses;
  for (const std::string_view id : kPracticeIds) {
    if (const PracticeDetailData* row = Tables().GetPracticeData(id)) {
      courses.push_back({row->id, {row->startMap, row->middleMap, row->finishMap}, Util::ParseFloat(row->speed)});
    }
  }
  for (const std::string_view id : kChallengeIds) {
    if (const ChallengeDetailData* row = Tables().GetChallengeData(id)) {
      // The challenge table calls its speed `spd` where the practice table has `speed`. Both hold
      // text, which is parsed here so that a Course carries a number.
      courses.push_back({row->id, {row->startMap, row->middleMap, row->finishMap}, Util::ParseFloat(row->spd)});
    }
  }
  return courses;
}

// Takes a movie's name without folder or ending, so "X" is looked for as bundles/Video/X.mp4 in
// the share folder. The path check stands first, so a name that it rejects is not joined to a path
// at all. An empty file does not count as served.
bool IsServed(std::string_view movie) {
  return IsSafeRelativePath(movie) &&
         SavedAssets::SizeOf(ShareFolder() / "bundles" / "Video" / fmt::format("{}.mp4", movie)) > 0;
}

class ModeStages : public EssentialsTest {
 protected:
  void SetUp() override {
    EssentialsTest::SetUp();
    map = Node::Create("map")->AddComponent<MapDataManager>();
  }

  void Load(const std::vector<std::string>& groups) {
    // LoadMapData takes no argument, so the chain is put into GamePlayData before the call. The
    // stage test reads the map as soon as Load returns and thus relies on this callback having run
    // by then.
    ResourceManager::Instance()->LoadMapData_Test(groups, [this](std::shared_ptr<GameMapData> chain) {
      GamePlayData::Get().readyMapData = std::move(chain);
      map->LoadMapData();
    });
  }

  // The column up to which a runner with no ability can come without a hit.
  int Reach(int goal, float speed) const {
    // The outlook covers column 0 up to the goal. FurthestUnhurt works in positions, so the goal
    // column is multiplied by the tile size on the way in and the answer is turned back into a
    // column on the way out. The runner starts at ground height, with the other members of Figure
    // left at their defaults.
    const Outlook outlook(*map, 0, goal, speed);
    Forecast forecast(outlook);
    const Figure start{.y = MapDataManager::LAND_HEIGHT};
    return MapDataManager::GetPosXToMapIndex(FurthestUnhurt(forecast, start, goal * MapDataManager::TILE_SIZE));
  }

  Ref<MapDataManager> map;
};

TEST_F(ModeStages, EveryPracticeAndChallengeRowNamesItsTextsItsMovieAndALandTheme) {
  for (const std::string_view id : kPracticeIds) {
    SCOPED_TRACE(id);
    const PracticeDetailData* row = Tables().GetPracticeData(id);
    // A missing row ends the test here, since the checks below read through the pointer. The text
    // checks go on after a failure, so one run reports several wrong names.
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->character.empty());
    EXPECT_GT(Util::ParseFloat(row->speed), 0);
    for (const std::string& text : {row->title, row->missionTitle, row->missionText}) {
      EXPECT_TRUE(TextDataManager::HasText(text)) << text;
    }
    ASSERT_EQ(row->npcTexts.size(), 3u);
    for (const std::string& line : row->npcTexts) EXPECT_TRUE(TextDataManager::HasText(line)) << line;
    ASSERT_FALSE(row->movies.empty());
    for (const std::string& movie : row->movies) EXPECT_TRUE(IsServed(movie)) << movie;
  }
  // The hurdle stages are run on foot, the character stages each on its own character and a ride.
  for (int n = 1; n <= 8; ++n) {
    // The number is padded to two digits for the stage and to three for the character, so n = 3
    // pairs PB03 with C003.
    const PracticeDetailData* row = Tables().GetPracticeData(fmt::format("PB{:02}", n));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->character, fmt::format("C{:03}", n));
    EXPECT_FALSE(row->ride.empty());
  }
  for (const std::string_view id : kChallengeIds) {
    SCOPED_TRACE(id);
    const ChallengeDetailData* row = Tables().GetChallengeData(id);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->tileCodes.empty());
    for (const std::string& text : {row->missionTitle, row->missionText, row->missionTip, row->missionTextCoount}) {
      EXPECT_TRUE(TextDataManager::HasText(text)) << text;
    }
  }
  EXPECT_EQ(Tables().GetChallengeData("CHALLENGE01")->contents, "COIN");
  EXPECT_TRUE(GamePlay::IsReverseMission(Tables().GetChallengeData("CHALLENGE02")->contents));
  EXPECT_EQ(Tables().GetChallengeData("CHALLENGE02")->charCode, "C005");
}

TEST_F(ModeStages, EveryGuideCodeHasItsTitleDescriptionAndMovie) {
  for (const std::string_view code : kGuideCodes) {
    SCOPED_TRACE(code);
    const GuideDatas* row = Tables().GetGuideDatas(code);
    ASSERT_TRUE(row);
    EXPECT_TRUE(TextDataManager::HasText(row->titleid));
    EXPECT_TRUE(TextDataManager::HasText(row->descid));
    EXPECT_TRUE(IsServed(row->movieid)) << row->movieid;
  }
}

TEST_F(ModeStages, EveryStageCanBePassedUnhurtAtItsSpeedInAFewDozenSeconds) {
  const std::vector<Course> courses = Courses();
  ASSERT_EQ(courses.size(), std::size(kPracticeIds) + std::size(kChallengeIds));
  for (const Course& course : courses) {
    SCOPED_TRACE(course.id);
    Load(course.groups);
    const GameElementData* go = map->FindGoTriggerGameElementData(0);
    const GameElementData* end = map->FindEndTriggerGameElementData(0);
    // Both triggers are read through below, so a course that lacks either one stops the test.
    ASSERT_TRUE(go && end);
    EXPECT_GE(Reach(end->indexX, course.speed), end->indexX);
    // Time is counted from the start trigger, while Reach forecasts from column 0. At a speed of
    // 100, for instance, the triggers must lie 2000 to 6000 units apart to take 20 to 60 seconds.
    const float seconds = static_cast<float>(end->indexX - go->indexX) * MapDataManager::TILE_SIZE / course.speed;
    EXPECT_GE(seconds, kShortestSec);
    EXPECT_LE(seconds, kLongestSec);
  }
}

}  // namespace
}  // namespace tambrel
