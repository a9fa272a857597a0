// The hints that a run's tutorial triggers lay over it, and the speakers' bubbles, on drawn courses.

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "drive/sight.h"
#include "engine/scene/time.h"
#include "engine/widgets/content_bounds.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_parts.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_play_story.h"
#include "run/hud/ui_speechbubble.h"
#include "run/hud/ui_tutorial.h"
#include "run/objects/npc.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/stage_clock.h"
#include "support/run_fixture.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// With TAMBREL_HUD_SHOTS naming a folder, the screens of a journey are kept there at both widths, in the language
// that TAMBREL_HUD_LANGUAGE names ("ja" or "en").
inline void UseShotLanguage() { kHudShots.UseLanguage(); }

class TutorialRun : public RunTest {
 protected:
  void Shot(const std::string& name) { kHudShots.Take(*driver, name); }
  static UITutorial& Tutorial() { return *CommonHud()->uiTutorial; }
  // What a shown node and the shown parts below it cover, in the HUD's units.
  static Rect Covered(const std::string& node) {
    const std::optional<Rect> area = ContentBounds(*FindVisible(node).at(0), *UIGamePlayBase::Instance()->pnlDepth10);
    return area.value_or(Rect{});
  }
  static std::string Text(const std::string& label) {
    return FindVisible(label).at(0)->GetComponent<Label>()->PlainText();
  }
};

