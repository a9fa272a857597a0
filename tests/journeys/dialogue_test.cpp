#include "screens/episode/dialogue_manager.h"

#include <algorithm>
#include <cstdlib>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/play_setting.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/input/key.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/episode/ui_dialogue_panel.h"
#include "screens/episode/ui_preview_dialogue.h"
#include "screens/lobby/lobby.h"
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

// Dialogues played in the lobby as the chapter view and the event curtain play them. The lines are the test's own,
// under the ids of the story's dialogues, whose titles they borrow.
class DialogueJourney : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    std::vector<std::string> rows = {
        Line("DLG_1_1_1_START", 1, "A", 1, kTwo, "0", "PLAYER", "UI_DIALOGUE_SKIP", "1", "AUTO"),
        Line("DLG_1_1_1_START", 2, "A", 1, kTwo, "0.2", "NPC_1", "UI_DIALOGUE_SKIP", "1", "AUTO"),
        Line("DLG_1_1_2_START", 1, "A", 0, kTwo, "0", "PLAYER", "UI_DIALOGUE_SKIP", "1", "AUTO"),
        Line("DLG_1_1_2_START", 2, "A", 0, kTwo, "0", "NPC_1", "UI_DIALOGUE_SKIP", "0.5", ""),
        Line("DLG_1_1_2_START", 3, "A", 0, kTwo, "0", "PLAYER", "UI_DIALOGUE_SKIP", "0.5", ""),
        Line("DLG_1_1_2_OUT", 1, "B", 1, kTwo, "0", "PLAYER", "UI_DIALOGUE_SKIP", "1", "AUTO"),
        Line("DLG_1_1_2_OUT", 2, "B", 1, kTwo, "0", "NPC_1", "UI_DIALOGUE_SKIP", "1", "AUTO"),
        Line("DLG_1_1_2_OUT", 3, "B", 1, kTwo, "0", "PLAYER", "UI_DIALOGUE_SKIP", "1", "AUTO"),
    };
    for (int sequence = 1; sequence <= 6; ++sequence) {
      rows.push_back(Line("DLG_1_1_3_START", sequence, "A", 1, kTwo, "0", sequence % 2 ? "PLAYER" : "NPC_1",
                          "UI_DIALOGUE_SKIP", sequence == 1 ? "1" : "0.3", "AUTO"));
    }
    LoadRealTables({{"textscript", rows}});
  }

  static Ref<DialogueManager> Dialogue() { return DialogueManager::Instance(); }
  void Start(const std::string& id, float endDelay = 0) {
    ended = 0;
    Dialogue()->SetDialogue(id, DialogueManager::DialogueType::INTRO, "C001", "", 1, [this] { ++ended; }, endDelay);
  }
  // The last screens of a dialogue go to a folder when one is named.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("TAMBREL_DIALOGUE_SHOTS")) driver->Shot(Path(folder) / (name + ".png"));
  }

  int ended = 0;
};

TEST_F(DialogueJourney, AutoLinesPlayThroughAndTheCallbackWaitsForTheEndDelay) {
  Start("DLG_1_1_1_START", 0.25f);
  EXPECT_TRUE(Dialogue()->IsDialoguing());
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
  EXPECT_FALSE(Dialogue()->IsDialoguing());
  EXPECT_EQ(ended, 0);
  Play("wait 0.3");
  EXPECT_EQ(ended, 1);
}

TEST_F(DialogueJourney, ALineThatIsNotAutoWaitsForATapAndSkipEndsAtOnce) {
  Start("DLG_1_1_2_START");
  // The first line's box closes after its second, and the next waits.
  Play("wait 2");
  EXPECT_EQ(Dialogue()->GetDataIndex(), 1);
  EXPECT_TRUE(FindVisible("dialogueBox/body").empty());
  Play("tap btnNext\n wait 0.1");
  EXPECT_EQ(FindVisible("dialogueBox/body").size(), 1u);
  Play("wait 0.6");
  EXPECT_EQ(Dialogue()->GetDataIndex(), 2);
  Play("tap btnSkip\n wait 0.7");
  EXPECT_FALSE(Dialogue()->IsDialoguing());
  EXPECT_EQ(ended, 1);
}

