// The mission box of practice runs and challenges, on drawn courses.

#include <gmock/gmock.h>

#include "app/audio/audio_manager.h"
#include "drive/course.h"
#include "drive/sight.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/label.h"
#include "hud/missions/ui_mission_box.h"
#include "resources/game_tables.h"
#include "resources/tables/static_data.h"
#include "runner/player.h"
#include "stage/game_play.h"
#include "stage/game_play_data.h"
#include "stage/game_start_manager.h"
#include "support/journey.h"
#include "web/state/game_data.h"
#include "web/state/practice_data.h"

namespace tambrel {
namespace {

// Counts the starts of one sound, frame by frame.
class SoundCount {
 public:
  explicit SoundCount(std::string name) : name(std::move(name)) {}

  // A start is our clip playing where the last look saw none, or its play time falling back: 0.40
  // and then 0.02 is a restart, 0.40 and then 0.42 the same sound going on. A sound that begins
  // and ends between two looks is missed, so this has to run on every frame that matters.
  void Look() {
    const auto& sources = GamePlay::Instance()->audioManager->soundSource;
    // Sources added since the last look come in as -1, which means not playing our clip; the times
    // of the known ones are kept.
    last.resize(sources.size(), -1);
    for (size_t i = 0; i < sources.size(); ++i) {
      const AudioSource& source = *sources[i];
      const bool isOurs = source.IsPlaying() && source.Clip().Name() == name;
      const float time = isOurs ? source.PlayTime() : -1;
      if (isOurs && (last[i] < 0 || time < last[i])) ++starts;
      last[i] = time;
    }
  }

  int starts = 0;

 private:
  std::string name;
  std::vector<float> last;
};

P_StageMission Mission(std::string mission) { return {.mission = std::move(mission), .reward = "GOLD:100"}; }

// Starts a practice run or a challenge on a drawn course, then steps it while counting the box's
// sounds. A test calls one of the Start methods first, since they set the box name that the
// finders below build their paths from.
class MissionBox : public Journey {
 protected:
  // A run of a real stage's row on a drawn course, with these missions on the player's record.
  void StartPractice(const std::string& id, const std::vector<P_StageMission>& missions, std::string_view course,
                     const std::string& contents = "") {
    box = "UIPracticePlayInfo";
    SignIn();
    GameData& player = GameData::Get();
    P_PracticeStage record{.stageId = id, .mission = missions};
    // In place of the record that the server sent.
    for (auto* stages : {&player.hurdlePracticeDatas, &player.characterPracticeDatas, &player.patternPracticeDatas}) {
      // Cleared from all three lists, so that the record added below is the only one with this id.
      std::erase_if(*stages, [&](const auto& stage) { return stage->id == id; });
    }
    player.patternPracticeDatas.push_back(std::make_shared<PracticeData>(record));
    // A copy, so the changed contents and maps stay out of the shared table.
    PracticeDetailData row = *Tables().GetPracticeData(id);
    if (!contents.empty()) row.contents = contents;
    GiveChampionshipMaps(row.startMap, row.middleMap, row.finishMap);
    GameStartManager::Instance()->StartPracticeGame(row, TeamOf(row.character));
    Launched(course);
  }

  void StartChallenge(const std::string& type, const std::vector<P_StageMission>& missions, std::string_view course) {
    box = "UIGameChallengeInfo";
    SignIn();
    GameData& player = GameData::Get();
    P_ChallengeInfoData record{
        .challengeId = "1", .challengeType = type, .mission = missions, .challengeLeftSec = 3600};
    player.challengeData = std::make_shared<ChallengeData>(record);
    ChallengeDetailData row = *Tables().GetChallengeData(type);
    GiveChampionshipMaps(row.startMap, row.middleMap, row.finishMap);
    GameStartManager::Instance()->StartChallengeGame(row, TeamOf("C001"));
    Launched(course);
  }

