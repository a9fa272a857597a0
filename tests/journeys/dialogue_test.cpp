#include "screens/episode/dialogue_manager.h"

#include <cstdlib>

#include "app/game_options.h"
#include "drive/sight.h"
#include "engine/input/keys.h"
#include "engine/widgets/label.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/episode/ui_dialogue_panel.h"
#include "support/journey.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

// The cells of a dialogue's line, in the table's order.
std::string Line(std::string_view id, int sequence, std::string_view type, int subType, std::string_view chars,
                 std::string_view delay, std::string_view speaker, std::string_view text, std::string_view time,
                 std::string_view autoPlay) {
  return fmt::format("{}|{}|{}|{}|{}|||{}|{}|{}||{}|{}||||||", id, sequence, type, subType, chars, delay, speaker, text,
                     time, autoPlay);
}

constexpr char kTwo[] = "PLAYER#front_idle#L\nNPC_1#idle#R";

// Dialogues played in the lobby as the chapter view and the event curtain play them.
class DialogueJourney : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    std::vector<std::string> rows = {
        Line("T_AUTO", 1, "A", 1, kTwo, "0", "PLAYER", "UI_DIALOGUE_SKIP", "1", "AUTO"),
        Line("T_AUTO", 2, "A", 1, kTwo, "0.2", "NPC_1", "UI_DIALOGUE_SKIP", "1", "AUTO"),
        Line("T_TAP", 1, "A", 0, kTwo, "0", "PLAYER", "UI_DIALOGUE_SKIP", "1", "AUTO"),
        Line("T_TAP", 2, "A", 0, kTwo, "0", "NPC_1", "UI_DIALOGUE_SKIP", "0.5", ""),
        Line("T_TAP", 3, "A", 0, kTwo, "0", "PLAYER", "UI_DIALOGUE_SKIP", "0.5", ""),
        Line("T_B", 1, "B", 1, kTwo, "0", "PLAYER", "UI_DIALOGUE_SKIP", "1", "AUTO"),
        Line("T_B", 2, "B", 1, kTwo, "0", "NPC_1", "UI_DIALOGUE_SKIP", "1", "AUTO"),
        Line("T_B", 3, "B", 1, kTwo, "0", "PLAYER", "UI_DIALOGUE_SKIP", "1", "AUTO"),
    };
    for (int sequence = 1; sequence <= 6; ++sequence) {
      rows.push_back(Line("T_SIX", sequence, "A", 1, kTwo, "0", sequence % 2 ? "PLAYER" : "NPC_1", "UI_DIALOGUE_SKIP",
                          "0.3", "AUTO"));
    }
    LoadRealTables({{"textscript", rows}});
  }

  static Ref<DialogueManager> Player() { return DialogueManager::Instance(); }
  void Start(const std::string& id, float endDelay = 0) {
    ended = 0;
    Player()->SetDialogue(id, DialogueManager::DialogueType::INTRO, "C001", "", 1, [this] { ++ended; }, endDelay);
  }
  // The last screens of a dialogue go to a folder when one is named.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("TAMBREL_DIALOGUE_SHOTS")) driver->Shot(Path(folder) / (name + ".png"));
  }

  int ended = 0;
};

TEST_F(DialogueJourney, AutoLinesPlayThroughAndTheCallbackWaitsForTheEndDelay) {
  Start("T_AUTO", 0.25f);
  EXPECT_TRUE(Player()->IsDialoguing());
  // The opening: 0.55 s of the window and 0.3 s before the first line, which shows beside the player.
  Play("wait 0.6");
  EXPECT_TRUE(FindVisible("dialogueBox/body").empty());
  Play("wait 0.4");
  const auto bodies = FindVisible("dialogueBox/body");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(Vec2(bodies[0]->LocalPosition()), Vec2(317, 153));
  Shot("lobby_type_a");
  // The second line waits 0.2 s, then one more second; then 0.55 s of closing.
  Play("wait 2.3");
  EXPECT_EQ(ended, 0);
  Play("wait 0.45");
  EXPECT_FALSE(Player()->IsDialoguing());
  EXPECT_EQ(ended, 0);
  Play("wait 0.3");
  EXPECT_EQ(ended, 1);
}