TEST_F(DialogueJourney, TheSixthLineReusesTheFirstBox) {
  Start("DLG_1_1_3_START");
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
  Start("DLG_NONE");
  Play("wait 0.7");
  EXPECT_FALSE(Dialogue()->IsDialoguing());
  EXPECT_EQ(ended, 1);
}

TEST_F(DialogueJourney, TypeBOpensEachSpeakersWindowAndATapSnapsItOpen) {
  Start("DLG_1_1_2_OUT");
  Play("wait 0.95");
  Shot("lobby_type_b_opening");
  Play("wait 0.8");
  const Ref<UIDialoguePanel> panel = Dialogue()->dialoguePanel;
  EXPECT_EQ(panel->dialogueTexturePanel->GetNode().LocalEuler().z, -15);
  EXPECT_EQ(panel->dialogueTexturePanel->size.x, 520);
  Play("tap btnNext\n wait 0.05");
  EXPECT_EQ(panel->dialogueTexturePanelSecond->size.x, 620);
  Shot("lobby_type_b");
}

// The tutorial's compact layout: its bands close in at once and open out at the end; the next dialogue has the usual
// layout again.
TEST_F(DialogueJourney, TheTutorialLayoutBringsItsBandsInAndTakesThemOutAgain) {
  ended = 0;
  Dialogue()->SetDialogue("DLG_1_1_1_START", DialogueManager::DialogueType::TUTORIAL, "C001", "", 1,
                          [this] { ++ended; });
  const Ref<UIDialoguePanel> panel = Dialogue()->dialoguePanel;
  const Ref<Camera> camera = Dialogue()->dialogueCams.at(0);
  EXPECT_TRUE(Dialogue()->mainCam->IsEnabled());
  EXPECT_EQ(camera->depth, 95.1f);
  EXPECT_FALSE(camera->target);
  EXPECT_EQ(Dialogue()->previewTweenPos->GetNode().LocalScale().x, 0.55f);
  EXPECT_EQ(panel->dialogueBoxs->Parent(), panel->objTutiralCamera);
  const auto bands = [&panel] {
    return std::pair{Vec2(panel->spr_BackGround_Top->GetNode().LocalPosition()),
                     Vec2(panel->spr_BackGround_Bottom->GetNode().LocalPosition())};
  };
  Play("wait 0.6");
  EXPECT_EQ(bands(), std::pair(Vec2(0, 175), Vec2(0, -175)));
  Play("wait 0.4");
  EXPECT_EQ(FindVisible("dialogueBox/body").size(), 1u);
  Shot("lobby_tutorial");
  Play("wait 0.6\n tap btnSkip\n wait 0.7");
  EXPECT_EQ(bands(), std::pair(Vec2(0, -5), Vec2(0, 5)));
  EXPECT_FALSE(Dialogue()->IsDialoguing());
  EXPECT_EQ(ended, 1);

  Start("DLG_1_1_1_START");
  EXPECT_EQ(panel->dialogueBoxs->Parent(), Ref<Node>(panel->GetNode()));
  EXPECT_EQ(Dialogue()->previewTweenPos->GetNode().LocalScale().x, 1);
  EXPECT_EQ(camera->depth, 0);
  EXPECT_TRUE(camera->target);
}

// A scene change in mid-dialogue takes the screen with it; a new dialogue builds it again.
TEST_F(DialogueJourney, CleaningUpAtASceneChangeTakesTheScreen) {
  Start("DLG_1_1_2_START");
  Play("wait 1.2");
  Dialogue()->CleanUpDialogue();
  EXPECT_FALSE(Dialogue()->dialoguePanel);
  Start("DLG_1_1_1_START");
  Play("wait 1");
  EXPECT_EQ(FindVisible("dialogueBox/body").size(), 1u);
}

