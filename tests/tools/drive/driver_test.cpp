/*
 * Tests the driver through scripts played as text and through direct calls that step, wait, resize
 * and take pictures. The DriverTest cases get a driver without the game started, and small
 * templates to show; the Journey cases launch the whole game. Several tests set the simulated
 * clock against the steady one, to tell apart the waits that cost game time and those that cost
 * real time.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "core/app/deployment.h"
#include "core/app/scene_manager.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "engine/assets/assets.h"
#include "engine/base/command_line.h"
#include "engine/base/fault.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/http.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/loopback_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/widgets/pointer_listener.h"
#include "support/journey.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// A window 720 pixels high shows 640 units, so a unit is 1.125 pixels. The left button, 200 units
// left of the middle, is thus at 640 - 225 = 415 across and 360 down. The cover shares the right
// button's place and is larger, so it takes the touches meant for that button until a test hides
// it.
constexpr char kDesk[] = R"(
  <panel>
    <node name="left"><widget name="button" with="collider" size="100 100" at="-200 0"/></node>
    <node name="right"><widget name="button" with="collider" size="100 100" at="200 0"/></node>
    <widget name="cover" with="collider" size="300 300" at="200 0"/>
    <widget name="hidden" with="collider" size="100 100" active="false"/>
    <panel name="faded" alpha="0"><label name="ghost" text="Boo"/></panel>
    <label name="title" text="[FF0000]Hello[-] there" at="0 250"/>
    <input name="field" size="300 56" at="0 -250"/>
  </panel>)";

class DriverTest : public Journey {
 protected:
  void SetUp() override {
    driver.emplace(options);
    Assets::Current().MountFiles(
        {{"Desk.prefab", kDesk}, {"Tile.prefab", R"(<quad size="2 2" at="40 9" color="FF0000"/>)"}});
  }
};

// Notes the application's hooks.
class LifeWitness final : public Component {
  COMPONENT(LifeWitness, Component);

 public:
  void OnApplicationPause(bool paused) override { *heard += paused ? "pause " : "resume "; }
  void OnApplicationQuit() override { *heard += "quit"; }

  // Borrowed from the test: set it before a hook can run, and keep the string alive until the
  // driver is gone.
  std::string* heard = nullptr;
};

DEFINE_COMPONENT(LifeWitness) {}

TEST_F(DriverTest, TapsReachWhatAPlayerCouldReach) {
  driver->Show("Desk");
  std::string clicks;
  for (const Ref<Node>& node : FindVisible("button")) {
    // Both buttons have the same name, so each handler keeps its own copy of its parent's.
    node->AddComponent<PointerListener>()->onClick = [&, side = node->Parent()->Name()](auto...) {
      clicks += side + " ";
    };
  }
  // The bare name goes to the button within reach, and 415 360 is the middle of that same one. The
  // last tap, at 640 + 225 = 865, is over the right button but lands on the cover, so only two
  // clicks are heard.
  Play("tap button\n tap 415 360\n tap 865 360");
  EXPECT_EQ(clicks, "left left ");

  FindVisible("cover").front()->SetActive(false);
  // The index counts from 1: button[2] is the second match, on the right.
  Play("tap right/button\n tap button[2]");
  EXPECT_EQ(clicks, "left left right right ");
}

TEST_F(DriverTest, FailedStepsNameTheirLineAndTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap right/button", "a touch there goes to Showcase/UI/Desk/cover"},
      {"tap hidden", "hidden is not visible"},
      {"until ghost 2", "waited 2 s in vain for ghost"},
      {"gone cover 1", "in vain for cover to go"},
      {"expect Desk Boo", R"(Desk shows "Hello there", "", not "Boo")"},
      {"release", "no such press"},
      {"type hello", "no text field has the focus"},
      {"wait soon", "soon is not a number"},
      {"wait 1 2", "wait takes only: SECONDS"},
      {"key meta", "no key meta"},
      {"resize wide", "a size is written like 1560x720"},
      {"play dance", "no animation or clip dance"},
      {"jump", "no such step"},
      {"show Nowhere", R"(missing template "Nowhere")"},
  };
  for (const auto& [step, reason] : cases) {
    EXPECT_THAT([&] { Play(std::string("# comment\nshow Desk\n\n") + step); },
                ThrowsMessage<StepFailure>(AllOf(HasSubstr("script:4: "), HasSubstr(reason))));
  }
}

TEST_F(DriverTest, ExceptionThatTheFrameLoopCatchesFailsTheStep) {
  driver->Show("Desk");
  // Falls due at 0.5 s, after the first wait has ended at 0.25 s, so the second line must take the
  // blame.
  FindVisible("cover").front()->GetComponent<Component>()->CallAfter(0.5f, [] { throw std::runtime_error("boom"); });
  EXPECT_THAT([&] { Play("wait 0.25\nwait 1"); },
              ThrowsMessage<StepFailure>(AllOf(HasSubstr(":2:"), HasSubstr("boom"))));
}

TEST_F(DriverTest, TreeListsOnlyWhatIsVisible) {
  const std::string tree = Play("show Desk\ntree Desk");
  EXPECT_THAT(tree, HasSubstr("  left\n    button (tap 415 360)\n  right\n    button (out of reach)\n"));
  EXPECT_THAT(tree, HasSubstr(R"(title "Hello there")"));
  // One is inactive and the other is under a panel with an alpha of 0; either is enough to be left
  // out.
  EXPECT_THAT(tree, AllOf(Not(HasSubstr("hidden")), Not(HasSubstr("ghost"))));
}

TEST_F(DriverTest, TypingAndKeysReachTheFocusedField) {
  // The quotes keep the space at the end. The first backspace removes it and the second removes
  // the s, which leaves "ねこ cat"; the two spellings show that a key's name may be in either case.
  Play("show Desk\n tap field\n type \"ねこ cats \"\n key backspace\n key Backspace");
  EXPECT_NO_THROW(Play("expect field ねこ cat"));
}

TEST_F(DriverTest, SecondFingerTapsWhileTheFirstIsHeld) {
  Play("show Desk\n press 100 20\n tap cover\n drag cover 50 0\n wait 0.1");
  ASSERT_EQ(Input::Pointers().size(), 1u);
  // Scripts measure from the top of the window and the input from the bottom: 720 - 20 = 700. The
  // pointer left is the held one, as the tap and the drag have come and gone beside it.
  EXPECT_EQ(Input::Pointers()[0].position, Vec2(100, 700));
  Play("release\n wait 0.1");
  EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(DriverTest, WindowSizeAndAbsenceComeAsTheWindowWouldSendThem) {
  driver->Show("Desk");
  int clicks = 0;
  FindVisible("left/button").front()->AddComponent<PointerListener>()->onClick = [&](auto...) { ++clicks; };

  // The first shot makes what is drawn into; a larger window after it is drawn whole, to its far corner.
  driver->Capture();
  // 720 pixels show 640 units, so the button 200 units left of the middle moves with the middle.
  EXPECT_THAT(Play("resize 1560x720\n tree left"), HasSubstr("button (tap 555 360)"));
  const Picture wide = driver->Capture();
  ASSERT_EQ(wide.Width(), 1560);
  EXPECT_EQ(wide.At(1559, 0), wide.At(0, 0));
  Play("tap left/button");
  EXPECT_EQ(clicks, 1);

  // A finger that is down as the game goes to the background is let go, and makes no click.
  Play("press left/button\n away 0.5\n wait 0.1");
  EXPECT_TRUE(Input::Pointers().empty());
  EXPECT_EQ(clicks, 1);
  // Going away has already ended the press, so none is left to release.
  EXPECT_THAT([&] { Play("release"); }, ThrowsMessage<StepFailure>(HasSubstr("no such press")));
}

TEST_F(DriverTest, ShotFramesAStageObjectAndTakesNoTime) {
  driver->Show("Tile");
  const int64_t frame = Time::FrameCount();
  const Path file = dataFolder.GetPath() / "shots/tile.png";
  driver->Shot(file);
  EXPECT_EQ(Time::FrameCount(), frame);

  const Picture picture = Picture::Decode(ReadFile(file).value()).value();
  const Pixel red{255, 0, 0, 255};
  EXPECT_EQ(picture.At(640, 360), red);
  EXPECT_EQ(picture.At(640, 150), red);
  // The tile stands at 40 9, yet the shot has it in the middle and still red 210 pixels above.
  // Pure red has no blue, so a high blue 310 pixels above the middle shows that the tile ends
  // before there and is framed with a margin.
  EXPECT_GT(picture.At(640, 50).b, 200);
}

TEST_F(DriverTest, PlayPicksAClipAndTapWaitsForItToSettle) {
  Assets::Current().MountFiles(
      {{"Slide.clips.xml", R"(<clips><clip name="In"><button x="0:-900 1:0"/></clip></clips>)"},
       {"Slide.prefab", R"(<animator clips="Slide"><widget name="button" with="collider" size="20 20"/></animator>)"}});
  Play("show Slide\n play In");
  // The clip starts 900 units left of the middle, at 640 - 1012.5 pixels, which is outside the
  // window. Aim then waits for the slide to end at 0, which is pixel 640.
  EXPECT_FALSE(driver->CanTap("button"));
  EXPECT_NEAR(driver->Aim("button").x, 640, 2);
}

TEST_F(DriverTest, SlowServerCostsNoSimulatedTime) {
  LoopbackListener server;
  // Declared after the listener, so the thread is joined before the listener that it uses is
  // destroyed.
  const std::jthread answering([&] {
    server.ReceiveUntil("\r\n\r\n");
    std::this_thread::sleep_for(100ms);
    server.Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  });
  // The answer is held back for 100 ms of real time, as long as the whole time-out, and still a
  // single step brings it.
  const auto request = HttpRequest::Get(server.Address(), {.timeout = 0.1f});
  driver->Step();
  EXPECT_EQ(request.Body(), "ok");
}

TEST_F(DriverTest, SilentServerTimesOutOnTheSimulatedClock) {
  LoopbackListener server;
  const auto start = std::chrono::steady_clock::now();
  // Nothing ever answers, so only the time-out can end this request.
  const auto request = HttpRequest::Get(server.Address(), {.timeout = 10});
  driver->Until([&] { return request.IsDone(); }, "the time-out");
  EXPECT_EQ(request.Error(), HttpError::Timeout);
  EXPECT_NEAR(Time::RealNow(), 10, 0.1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(DriverTest, PacedFramesKeepTheRateAndALateOneMovesTheClocksOnByAsMuch) {
  int frames = 0;
  driver.emplace(DriverOptions{.paced = true, .beforeFrame = [&] {
                                 if (++frames == 10) std::this_thread::sleep_for(100ms);
                               }});
  const auto start = std::chrono::steady_clock::now();
  const float clockAtStart = Time::RealNow();
  // Half a second is 30 frames at 60 a second. The tenth sleeps for 100 ms, about 83 ms beyond its
  // own share, so the whole lasts some 0.58 s, and the game's clock has to show the same.
  driver->Wait(0.5f);
  const double passed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(frames, 30);
  EXPECT_GT(passed, 0.55);
  EXPECT_NEAR(Time::RealNow() - clockAtStart, passed, 0.05);
}

TEST_F(DriverTest, SeedAndCalendarRepeat) {
  const auto run = [&](uint32_t seed) {
    // Each run replaces the driver, so that nothing carries over from the run before.
    driver.emplace(DriverOptions{.seed = seed});
    driver->Wait(2);
    return std::pair(Random::Value(), Time::UtcNow());
  };
  EXPECT_EQ(run(7), run(7));
  // Only the random value can differ here, since both runs end at the same calendar time.
  EXPECT_NE(run(7), run(8));
  EXPECT_EQ(run(7).second, options.calendar + 2s);
}

TEST_F(DriverTest, GameHearsEachPauseAndTheQuitOnce) {
  std::string heard;
  Node::Create("witness")->AddComponent<LifeWitness>()->heard = &heard;
  // The first false and the second true change nothing, so the game must not hear of them.
  for (const bool paused : {false, true, true, false}) driver->SetPaused(paused);
  Application::Quit();
  EXPECT_THAT([&] { driver->Step(); }, ThrowsMessage<StepFailure>(HasSubstr("has quit")));
  driver.reset();
  // Compared after the driver is gone, so that a second quit during its teardown would show.
  EXPECT_EQ(heard, "pause resume quit");
}

TEST_F(Journey, RelaunchKeepsTheDataAndFindsTheLocalServer) {
  Launch();
  KeyValueStore::SetInt("kept", 1);
  const DateTime left = Time::UtcNow();

  Launch(24h);
  EXPECT_EQ(KeyValueStore::GetInt("kept"), 1);
  EXPECT_GE(Time::UtcNow(), left + 24h);
  const auto request = HttpRequest::Get(Deployment::Current().startAddressEn);
  driver->Step();
  // Whatever the status, it shows that a server has answered.
  EXPECT_NE(request.Status(), 0);
}

TEST_F(Journey, LaterMovesTheCalendarOnWhileTheGameIsAwayAndTheServerFollows) {
  SignIn();
  GameData& player = GameData::Get();
  const int64_t serverAtStart = player.serverTimeSecond;
  const DateTime left = Time::UtcNow();

  // After an hour or more away the game goes back to the title, and the sign-in finds the server as far on.
  Play("later 26h\n tap UISystemPopup/btnOK");
  EXPECT_GE(Time::UtcNow() - left, 26h);
  EXPECT_LT(Time::UtcNow() - left, 26h + 1s);
  driver->Until([] { return SceneManager::GetSceneName() == SceneManager::TITLE; }, "the title");
  SignIn();
  // 26 hours are 93,600 seconds; the 30 allowed on top cover the play and the second sign-in.
  EXPECT_NEAR(player.serverTimeSecond - serverAtStart, 26 * 3600, 30);

  // In turn: no unit, zero, a negative number, a fraction, an unknown unit and no number.
  for (const char* wrong : {"later 2", "later 0d", "later -1h", "later 1.5d", "later 2w", "later d"})
    EXPECT_THAT([&] { Play(wrong); }, ThrowsMessage<StepFailure>(HasSubstr("whole hours or days"))) << wrong;
  // Well formed, so it fails on the limit alone and with another message.
  EXPECT_THAT([&] { Play("later 101d"); }, ThrowsMessage<StepFailure>(HasSubstr("at most 100 days")));
}

// The device that the driver starts the game on has shown the day's event window, as the game's daily rule reads it.
TEST_F(DriverTest, TheDaysEventWindowHasBeenShownUnlessTheFirstSignInOfTheDayIsAskedFor) {
  // Puts the question to the game's own parsing, without a server: it clears the flag, passes in
  // the present time in whole seconds and a DAILY notice option, and returns what the flag has
  // become.
  const auto opensAtSignIn = [] {
    GameData& data = GameData::Get();
    data.isShowNoticeAtLogin = false;
    data.ParseServerTime(
        std::to_string(std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count()));
    data.ParseInitOptions(TextMap<std::string>{{"NOTICEPOPUP", "DAILY"}});
    return data.isShowNoticeAtLogin;
  };
  driver->StartGame();
  EXPECT_FALSE(opensAtSignIn());
  driver->MeetDailyNotice();
  EXPECT_TRUE(opensAtSignIn());
  // The call before this one counted as the day's showing, so the same question now gets a no.
  EXPECT_FALSE(opensAtSignIn());
}

TEST(LaunchOptionsTest, MistakesAreRefused) {
  const auto parse = [](std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tambrel");
    CommandLine commandLine(std::ssize(arguments), arguments.data());
    const auto options = LaunchOptions::Take(commandLine);
    // Called after Take, so that an argument which no option has claimed, such as the misspelt
    // --sever, is refused.
    commandLine.Finish();
    return options.dataFolder.string() + " " + options.serverAddress;
  };
  // Covers both ways to give a value, after an equals sign and as the next argument.
  EXPECT_EQ(parse({"--server=http://a/", "--data-dir", "d"}), "d http://a/");
  EXPECT_THROW(parse({"--data-dir"}), UsageError);
  EXPECT_THROW(parse({"--server", "ftp://a"}), UsageError);
  EXPECT_THROW(parse({"--sever"}), UsageError);
}

}  // namespace
}  // namespace tambrel
