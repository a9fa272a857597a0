#include "drive/autoplay.h"

#include <gtest/gtest.h>

#include "drive/sign_in.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_tutorial.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "support/journey.h"

namespace tambrel {
namespace {

// The first run of a new player stops for each of its lessons, which wait for the jump or the held finger that they
// teach while the stage's clock stands still: autoplay answers each of them, and reaches the finish.
TEST_F(Journey, AutoplayAnswersTheFirstRunsLessonsAndReachesItsFinish) {
  Launch();
  SignInToFirstRun(*driver);
  int lessons = 0;
  bool wasStopped = false;
  Autoplay(*driver, 240, [&] {
    const Ref<UITutorial> lesson = HudPart(&UIGamePlayCommon::uiTutorial);
    const bool isStopped = lesson && lesson->IsTutorialPlaying();
    if (isStopped && !std::exchange(wasStopped, true)) ++lessons;
    wasStopped = isStopped;
    return false;
  });
  const GamePlay& run = *GamePlay::Instance();
  EXPECT_TRUE(run.IsGameEndProcessing()) << DescribeRun();
  EXPECT_EQ(MapDataManager::Instance()->GetNowStageName(), "EP1_1_1_Finish") << DescribeRun();
  EXPECT_GE(lessons, 5) << "two jumps, two leaps of two stops each and the hold on the rainbow";
}

}  // namespace
}  // namespace tambrel
