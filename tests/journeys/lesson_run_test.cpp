// The first runs of the story on their own maps: each lesson of 1_1_1 stops the run with its hint and the player's
// answer sets it going, its guide and the runner speak on the way, and the run reaches its finish; 1_1_3 stops for
// the skill button.

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/scene/time.h"
#include "engine/widgets/content_bounds.h"
#include "engine/widgets/image.h"
#include "journeys/mode_run_journey.h"
#include "records/tables/stage_rows.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_speechbubble.h"
#include "run/hud/ui_tutorial.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/episode/ui_preview_dialogue.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// The seconds of stage time that a whole run may take, hints and dialogues included.
constexpr float kPatience = 120;

class LessonRun : public ModeRunJourney {
 protected:
  // With TAMBREL_ART_SHOTS naming a folder, the screens are kept there at both widths.
  void Shot(const std::string& name) {
    if (kArtShots.Take(*driver, name)) driver->Resize(options.size);
  }

  // Signs in, in the language of the shots: TAMBREL_ART_LANGUAGE "ja" or "en".
  void SignInForShots() {
    SignIn();
    kArtShots.UseLanguage();
  }

  // Starts the stage on its own maps, booked with the server as the story screen's start would, or for a stage that
  // a new player has not opened yet, without it.
  void PlayStage(const std::string& id, bool isBooked = true) {
    const EpisodeStageDetailData row = *Tables().GetEpisodeStageData(id);
    PlaySetting team;
    team.character = row.character + "_C1";
    if (isBooked) BookEpisodeStage(row, team);
    const GamePlay* earlier = GamePlay::Instance().Get();
    GameStartManager::Instance()->StartEpisodeModeGame(row, team);
    driver->Until(
        [&] {
          const Ref<GamePlay> run = GamePlay::Instance();
          return run && run.Get() != earlier && run->isGameStarted;
        },
        "the run to start", 60);
  }

  // Steps on as a player who only reads: a dialogue's line is tapped on, and a fall is answered with the tap that
  // brings the runner back. Nothing else is tapped, so each hint must come by itself.
  void ReadOnUntil(const std::function<bool()>& condition, std::string_view what) {
    const float until = Time::RealNow() + kPatience;
    int frame = 0;
    while (Time::RealNow() < until) {
      if (condition()) return;
      const Ref<DialogueManager> dialogue = DialogueManager::Instance();
      if (dialogue && dialogue->IsDialoguing() && ++frame % 30 == 0) driver->Tap(Vec2(options.size) * 0.5f);
      if (Shows("lblTapToStart")) Jump();
      driver->Step();
    }
    FAIL() << "waited in vain for " << what << " (column " << Stage().LocalRunner().GetIndexX() << ")";
  }

  // The player's tap on a stopped run: a frame after the stop, when the jump is free again.
  void Answer() {
    driver->Step();
    Jump();
  }

  static UITutorial& Tutorial() { return *CommonHud()->uiTutorial; }
  // What a shown node covers, in the HUD's units.
  static Rect Covered(const std::string& node) {
    return ContentBounds(*FindVisible(node).at(0), *UIGamePlayBase::Instance()->pnlDepth10).value_or(Rect{});
  }
  static bool IsFrozen() { return Time::Scale() == 0 && Tutorial().IsTutorialPlaying(); }
  static bool IsSpeaking() {
    const Ref<UIGamePlayCommon> hud = CommonHud();
    for (int slot = 0; slot < std::ssize(hud->speechBubble); ++slot) {
      if (hud->IsSpeechBubble(static_cast<UISpeechbubble::TARGET>(slot))) return true;
    }
    return false;
  }
};