TEST_F(DialogueJourney, JapaneseAndBothWidths) {
  for (const int language : {1, 0}) {
    GameOptions::SetLanguageOption(language);
    for (const int width : {1280, 1560}) {
      driver->Resize({width, 720});
      Start("DLG_1_1_1_START");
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

namespace tambrel {
namespace {

// The real dialogues of the story, over the lobby and over a run.
class StoryDialogueJourney : public Journey {
 protected:
  void SetUp() override { SignIn(); }

  static Ref<DialogueManager> Dialogue() { return DialogueManager::Instance(); }
  static bool IsOnScreen() {
    const Ref<DialogueManager> dialogue = Dialogue();
    return dialogue && dialogue->IsDialoguing() && dialogue->mainCam->IsEnabled();
  }
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("TAMBREL_DIALOGUE_SHOTS")) driver->Shot(Path(folder) / (name + ".png"));
  }

  // As the title starts a new player's first run; a restart, as the pause's restart does, skips the start dialogue.
  void StartFirstStage(bool isRestart = false) {
    PlaySetting team;
    team.character = "C001_C1";
    bool isStarted = false;
    WebServer::Instance()->SendPlayEpisodeGame("1_1_1", 0, team.GetPlaySetting(), [&isStarted] { isStarted = true; },
                                               {});
    driver->Until([&isStarted] { return isStarted; }, "the stage's start");
    const EpisodeStageDetailData& stage = *Tables().GetEpisodeStageData("1_1_1");
    GameData::Get().lastPlayedEpisodeDataStartScriptID = isRestart ? "RESTART" : stage.scriptStartgame;
    GameData::Get().lastPlayedEpisodeDataEndScriptID = stage.scriptEndgame;
    const Ref<GamePlay> before = GamePlay::Instance();
    GameStartManager::Instance()->StartEpisodeModeGame(stage, team);
    driver->Until([&before] { return GamePlay::Instance() && GamePlay::Instance() != before && Dialogue(); },
                  "the stage", 30);
  }
};

// The wide and the small window both close from a height of 350, whatever height the small one opened to.
TEST_F(StoryDialogueJourney, EveryOneWindowLayoutClosesFromTheSameHeight) {
  for (const char* id : {"DLG_1_1_2_START", "DLG_1_1_4_OUT"}) {
    SCOPED_TRACE(id);
    Dialogue()->SetDialogue(id, DialogueManager::DialogueType::INTRO, "C001", "", 1);
    driver->Until([] { return !FindVisible("dialogueBox/body").empty(); }, "the first line", 6);
    const Ref<Panel> window = Dialogue()->dialoguePanel->dialogueTexturePanel;
    Dialogue()->EndDialogue();
    driver->Step();
    EXPECT_GT(window->size.y, 340) << "a frame into the closing";
    Play("wait 0.7");
    EXPECT_FALSE(Dialogue()->IsDialoguing());
  }
}

// One dialogue of each layout, in both languages and at both widths.
TEST_F(StoryDialogueJourney, EachLayoutOpensOverTheLobbyWithItsFirstLine) {
  struct Case {
    const char* id;
    const char* layout;
  };
  for (const auto& [id, layout] : {Case{"DLG_1_1_2_START", "a"}, Case{"DLG_1_1_2_OUT", "b"}, Case{"DLG_1_1_4_OUT", "c"},
                                   Case{"DLG_1_2_1_START", "d"}}) {
    for (const int language : {1, 0}) {
      GameOptions::SetLanguageOption(language);
      for (const int width : {1280, 1560}) {
        driver->Resize({width, 720});
        Dialogue()->SetDialogue(id, DialogueManager::DialogueType::INTRO, "C001", "", 1);
        driver->Until([] { return !FindVisible("dialogueBox/body").empty(); }, "the first line", 6);
        const TextScriptData first = Tables().GetTextScriptDatas(id).at(0);
        driver->Expect("dialogueBox/lblText", TextDataManager::GetText(first.text));
        // The guide stands at its layout's place in the wide window, up to the window's middle: two speakers of
        // subtype 0 put it at (-473, -106), layout D at (600, -100).
        if (first.type == TextScriptData::Type::A || first.type == TextScriptData::Type::D) {
          const Ref<UIPreviewDialogue> guide = Dialogue()->uiPreview.at(1);
          EXPECT_TRUE(guide->id.starts_with("NPC")) << id;
          EXPECT_EQ(guide->GetNode().LocalPosition(),
                    first.type == TextScriptData::Type::D ? Vec3(600, -100, 0) : Vec3(-473, -106, 0))
              << id;
        }
        Play("wait 0.8");
        // Every speaker of the two windows stands on its piece of land, a floating guide included.
        if (first.type == TextScriptData::Type::B) {
          for (const Ref<UIPreviewDialogue>& speaker : Dialogue()->uiPreview) {
            const Ref<Node> tile = speaker->GetNode().FindChild("objTile");
            if (!tile || !speaker->IsActiveInHierarchy()) continue;
            const Ref<Sprite> land = tile->GetComponent<Sprite>();
            EXPECT_TRUE(tile->IsActiveInHierarchy() && land && land->IsEnabled()) << speaker->id << " stands on land";
          }
        }
        Shot(fmt::format("lobby_{}_{}_{}", layout, language == 0 ? "ja" : "en", width));
        Play("tap btnSkip\n wait 0.7");
        EXPECT_FALSE(Dialogue()->IsDialoguing()) << id;
      }
    }
  }
  GameOptions::SetLanguageOption(1);
}

// The scenery stands at the place given for the code of the stage whose scenery was loaded last, and at the origin for
// a code not listed; the event's scenery takes the last stage's place too, and the origin in a lobby that has loaded
// none. Each world's scenery fills the wide window at its place.
TEST_F(StoryDialogueJourney, TheSceneryStandsWhereTheLastStagesCodePutsIt) {
  struct Case {
    const char* code;
    Vec2 at;
  };
  const auto open = [this](const std::string& code, Vec2 at, const std::string& name) {
    Dialogue()->SetDialogue("DLG_1_1_2_START", DialogueManager::DialogueType::INTRO, "C001", code, 1);
    driver->Until([] { return !FindVisible("dialogueBox/body").empty(); }, "the first line", 6);
    const Ref<Node> scenery = Dialogue()->dialoguePanel->background;
    ASSERT_TRUE(scenery) << name;
    EXPECT_FLOAT_EQ(scenery->LocalPosition().x, at.x) << name;
    EXPECT_FLOAT_EQ(scenery->LocalPosition().y, at.y) << name;
    Play("wait 0.8");
    Shot("scenery_" + name);
    Play("tap btnSkip\n wait 0.7");
  };
  for (const auto& [language, width] : {std::pair{1, 1280}, {1, 1560}, {0, 1280}, {0, 1560}}) {
    GameOptions::SetLanguageOption(language);
    driver->Resize({width, 720});
    const std::string suffix = fmt::format("_{}_{}", language == 0 ? "ja" : "en", width);
    if (width == 1280 && language == 1) open("", Vec2(0), "event_fresh" + suffix);
    for (const auto& [code, at] :
         {Case{"BG1_1", {-13.5f, 9.9f}}, Case{"BG1_2", {-7.6f, 7.2f}}, Case{"BG2_1", {-66.8f, 8.5f}},
          Case{"BG3_2", {-25.1f, 29.3f}}, Case{"BG4_3", {-30, 17.1f}}, Case{"BG5_1", {-75.5f, 3.6f}},
          Case{"BG6_1", {-87, 1.2f}}, Case{"BG7_1", {0, 0}}, Case{"BG8_2", {0, 0}}}) {
      open(code, at, code + suffix);
    }
    open("BG1_2", {-7.6f, 7.2f}, "BG1_2" + suffix);
    open("", {-7.6f, 7.2f}, "event_after_BG1_2" + suffix);
  }
  driver->Resize({1280, 720});
  GameOptions::SetLanguageOption(1);
}

// A pet or a ride that speaks over the lobby is heard with its own voice, from the sounds the lobby has loaded.
TEST_F(StoryDialogueJourney, APetOrARideSpeaksOverTheLobbyWithItsVoice) {
  struct Case {
    const char* id;
    const char* voice;
  };
  for (const auto& [id, voice] : {Case{"DLG_2_2_2_START", "P004_SOUND"}, Case{"DLG_1_2_2_OUT", "R002_SELECT"}}) {
    Dialogue()->SetDialogue(id, DialogueManager::DialogueType::INTRO, "C002", "", 1);
    driver->Until([] { return !FindVisible("dialogueBox/body").empty(); }, "the first line", 6);
    const auto& players = Lobby::Instance()->audioManager->soundSource;
    EXPECT_TRUE(std::ranges::any_of(players, [voice](const Ref<AudioSource>& player) {
      return player->IsPlaying() && player->Clip().Name() == voice;
    })) << id;
    Play("tap btnSkip\n wait 0.7");
  }
}

TEST_F(StoryDialogueJourney, TheRunWaitsForItsStartDialogueAndSetsOffAsItCloses) {
  StartFirstStage();
  driver->Until([] { return Dialogue()->IsDialoguing(); }, "the start dialogue", 10);
  const Player& runner = GamePlay::Instance()->LocalRunner();
  Play("wait 2");
  EXPECT_FALSE(Dialogue()->mainCam->IsEnabled());
  driver->Until(IsOnScreen, "the dialogue on screen", 3);
  Play("wait 1.5");
  EXPECT_TRUE(runner.IsOpeningStatus());
  Shot("run_start_dialogue");
  // The back key opens no pause while the dialogue runs.
  driver->PressKey(Key::Escape);
  Play("wait 0.3");
  EXPECT_FALSE(GamePlay::IsPause());
  EXPECT_TRUE(Dialogue()->IsDialoguing());
  Play("tap btnSkip\n wait 0.7");
  EXPECT_FALSE(Dialogue()->IsDialoguing());
  EXPECT_FALSE(runner.IsOpeningStatus());
}

// In test mode a start dialogue opens at once, in place of the one the stage began, and holds the runner; the closing
// leaves the run to the caller.
TEST_F(StoryDialogueJourney, InTestModeAStartDialogueOpensAtOnceAndLeavesTheRunToTheCaller) {
  StartFirstStage();
  driver->Until([] { return Dialogue()->IsDialoguing(); }, "the start dialogue", 10);
  ASSERT_FALSE(Dialogue()->mainCam->IsEnabled());
  const Player& runner = GamePlay::Instance()->LocalRunner();
  Dialogue()->SetDialogue("DLG_1_1_1_START", DialogueManager::DialogueType::START, "C001", "", 1, {}, 0, true);
  EXPECT_TRUE(IsOnScreen());
  EXPECT_TRUE(runner.IsHitStopTrigger());
  // The opening's 0.85 s, then the first line's delay.
  Play("wait 1.2");
  EXPECT_EQ(FindVisible("dialogueBox/body").size(), 1u);
  Shot("run_test_mode");
  Play("wait 0.6\n tap btnSkip\n wait 0.7");
  EXPECT_FALSE(Dialogue()->IsDialoguing());
  EXPECT_TRUE(runner.IsOpeningStatus());
}

// A restart during the start dialogue leaves none behind: in the new scene the run sets off and the back key pauses.
TEST_F(StoryDialogueJourney, ARestartDuringTheStartDialogueLeavesTheNextSceneFree) {
  StartFirstStage();
  driver->Until(IsOnScreen, "the dialogue on screen", 10);
  StartFirstStage(true);
  EXPECT_FALSE(Dialogue()->IsDialoguing());
  driver->Until([] { return !GamePlay::Instance()->LocalRunner().IsOpeningStatus(); }, "the run to set off", 10);
  // The loading screen takes the back key until it has gone.
  driver->Until([] { return !SceneManager::Instance()->IsLoading() && !FindVisible("btnPause").empty(); },
                "the pause button", 20);
  driver->PressKey(Key::Escape);
  Play("wait 0.3");
  EXPECT_TRUE(GamePlay::IsPause());
}

}  // namespace
}  // namespace tambrel
