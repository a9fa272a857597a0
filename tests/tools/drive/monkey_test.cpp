#include "drive/monkey.h"

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "core/app/input_manager.h"
#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/input/input_event.h"
#include "engine/scene/time.h"
#include "engine/widgets/box_collider.h"
#include "screens/lobby/lobby.h"
#include "support/journey.h"

namespace tambrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A seed whose play gets through the first run and into a lesson of the lobby within the time.
constexpr uint32_t kNewPlayerSeed = 3;
constexpr float kNewPlayerSeconds = 100;
// A seed that taps anywhere, holds and drags while the quit question is open.
constexpr uint32_t kQuitQuestionSeed = 13;
constexpr float kQuitQuestionSeconds = 15;

// A short stretch of random play from the splash on, for a few seeds. Longer ones are run by hand.
class MonkeyTest : public Journey, public testing::WithParamInterface<uint32_t> {};

TEST_P(MonkeyTest, RandomPlayMeetsNoFaultAndAlwaysFindsItsWayBack) {
  options.seed = GetParam();
  Launch();
  std::ostringstream output;
  ASSERT_NO_THROW(Monkey(*driver, 30, output));
  EXPECT_THAT(output.str(), HasSubstr("checks for a way back: 1"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1u, 2u, 3u));

// A new player, past the opening movie, meets the first run, whose lessons wait for a tap or a held finger, and then
// the lobby's lessons, which wait for the control that they point at: random play gets through them all the same.
// Which of the lobby's screens it opens first is the monkey's choice.
TEST_F(Journey, MonkeyPlaysANewPlayerThroughTheFirstRunIntoTheLobbysLessons) {
  options.seed = kNewPlayerSeed;
  Launch();
  SignInToFirstRun(*driver);
  std::ostringstream output;
  ASSERT_NO_THROW(Monkey(*driver, kNewPlayerSeconds, output));
  EXPECT_THAT(output.str(), HasSubstr("steps shown: TUTO_START TUTO_"));
}

// The back key on the lobby's home screen asks whether to quit. Here the question stays open for most of the play,
// and its yes covers the whole screen: random taps, holds and drags never give that answer, so only the game decides
// to quit. Then it is left to close, so that the monkey can find its way home.
TEST_F(Journey, MonkeyNeverSaysYesToTheQuitQuestion) {
  options.seed = kQuitQuestionSeed;
  std::optional<float> askUntil;
  options.afterFrame = [&] {
    if (!askUntil || Time::RealNow() > *askUntil || !Lobby::Instance() || SceneManager::Instance()->IsLoading()) return;
    if (FindVisible("UISystemPopup/btnOK").empty()) InputManager::OpenQuitAppPopup();
    for (const Ref<Node>& yes : FindVisible("UISystemPopup/btnOK")) {
      yes->GetComponent<BoxCollider>()->SetSize(Vec2(10000));
    }
  };
  SignIn();
  askUntil = Time::RealNow() + kQuitQuestionSeconds;
  driver->Step();
  driver->Expect("UISystemPopup/lblText", TextDataManager::GetSystemText("TEXT_QUIT_APPLICATION"));
  std::ostringstream output;
  ASSERT_NO_THROW(Monkey(*driver, 20, output));
  EXPECT_FALSE(Application::IsQuitting());
}

TEST(MonkeyWaysOut, AreReadAsWordsOfANameOrACaption) {
  for (const char* text :
       {"btnClose", "btnGoBack", "btnOK", "btnStoryFailOk", "btnGotoMain", "btnAllSkip", "Close", "lblText Go back"}) {
    EXPECT_TRUE(SaysWayOut(text)) << text;
  }
  for (const char* text : {"sprBackground", "btnMaintenance1", "btnBox Tap the box!", "btnCover", "Backs", ""}) {
    EXPECT_FALSE(SaysWayOut(text)) << text;
  }
}

TEST_F(Journey, MonkeyReportsAScreenThatNoBackKeyOrTapLeaves) {
  driver.emplace(options);
  Assets::Current().MountFiles({{"Trap.prefab", R"(<widget name="btnClose" with="collider" size="200 200"/>)"}});
  driver->Show("Trap");
  std::ostringstream output;
  EXPECT_THAT([&] { Monkey(*driver, 1, output, 10); },
              ThrowsMessage<StepFailure>(HasSubstr("have not reached the lobby or the title")));
}

}  // namespace
}  // namespace tambrel