TEST_F(DialogueJourney, ALineThatIsNotAutoWaitsForATapAndSkipEndsAtOnce) {
  Start("T_TAP");
  // The first line's box closes after its second, and the next waits.
  Play("wait 2");
  EXPECT_EQ(Player()->GetDataIndex(), 1);
  EXPECT_TRUE(FindVisible("dialogueBox/body").empty());
  Play("tap btnNext\n wait 0.1");
  EXPECT_EQ(FindVisible("dialogueBox/body").size(), 1u);
  Play("wait 0.6");
  EXPECT_EQ(Player()->GetDataIndex(), 2);
  Play("tap btnSkip\n wait 0.7");
  EXPECT_FALSE(Player()->IsDialoguing());
  EXPECT_EQ(ended, 1);
}

TEST_F(DialogueJourney, TheSixthLineReusesTheFirstBox) {
  Start("T_SIX");
  std::vector<Ref<Node>> boxes;
  // The first line lasts a second, for the cover; each later one 0.3 s.
  for (const char* wait : {"wait 1", "wait 1", "wait 0.3", "wait 0.3", "wait 0.3", "wait 0.3"}) {
    Play(wait);
    const auto shown = FindVisible("dialogueBox");
    ASSERT_EQ(shown.size(), 1u) << boxes.size();
    boxes.push_back(shown[0]);
  }
  EXPECT_EQ(boxes[5], boxes[0]);
  EXPECT_NE(boxes[1], boxes[0]);
}

TEST_F(DialogueJourney, ADialogueWithoutLinesEndsAtOnceAndCallsBack) {
  Start("T_NONE");
  Play("wait 0.7");
  EXPECT_FALSE(Player()->IsDialoguing());
  EXPECT_EQ(ended, 1);
}

TEST_F(DialogueJourney, TypeBOpensEachSpeakersWindowAndATapSnapsItOpen) {
  Start("T_B");
  Play("wait 0.95");
  Shot("lobby_type_b_opening");
  Play("wait 0.8");
  const Ref<UIDialoguePanel> panel = Player()->dialoguePanel;
  EXPECT_EQ(panel->dialogueTexturePanel->GetNode().LocalEuler().z, -15);
  EXPECT_EQ(panel->dialogueTexturePanel->size.x, 520);
  Play("tap btnNext\n wait 0.05");
  EXPECT_EQ(panel->dialogueTexturePanelSecond->size.x, 620);
  Shot("lobby_type_b");
}

// A scene change in mid-dialogue leaves no dialogue behind: the next scene's back key works.
TEST_F(DialogueJourney, CleaningUpAtASceneChangeEndsTheDialogue) {
  Start("T_TAP");
  Play("wait 1.2");
  Player()->CleanUpDialogue();
  EXPECT_FALSE(Player()->IsDialoguing());
  EXPECT_FALSE(Player()->dialoguePanel);
  // A new dialogue builds the screen again.
  Start("T_AUTO");
  Play("wait 1");
  EXPECT_EQ(FindVisible("dialogueBox/body").size(), 1u);
}

TEST_F(DialogueJourney, JapaneseAndBothWidths) {
  for (const int language : {1, 0}) {
    GameOptions::SetLanguageOption(language);
    for (const int width : {1280, 1560}) {
      driver->Resize({width, 720});
      Start("T_AUTO");
      Play("wait 1.1");
      driver->Expect("dialogueBox/lblText", language == 0 ? "スキップ" : "Skip");
      Shot(fmt::format("lobby_{}_{}", language == 0 ? "ja" : "en", width));
      Play("wait 3");
    }
  }
  GameOptions::SetLanguageOption(1);
}

}  // namespace
}  // namespace tambrel
