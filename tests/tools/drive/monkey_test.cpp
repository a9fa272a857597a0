#include "drive/monkey.h"

#include <gmock/gmock.h>

#include <sstream>

#include "drive/driver.h"
#include "drive/sign_in.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/input/input_event.h"
#include "engine/widgets/box_collider.h"
#include "resources/text_data_manager.h"
#include "support/journey.h"

namespace tambrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A seed whose play gets through the championship's lessons within the time.
constexpr uint32_t kNewPlayerSeed = 3;
constexpr float kNewPlayerSeconds = 100;
// A seed that taps anywhere, holds and drags while the quit question is open.
constexpr uint32_t kQuitQuestionSeed = 13;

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
TEST_F(Journey, MonkeyPlaysANewPlayerThroughTheFirstRunAndTheChampionshipsLessons) {
  options.seed = kNewPlayerSeed;
  Launch();
  SignInToFirstRun(*driver);
  std::ostringstream output;
  ASSERT_NO_THROW(Monkey(*driver, kNewPlayerSeconds, output));
  EXPECT_THAT(output.str(), HasSubstr("steps shown: TUTO_START TUTO_CHAMP1"));
}

// The back key on the lobby's home screen asks whether to quit. However much of the screen its yes covers, random
// taps, holds and drags never give that answer: only the game decides to quit.
TEST_F(Journey, MonkeyNeverSaysYesToTheQuitQuestion) {
  options.seed = kQuitQuestionSeed;
  SignIn();
  driver->PressKey(Key::Escape);
  driver->Expect("UISystemPopup/lblText", TextDataManager::GetSystemText("TEXT_QUIT_APPLICATION"));
  const Ref<Node> yes = driver->Until("UISystemPopup/btnOK");
  yes->GetComponent<BoxCollider>()->SetSize(Vec2(10000));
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