  // Columns count from the start of the drawn course, not of the whole track. The sounds are not
  // looked at during this wait, nor during a jump.
  void RunTo(int column) {
    driver->Until([&] { return Stage().LocalRunner().GetIndexX() >= kCourseStartColumn + column; }, "the runner");
  }
  void Jump() {
    driver->Press(Vec2(options.size) * Vec2{0.5f, 0.55f});
    driver->Wait(0.2f);
    driver->Release();
  }
  // Steps until the condition holds, looking out for the sounds on each frame. The runner waits for a tap at the
  // start and after each fall.
  void StepUntil(const std::function<bool()>& condition, std::string_view what) {
    // At most 1800 steps, which is thirty seconds at sixty frames a second, so a condition that
    // never comes true ends in a failure and not in a hang.
    for (int frame = 0; frame < 60 * 30; ++frame) {
      // The look comes before the condition, so a sound that is playing on the very frame that
      // meets it is still counted.
      for (SoundCount* sound : sounds) sound->Look();
      if (condition()) return;
      if (!FindVisible("lblTapToStart").empty()) Jump();
      driver->Step();
    }
    // This leaves only the helper; the test goes on with its next line, so its later checks may
    // fail as well.
    FAIL() << what << " (coins " << Stage().counters.coinCount_inplay << ", hits " << Stage().counters.playerHitCount
           << ", column " << Stage().LocalRunner().GetIndexX() - kCourseStartColumn << ")";
  }

  static GamePlay& Stage() { return *GamePlay::Instance(); }
  // Throws when the box is not visible, so tests wait for it before they ask.
  Ref<UIMissionBox> Box() const { return FindVisible(box).at(0)->GetComponent<UIMissionBox>(); }
  // Only visible stars are found, so the size of the list is the number of stars still lit.
  std::vector<Ref<Node>> Stars() const { return FindVisible(box + "/objStars"); }
  std::string CountText() const {
    return FindVisible(box + "/lblCurrentCount").at(0)->GetComponent<Label>()->PlainText();
  }
  std::vector<Color> GoalColors() const {
    std::vector<Color> colors;
    for (const Ref<Node>& goal : FindVisible(box + "/lblGoalCounts"))
      colors.push_back(goal->GetComponent<Label>()->color);
    return colors;
  }

  std::string box;
  SoundCount lit{"SFX_INGAME_MISSION_1"};
  SoundCount out{"SFX_INGAME_MISSION_2"};
  // Points at the two counters above, so StepUntil feeds them both and a test reads the result
  // from each by name.
  std::vector<SoundCount*> sounds{&lit, &out};