TEST_F(TutorialRun, AJumpHintSlowsTheRunToAStandstillAndATapSetsItGoingWithTheJump) {
  Launch();
  Start({.course = R"(
    J = TRG_TUTO TEXTID=TEXT_TUTO_TRG_JUMP_1 CONDITION=JUMP STARTSEC=0 STOPSEC=0.5 JLOCK=Y
    1 |   J                                        |
    0 |============================================|)"});
  UseShotLanguage();
  // The runner says a line as the hint comes.
  CommonHud()->StartSpeechBubble(UISpeechbubble::TARGET::PLAYER, "Off I go! The path runs on to the hill.", 0.3f, 5, 0);
  driver->Until([] { return Time::Scale() < 1; }, "the slow-down");
  EXPECT_FALSE(Tutorial().IsTutorialPlaying());
  // The slow-down stops where the run stands still to the eye, rather than creeping on towards zero.
  driver->Until([] { return Time::Scale() == 0; }, "the freeze");
  EXPECT_TRUE(Tutorial().IsTutorialPlaying());
  EXPECT_EQ(Text("UITutorial/lblTutorial_2"), TextDataManager::GetText("TEXT_TUTO_TRG_JUMP_2"));
  EXPECT_EQ(FindVisible("UITutorial/sprTuto").at(0)->GetComponent<Image>()->SpriteName(), "Tutorial_Icon_Jump");
  driver->Step();
  // The icon at x -90, the line at (54, -12.5), the box 435 by 64 at x 12, wherever the runner's bubble is; the line
  // is short enough to stand clear of the icon.
  const auto local = [](const std::string& node) { return FindVisible("UITutorial/" + node).at(0)->LocalPosition(); };
  EXPECT_FLOAT_EQ(local("sprTuto").x, -90);
  EXPECT_EQ(local("lblTutorial_2"), Vec3(54, -12.5f, 0));
  EXPECT_FLOAT_EQ(local("labelBg").x, 12);
  const auto& box = *FindVisible("UITutorial/labelBg").at(0)->GetComponent<Image>();
  EXPECT_EQ(box.Size(), Vec2(435, 64));
  EXPECT_LT(Covered("UITutorial/sprTuto").max.x, Covered("UITutorial/lblTutorial_2").min.x);
  EXPECT_LT(Covered("UITutorial/hintPlace").max.y, 300) << "under the counters";
  Shot("hint_jump");
  const float frozenAt = StageClock::Get().time;
  driver->Wait(1);
  EXPECT_EQ(StageClock::Get().time, frozenAt) << "the run waits for the tap";

  Jump(0.1f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Tutorial().IsTutorialPlaying());
  EXPECT_TRUE(FindVisible("UITutorial").empty());
  EXPECT_GT(Runner().GetJumpNum(), 0) << "the tap that ends the hint is the jump";
}

// A hint in words stays up without stopping the run until its own trigger comes again.
TEST_F(TutorialRun, ATextHintWithAFaceShowsUntilItsSecondTriggerWithoutStoppingTheRun) {
  Launch();
  Start({.course = R"(
    t = TRG_TUTO TEXTID=TEXT_TUTO_TRG_STAR_1 CONDITION=TEXT
    1 |   t                t                       |
    0 |============================================|)"});
  UseShotLanguage();
  driver->Until("UITutorial/lblTutorial_2");
  EXPECT_EQ(Time::Scale(), 1);
  const std::string line = TextDataManager::GetText("TEXT_TUTO_TRG_STAR_1");
  EXPECT_EQ(Text("UITutorial/lblTutorial_2"), line.substr(line.find('|') + 1));
  EXPECT_FALSE(FindVisible("UITutorial/uiFace").empty());
  const auto& label = *FindVisible("UITutorial/lblTutorial_2").at(0)->GetComponent<Label>();
  const auto& box = *FindVisible("UITutorial/labelBg").at(0)->GetComponent<Image>();
  EXPECT_EQ(box.Width(), std::floor(label.Width() + 220)) << "room for the face";
  EXPECT_EQ(box.Height(), 64);
  Shot("hint_text");

  RunTo(20);
  driver->Step();
  EXPECT_TRUE(FindVisible("UITutorial").empty());
  EXPECT_FALSE(Tutorial().IsTutorialPlaying());
}

// A fall while the run waits on a held finger ends the lesson: the rest of the run can be paused again.
TEST_F(TutorialRun, AFallDuringAHoldHintEndsItAndThePauseWorksAfterwards) {
  Launch();
  // A relay takes over after the fall, so the run goes on.
  Start({.relay = "C003",
         .course = fmt::format(R"(
    H = TRG_TUTO TEXTID=TEXT_TUTO_TRG_RAINBOW_1 CONDITION=TOUCHING TYPE=HOLD
    6 |{0}z        |
    1 |   H        |
    0 |{1}{0}{1}|)",
                               std::string(56, ' '), std::string(16, '='))});
  driver->Until([] { return Tutorial().IsTutorialPlaying() && Time::Scale() < 0.01f; }, "the hold hint");
  EXPECT_FALSE(FindVisible("UITutorial/lblTutorial_2").empty()) << "let go, the hint shows";
  const Rect icon = Covered("UITutorial/sprTuto");
  const Rect line = Covered("UITutorial/lblTutorial_2");
  const Rect box = Covered("UITutorial/labelBg");
  EXPECT_LT(icon.max.x, line.min.x) << "the line stands beside the hand";
  EXPECT_TRUE(box.min.x <= icon.min.x && box.max.x >= line.max.x) << "in a box round both";
  Press();
  driver->Until([] { return Runner().IsDying(); }, "the fall into the pit");
  Release();
  EXPECT_FALSE(Tutorial().IsTutorialPlaying());
  EXPECT_EQ(Time::Scale(), 1);
  driver->Until([] { return !Runner().IsDying(); }, "the relay");
  driver->Step();
  Play("tap btnPause");
  EXPECT_FALSE(FindVisible("uiPause").empty()) << "the pause opens after the lesson's fall";
  Play("tap btnContinue");
}

// Its end camera closes in on the runner once a run: a second result step, as the close-up's own end makes, leaves
// the camera alone. A test run's close-up hands the camera back, so a second start would show.
TEST_F(TutorialRun, TheStoryHudStartsTheCloseUpOnlyOncePerRun) {
  Launch();
  Start({.course = "0 |============================================================|"});
  driver->Until("btnPause");
  GameData::Get().SetTestPlay(true);
  GamePlayData::Get().isEndSuccessed = true;
  const GameCameraManager& camera = *Stage().cameraManager;
  UIGamePlayStory story;
  story.ShowGameResult();
  driver->Until([&] { return camera.IsSomeTargetMode(); }, "the close-up");
  driver->Until([&] { return !camera.IsSomeTargetMode(); }, "the camera handed back", 10);
  story.ShowGameResult();
  driver->Wait(0.5f);
  EXPECT_FALSE(camera.IsSomeTargetMode()) << "no second close-up";

  UIGamePlayStory nextRun;
  nextRun.ShowGameResult();
  driver->Until([&] { return camera.IsSomeTargetMode(); }, "the next run's close-up");
  GameData::Get().SetTestPlay(false);
}

// A line types over its reveal time and stays its end delay more, on the run's clock: a pause holds it.
TEST_F(TutorialRun, ABubbleTypesOnTheStageClockFollowsItsSpeakerAndEndsAfterItsDelay) {
  Launch();
  Start({.course = "0 |============================================================|"});
  UseShotLanguage();
  driver->Until("btnPause");
  using TARGET = UISpeechbubble::TARGET;
  CommonHud()->StartSpeechBubble(TARGET::PLAYER, "Here we go, all the way!", 0.8f, 2, 0);
  EXPECT_TRUE(CommonHud()->IsSpeechBubble(TARGET::PLAYER));
  const float start = StageClock::Get().time;
  driver->Until([&] { return StageClock::Get().time >= start + 0.4f; }, "half the reveal");
  const Ref<Node> bubble = FindVisible("speechBubble/label").at(0);
  const auto& label = *bubble->GetComponent<Label>();
  const int half = label.RevealedCharacters();
  EXPECT_GT(half, 0);
  EXPECT_LT(half, static_cast<int>(label.Layout().Characters().size()));
  const float x = bubble->WorldPosition().x;

  Play("tap btnPause");
  const int paused = label.RevealedCharacters();
  driver->Wait(1);
  EXPECT_EQ(label.RevealedCharacters(), paused) << "the pause holds the line";
  EXPECT_TRUE(CommonHud()->IsSpeechBubble(TARGET::PLAYER));
  Play("tap btnContinue");
  driver->UntilGone("uiPause");

  driver->Until([&] { return StageClock::Get().time >= start + 1; }, "the reveal's end");
  EXPECT_GT(label.RevealedCharacters(), paused);
  EXPECT_NEAR(bubble->WorldPosition().x, x, 0.05f) << "it keeps its place over the runner";
  Shot("bubble");
  driver->Until([&] { return !CommonHud()->IsSpeechBubble(TARGET::PLAYER); }, "the line's end");
  EXPECT_NEAR(StageClock::Get().time, start + 2.8f, 0.05f);
}

// A dialogue of bubbles from the map: each row waits for the one before, after its own start delay, and a guide who is
// not on the stage yet is placed there to speak.
TEST_F(TutorialRun, ABubbleDialogueFromTheMapSpeaksRowByRowAndPlacesItsGuide) {
  Launch();
  Start({.course = R"(
    s = TRG_SB S_ID=SB_1_1_1_1
    1 |   s                                                        |
    0 |============================================================|)"});
  using TARGET = UISpeechbubble::TARGET;
  driver->Until([] { return CommonHud()->IsSpeechBubble(TARGET::PLAYER); }, "the runner's line");
  const float first = StageClock::Get().time;
  EXPECT_FALSE(CommonHud()->IsSpeechBubble(TARGET::NPC));
  driver->Until([] { return !CommonHud()->IsSpeechBubble(TARGET::PLAYER); }, "the end of the runner's line");
  EXPECT_NEAR(StageClock::Get().time - first, 1.2f + 1.4f, 0.05f);
  driver->Until([] { return CommonHud()->IsSpeechBubble(TARGET::NPC); }, "the guide's line");
  EXPECT_NEAR(StageClock::Get().time - first, 2.6f + 0.2f, 0.05f) << "after its start delay";
  const Ref<Npc> guide = GameObjectManager::Instance()->GetNpc("NPC_1");
  ASSERT_TRUE(guide);
  driver->Wait(0.6f);
  // It follows the guide's own point, lowered by a fifth of what the view has grown past 15, and its picture stands
  // over the guide's head, its tail down to the left, leaving the guide in sight.
  const float grown = Stage().cameraManager->GetCameraSize() - 15;
  const Vec2 under = StageToHud(*StageCamera(), Vec3{guide->GetX(), guide->GetY() - 0.2f * grown, -100});
  const Vec3 anchor = CommonHud()->speechBubble.at(static_cast<size_t>(TARGET::NPC))->GetNode().WorldPosition();
  EXPECT_NEAR(anchor.x, under.x, 0.5f);
  EXPECT_NEAR(anchor.y, under.y, 0.5f);
  const Vec3 bubble =
      CommonHud()->speechBubble.at(static_cast<size_t>(TARGET::NPC))->GetNode().FindDescendant("body")->WorldPosition();
  EXPECT_GT(bubble.x, under.x);
  EXPECT_GT(bubble.y, under.y);
  Shot("bubble_guide");
  driver->Until([] { return !CommonHud()->IsSpeechBubble(TARGET::NPC); }, "the guide's line to end");
}

// A row's numbers, and what an unreadable one falls back to: no start delay, a whole line at once, a second's stay.
TEST_F(TutorialRun, ARowOfABubbleTakesItsTimesFromItsNumbersAndFallsBackOnTheUnreadable) {
  Launch();
  Start({.course = "0 |============================================================|"});
  driver->Until("btnPause");
  struct Case {
    const char* startDelay;
    const char* textSpeed;
    const char* endDelay;
    float shownAfter;
    float lasting;
  };
  for (const Case& c : {Case{"1.5", "0.8", "2", 1.5f, 2.8f}, Case{"soon", "fast", "long", 0, 1},
                        Case{"", "0", "", 0, 1}, Case{"0", "0.5", "0", 0, 0.5f}}) {
    TextBoxData row;
    row.target = "PLAYER";
    row.textId = "TEXT_SB_1_1_1_1_1";
    row.startDelay = c.startDelay;
    row.textSpeed = c.textSpeed;
    row.endDelay = c.endDelay;
    bool isOver = false;
    UISpeechbubble& bubble = *CommonHud()->speechBubble.at(0);
    const float start = StageClock::Get().time;
    bubble.SetData(row, [&isOver] { isOver = true; });
    driver->Until([&] { return bubble.IsBodyShown(); }, "the line", 5);
    EXPECT_NEAR(StageClock::Get().time - start, c.shownAfter, 0.05f) << c.startDelay;
    const float shown = StageClock::Get().time;
    driver->Until([&] { return isOver; }, "the line's end", 5);
    EXPECT_NEAR(StageClock::Get().time - shown, c.lasting, 0.05f) << c.textSpeed << " " << c.endDelay;
    EXPECT_FALSE(bubble.IsBodyShown());
  }
}

}  // namespace
}  // namespace tambrel
