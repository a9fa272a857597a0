// How the driver signs a new player in, now that the first sign-in leads to the opening movie and the first run.

#include <gtest/gtest.h>

#include "core/app/scene_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "drive/sign_in.h"
#include "support/journey.h"

namespace tambrel {
namespace {

TEST_F(Journey, ANewPlayerMeetsTheFirstRunOnlyWhenTheScriptAsksForIt) {
  Launch();
  SignInToFirstRun(*driver);
  EXPECT_EQ(SceneManager::GetSceneName(), SceneManager::GAME_PLAY);
  EXPECT_EQ(GamePlayData::Get().episodeID, "1_1_1");
  EXPECT_FALSE(GameData::Get().IsCompletedTutorial(Driver::kFirstRunStep));
}

TEST_F(Journey, APlayerSignedInByDefaultHasTheFirstRunBehindThem) {
  SignIn();
  EXPECT_EQ(SceneManager::GetSceneName(), SceneManager::LOBBY);
  EXPECT_TRUE(GameData::Get().IsCompletedTutorial(Driver::kFirstRunStep));
}

}  // namespace
}  // namespace tambrel