TEST_F(LessonRun, TheFirstRunStopsForEachLessonAndGoesOnWithTheAnswerToTheFinish) {
  SignInForShots();
  PlayStage("1_1_1");

  // The runner speaks as it sets off.
  ReadOnUntil(IsSpeaking, "a bubble");
  driver->Wait(0.8f);
  Shot("lesson_bubble");

  // The jump, twice: the run stops before the hole, and the tap that goes on is the jump over it.
  for (int lesson = 0; lesson < 2; ++lesson) {
    ReadOnUntil(IsFrozen, "a jump hint");
    EXPECT_EQ(Tutorial().GetTutorialConditionCode(), "JUMP");
    EXPECT_FALSE(Stage().LocalRunner().IsAir());
    EXPECT_EQ(Text("UITutorial/lblTutorial_2"), TextDataManager::GetText("TEXT_TUTO_TRG_JUMP_2"));
    if (lesson == 0) Shot("lesson_jump");
    Answer();
    EXPECT_EQ(Time::Scale(), 1);
    ReadOnUntil([] { return !Stage().LocalRunner().IsAir(); }, "the landing");
  }

  // The leap, twice: a stop on the ground for the jump, and one in the air for the second.
  for (int lesson = 0; lesson < 2; ++lesson) {
    ReadOnUntil(IsFrozen, "the leap's jump hint");
    Answer();
    ReadOnUntil(IsFrozen, "the hint in the air");
    EXPECT_TRUE(Stage().LocalRunner().IsAir());
    if (lesson == 0) Shot("lesson_leap");
    Answer();
    ReadOnUntil([] { return !Stage().LocalRunner().IsAir(); }, "the landing after the leap");
  }
  EXPECT_EQ(Stage().counters.playerHitCount, 0) << "no fall in the lessons";

  // The hint in words comes with the guide's face, and goes again at its second trigger.
  ReadOnUntil([] { return Shows("UITutorial/lblTutorial_2") && Tutorial().GetTutorialConditionCode() == "TEXT"; },
              "the hint in words");
  Shot("lesson_words");
  ReadOnUntil([] { return !Shows("UITutorial/lblTutorial_2"); }, "the hint in words to go");

  // The rainbow: a jump at its foot, then in the air the run nearly stops until the screen is held; held, the runner
  // rides the road to its end.
  ReadOnUntil(IsFrozen, "the jump hint at the rainbow");
  Answer();
  ReadOnUntil([] { return Tutorial().GetTutorialConditionCode() == "TOUCHING" && Time::Scale() < 0.01f; },
              "the hold hint");
  Shot("lesson_hold");
  driver->Press(Vec2(options.size) * Vec2{0.5f, 0.55f});
  driver->Until([] { return Stage().LocalRunner().IsLandingRainbow(); }, "the runner on the rainbow");
  driver->Until([] { return !Tutorial().IsTutorialPlaying(); }, "the end of the rainbow", kPatience);
  driver->Release();
  EXPECT_EQ(Time::Scale(), 1);

  ReadOnUntil([] { return Shows("UiGameEpisodeFinish/lblEpisodeStage"); }, "the finish");
  EXPECT_EQ(Stage().counters.playerHitCount, 0);
  driver->Wait(0.5f);
  Shot("lesson_banner");
}

// The runner waits at the start line under the start dialogue, with the HUD, the start banner and the play time held
// back until it closes; the wide window gives its guide no land to stand on.
TEST_F(LessonRun, TheStartDialogueHoldsTheHudBackUntilItClosesAndTheRunSetsOff) {
  SignInForShots();
  GameData::Get().lastPlayedEpisodeDataStartScriptID = Tables().GetEpisodeStageData("1_1_1")->scriptStartgame;
  PlayStage("1_1_1");
  const auto isOnScreen = [] {
    const Ref<DialogueManager> dialogue = DialogueManager::Instance();
    return dialogue && dialogue->IsDialoguing() && !FindVisible("dialogueBox/body").empty();
  };
  driver->Until(isOnScreen, "the start dialogue's first line", 10);
  driver->Wait(1);
  EXPECT_TRUE(Stage().LocalRunner().IsOpeningStatus());
  for (const char* held : {"UIGameCharacterInfo", "UIGameEpisodeInfo", "btnPause", "UIGameStart"}) {
    EXPECT_FALSE(Shows(held)) << held << " waits for the dialogue";
  }
  int guides = 0;
  for (const Ref<UIPreviewDialogue>& slot : DialogueManager::Instance()->uiPreview) {
    if (!slot->IsActiveInHierarchy() || !slot->id.starts_with("NPC")) continue;
    ++guides;
    const Ref<Node> tile = slot->GetNode().FindChild("objTile");
    EXPECT_TRUE(!tile || !tile->IsActiveSelf()) << slot->id << " has no land in the wide window";
  }
  EXPECT_GT(guides, 0);
  Shot("lesson_start_dialogue");

  driver->Tap("btnSkip");
  driver->Until([] { return !DialogueManager::Instance()->IsDialoguing(); }, "the dialogue to close");
  driver->Until([] { return Shows("UIGameEpisodeInfo") && Shows("btnPause"); }, "the HUD", 3);
  EXPECT_FALSE(Stage().LocalRunner().IsOpeningStatus());
  EXPECT_LE(Stage().GetMissionValue("PLAYTIME"), 1) << "the play time counts from the dialogue's close";
}

TEST_F(LessonRun, TheFirstRunWithASkillButtonStopsForItAndTheSkillSetsItGoing) {
  SignInForShots();
  PlayStage("1_1_3", false);
  ReadOnUntil(IsFrozen, "the skill hint");
  EXPECT_EQ(Tutorial().GetTutorialConditionCode(), "SKILL");
  const Rect icon = Covered("UITutorial/sprSkill");
  const Rect line = Covered("UITutorial/lblTutorial_1");
  EXPECT_LT(icon.max.x, line.min.x) << "the skill's icon stands before the line";
  EXPECT_NEAR(icon.Center().y, line.Center().y, 8) << "on its row";
  Shot("lesson_skill");
  driver->Tap("btnTouchSkill");
  driver->Until([] { return Time::Scale() == 1; }, "the run to go on");
  EXPECT_FALSE(Tutorial().IsTutorialPlaying());
}

}  // namespace
}  // namespace tambrel