 private:
  // The stage's own maps may not have been drawn yet; the course replaces them anyway.
  static void GiveChampionshipMaps(std::string& start, std::string& middle, std::string& finish) {
    start = "G_Stage1_1";
    middle = "G_Stage1_1";
    finish = "G_Stage1_1";
  }
  static PlaySetting TeamOf(const std::string& character) {
    PlaySetting team;
    team.character = character + "_C1";
    return team;
  }
  void Launched(std::string_view course) {
    GamePlayData& play = GamePlayData::Get();
    // The course can only take the place of a map that the launch has already prepared. No frame
    // is stepped between the launch and the swap below.
    ASSERT_TRUE(play.readyMapData) << "the launcher refused the run";
    play.readyMapData = BuildCourse(course);
    // The instance is tested first because Stage() dereferences it.
    driver->Until([&] { return GamePlay::Instance() && Stage().isGameStarted; }, "the run to start");
  }
};

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

TEST_F(MissionBox, CoinGoalsLightAsTheyAreReachedAndTheBoxStandsOverTheMiddle) {
  StartPractice("PA04", {Mission("COIN:10"), Mission("COIN:20"), Mission("COIN:30")}, R"(
    c = C_1
    4 |                    cccccccccccccccccccc                     |
    0 |============================================================|)");
  driver->Until(box);
  EXPECT_EQ(Box()->GetNode().LocalPosition(), Vec3(-195, 312.4f, 0));
  EXPECT_EQ(CountText(), "x0");
  StepUntil([&] { return Stage().counters.coinCount_inplay >= 20; }, "twenty coins");
  // One more frame lets the box show the count that the loop has just seen.
  driver->Step();
  EXPECT_EQ(CountText(), "x20");
  const auto stars = Stars();
  ASSERT_EQ(stars.size(), 2u) << "two of three stars lit";
  EXPECT_THAT(GoalColors(), testing::ElementsAre(Color::White(), Color::White(), kGrey));
  // One start for each goal reached, at ten and at twenty coins; the goal of thirty stays silent
  // and grey.
  EXPECT_EQ(lit.starts, 2);
}

// Where less is better the star is lit from the start and goes out once, on the landing past the limit.
TEST_F(MissionBox, ALandingLimitGoesOutOnceOnTheSecondLanding) {
  StartPractice("PC04", {Mission("LANDING:1"), Mission("LANDING:3"), Mission("LANDING:9")}, R"(
    0 |=========================================================================|)");
  driver->Until(box);
  ASSERT_EQ(Stars().size(), 3u);
  // The opening may already have landed the runner once, so the loop goes on from the count it
  // finds. From 0 it makes landings 1, 2 and 3, from 1 only 2 and 3; either way it includes the
  // second, which breaks the limit of one.
  const int64_t start = Stage().counters.landingCount;
  ASSERT_LE(start, 1) << "the opening landed more than once";
  for (int landing = start + 1; landing <= 3; ++landing) {
    // The jumps are spread fourteen columns apart, at 14, 28 and 42.
    RunTo(landing * 14);
    Jump();
    StepUntil([&] { return Stage().counters.landingCount >= landing; }, "a landing");
    driver->Step();
    EXPECT_EQ(Stars().size(), landing <= 1 ? 3u : 2u)
        << "after landing " << landing << " of " << Stage().counters.landingCount << " from " << start;
  }
  // The third landing is also past the limit of one but makes no second sound. It only reaches the
  // limit of three, so that star stays lit.
  EXPECT_EQ(out.starts, 1);
  EXPECT_EQ(GoalColors().at(0), kGrey);
  EXPECT_FALSE(FindVisible(box + "/starOffEffect").empty());
}

// A challenge's box shows five goals; a sixth mission finds no star and is left out.
TEST_F(MissionBox, AChallengesBoxPulsesAndAHitLimitGoesOutOnTheHitPastIt) {
  StartChallenge(
      "CHALLENGE02",
      {Mission("HIT:1"), Mission("HIT:3"), Mission("HIT:4"), Mission("HIT:5"), Mission("HIT:6"), Mission("HIT:7")},
      R"(
    a = STK DIR=U THM=0
    1 |        a                        a                                               |
    0 |=====================================================================================|)");
  driver->Until(box);
  EXPECT_EQ(Box()->GetNode().LocalPosition(), Vec3(-265, 312.4f, 0));
  // Six missions went in, and the one with the limit of seven has no star.
  ASSERT_EQ(Stars().size(), 5u);
  const Node& icon = *FindVisible(box + "/sprMissionIcon").at(0);
  for (int hit = 1; hit <= 2; ++hit) {
    StepUntil([&] { return Stage().counters.playerHitCount >= hit; }, "a hit");
    driver->Step();
    EXPECT_GT(icon.LocalScale().x, 1.1f) << "the icon swells at hit " << hit;
    // The first hit only reaches the limit of one and leaves five stars. The second goes past it
    // and leaves four, as the next limit is three.
    EXPECT_EQ(Stars().size(), hit < 2 ? 5u : 4u) << "after hit " << hit;
  }
  EXPECT_EQ(out.starts, 1);
  driver->Wait(0.3f);
  // The swelling has to end at exactly the normal size, or repeated hits could leave the icon a
  // little larger.
  EXPECT_EQ(icon.LocalScale().x, 1);
}

}  // namespace
}  // namespace tambrel
