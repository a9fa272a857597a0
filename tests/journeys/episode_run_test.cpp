// Episode stages on drawn courses: the mission panel over the run, and the result that the local server's answer
// brings, with its replay.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "core/app/game_options.h"
#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/episode_data.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture_widget.h"
#include "engine/widgets/texture_image.h"
#include "journeys/mode_run_journey.h"
#include "run/hud/results/ui_result_episode.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/game_camera_manager.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/episode/ui_dialogue_panel.h"
#include "screens/episode/ui_episode_chapter.h"
#include "screens/episode/ui_preview_dialogue.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// With TAMBREL_HUD_SHOTS naming a folder, the screens of a journey are kept there at both widths, in the language
// that TAMBREL_HUD_LANGUAGE names ("ja" or "en").
inline void UseShotLanguage() { kHudShots.UseLanguage(); }

constexpr char kPanel[] = "UIGameEpisodeInfo";
constexpr char kResult[] = "UIResultEpisode";

class EpisodeRun : public ModeRunJourney {
 protected:
  void Shot(const std::string& name) { kHudShots.Take(*driver, name); }
  // The stage's own row and team on a drawn course; booked with the server as the story screen's start would.
  void PlayEpisode(const std::string& id, std::string_view course, bool isBooked = true) {
    EpisodeStageDetailData row = *Tables().GetEpisodeStageData(id);
    PlaySetting team;
    team.character = row.character + "_C1";
    if (isBooked) BookEpisodeStage(row, team);
    row.startMapGroup = row.middleMapGroup = row.finishMapGroup = "G_Stage1_1";
    const GamePlay* earlier = GamePlay::Instance().Get();
    GameStartManager::Instance()->StartEpisodeModeGame(row, team);
    PlayCourse(course, earlier);
  }
};

// Thirty coins and then the finish, for 1_1_1's only mission.
constexpr char kThirtyCoins[] = R"(
    4 |      oooooooooooooooooooooooooooooooooooo                     |
    1 |                                                    E          |
    0 |===============================================================|)";

// 1_1_3 counts hits down from three and coins up to a hundred.
TEST_F(EpisodeRun, AHitLimitCountsDownAndFailsAtTheThirdHitWhileACoinGoalClearsOnceWithOneSound) {
  Launch();
  AccountPreset story;
  story.Set("story=1_1_3");
  driver->FurnishAccount(story);
  SignIn();
  UseShotLanguage();
  std::string course = "\n    a = STK DIR=U THM=0\n    4 |   " + std::string(110, 'o') + std::string(112, ' ') + "|\n";
  course += "    1 |" + std::string(130, ' ') + "a" + std::string(40, ' ') + "a" + std::string(40, ' ') + "a" +
            std::string(6, ' ') + "E" + std::string(5, ' ') + "|\n";
  course += "    0 |" + std::string(225, '=') + "|";
  PlayEpisode("1_1_3", course);
  Stage().LocalRunner().AddPower(200);
  driver->Until(kPanel);
  EXPECT_EQ(FindVisible(kPanel).at(0)->LocalPosition(), Vec3(0, 320, 0));
  const std::vector<Ref<Node>> values = FindVisible(std::string(kPanel) + "/lblMissionValue");
  ASSERT_EQ(values.size(), 2u);
  const auto value = [&](int slot) { return values[slot]->GetComponent<Label>()->PlainText(); };
  EXPECT_EQ(value(0), "3");
  EXPECT_EQ(value(1), "0");
  EXPECT_THAT(FindVisible(std::string(kPanel) + "/lblMissionMaxValue"), testing::SizeIs(2));
  EXPECT_EQ(Sprite(std::string(kPanel) + "/sprMissionIcon"), "Training_Mission_S_HIT");

  StepUntil([&] { return Stage().counters.coinCount_inplay >= 50; }, "fifty coins");
  EXPECT_EQ(value(1), std::to_string(Stage().counters.coinCount_inplay));
  Shot("episode_panel");
  StepUntil([&] { return Stage().counters.coinCount_inplay >= 100; }, "a hundred coins");
  driver->Step();
  EXPECT_EQ(lit.starts, 1);
  EXPECT_THAT(FindVisible(std::string(kPanel) + "/objClear"), testing::SizeIs(1));
  StepUntil([&] { return Stage().counters.coinCount_inplay >= 105; }, "more coins");
  EXPECT_EQ(lit.starts, 1) << "a cleared goal is not refreshed again";

  const Ref<Image> hitIcon = FindVisible(std::string(kPanel) + "/sprMissionIcon").at(0)->GetComponent<Image>();
  for (int hit = 1; hit <= 3; ++hit) {
    StepUntil([&] { return Stage().counters.playerHitCount >= hit; }, "a hit");
    driver->Step();
    if (hit < 3) {
      EXPECT_EQ(value(0), std::to_string(3 - hit)) << "after hit " << hit;
      EXPECT_FALSE(hitIcon->IsGrey());
    }
  }
  EXPECT_TRUE(hitIcon->IsGrey());
  EXPECT_EQ(value(0), "");
  EXPECT_THAT(FindVisible(std::string(kPanel) + "/objFail"), testing::SizeIs(1));
  EXPECT_EQ(lit.starts, 1) << "a failed limit makes no sound";

  // At the result the goal met stamps its row, and the limit broken leaves its row open.
  driver->Until(std::string(kResult) + "/btnStartGame", 60);
  const std::vector<Ref<Node>> rows = FindVisible(std::string(kResult) + "/uiMissions");
  ASSERT_EQ(rows.size(), 2u);
  const auto isStamped = [](const Ref<Node>& row) { return row->FindDescendant("sprIconComplete")->IsActiveSelf(); };
  EXPECT_FALSE(isStamped(rows[0])) << "three hits broke the limit";
  EXPECT_TRUE(isStamped(rows[1])) << "a hundred coins";
  Shot("episode_result_mixed");
}

// Without a start dialogue the loading screen's going sets the runner off, as in every mode, while the camera still
// closes in on it and then lets it go.
TEST_F(EpisodeRun, WithoutAStartDialogueTheRunnerSetsOffAsTheLoadingScreenGoesUnderTheCloseUp) {
  SignIn();
  GameData::Get().lastPlayedEpisodeDataStartScriptID.clear();
  EpisodeStageDetailData row = *Tables().GetEpisodeStageData("1_1_1");
  PlaySetting team;
  team.character = row.character + "_C1";
  row.startMapGroup = row.middleMapGroup = row.finishMapGroup = "G_Stage1_1";
  GameStartManager::Instance()->StartEpisodeModeGame(row, team);
  GamePlayData::Get().readyMapData = BuildCourse(kThirtyCoins);
  float ready = -1;
  float setOff = -1;
  driver->Until(
      [&] {
        const Ref<GamePlay> run = GamePlay::Instance();
        if (ready < 0 && run && run->isGameStarted) ready = StageClock::Get().time;
        if (setOff < 0 && ready >= 0 && !run->LocalRunner().IsOpeningStatus()) setOff = StageClock::Get().time;
        return setOff >= 0;
      },
      "the runner to set off");
  EXPECT_NEAR(setOff - ready, 2, 0.1f);
  EXPECT_TRUE(Stage().cameraManager->IsSomeTargetMode());
  driver->Until([] { return !Stage().cameraManager->IsSomeTargetMode(); }, "the close-up to let go", 5);
}

// 1_1_1's coin goal, met on the run: the banner, then the result's stamp, and no replay once every mission is done.
TEST_F(EpisodeRun, TheBannerNamesTheChapterAndTheResultStampsTheMissionDoneAndPaysItOnce) {
  SignIn();
  UseShotLanguage();
  GameOptions::ResetEpisodeRestartCount();
  GameOptions::AddEpisodeRestartCount();
  GameOptions::AddEpisodeRestartCount();
  const int gold = GameData::Get().gold;
  PlayEpisode("1_1_1", kThirtyCoins);
  driver->Until("UiGameEpisodeFinish/lblEpisodeStage", 60);
  EXPECT_EQ(Text("UiGameEpisodeFinish/lblEpisodeStage"), "CHAPTER 1 - 1");
  SoundCount clear{"SFX_UI_EPISODE_CLEAR"};
  clear.Look();
  driver->Wait(0.4f);
  Shot("episode_banner");
  driver->Until(kResult, 60);
  const float opened = Now();
  EXPECT_GE(GameData::Get().gold, gold + 300) << "the mission's reward";
  ASSERT_TRUE(GameData::Get().GetEpisodeStageData("1_1_1")->IsMissionComplete(0));

  EXPECT_EQ(Text(std::string(kResult) + "/lblNPCText"), TextDataManager::GetText("UI_EPISODE_NPC_TEXT_1_1_1"));
  // A line for each count of missions done, the first also for none; past the last line the row's lack is told.
  const std::string& lines = Tables().GetEpisodeStageData("1_1_1")->npcText;
  EXPECT_EQ(UIResultEpisode::NpcLine(lines, 0), TextDataManager::GetText("UI_EPISODE_NPC_TEXT_1_1_1"));
  EXPECT_EQ(UIResultEpisode::NpcLine(lines, 3), TextDataManager::GetText("UI_EPISODE_NPC_TEXT_1_1_3"));
  EXPECT_EQ(UIResultEpisode::NpcLine(lines, 4), "npc 텍스트 없음");
  float stamped = -1;
  driver->Until(
      [&] {
        if (stamped < 0 && Shows(std::string(kResult) + "/sprIconComplete")) stamped = Now();
        return Shows(std::string(kResult) + "/btnClose");
      },
      "the buttons");
  EXPECT_GE(stamped, opened);
  EXPECT_EQ(clear.starts, 1);
  EXPECT_THAT(FindVisible(std::string(kResult) + "/uiMissions"), testing::SizeIs(1));
  // Two restarts so far: the third start brings one shield.
  EXPECT_THAT(FindVisible(std::string(kResult) + "/objBonusShieldArr"), testing::SizeIs(1));
  EXPECT_EQ(FindVisible(std::string(kResult) + "/sprBonusShieldBackground").at(0)->GetComponent<Image>()->Width(), 272);

  Shot("episode_result");

  // Every mission is done: nothing is left to replay for.
  EXPECT_FALSE(Shows(std::string(kResult) + "/btnStartGame"));
  EXPECT_EQ(FindVisible(std::string(kResult) + "/btnClose").at(0)->LocalPosition(), Vec3(0, -231, 0));
}

// After the last stage of an episode the story screen opens on the first chapter that the player may open free, even
// when an earlier one has been bought open.
TEST_F(EpisodeRun, TheLastStageOfAnEpisodeLeadsToTheChapterThatOpensFree) {
  Play("account level=10 ruby=100 story=1_3_4\n signin\n until UILobby\n gone cover");
  UseShotLanguage();
  // The first chapter of the second episode, bought open; at this level its second would open free.
  const auto isOpened = std::make_shared<bool>(false);
  WebServer::Instance()->SendOpenEpisodeChapter("2_1", 1, [isOpened] { *isOpened = true; });
  driver->Until([&] { return *isOpened; }, "the chapter's opening");
  ASSERT_FALSE(GameData::Get().GetEpisodeChapterDatas(1).at(0)->isLock);
  ASSERT_TRUE(GameData::Get().GetEpisodeChapterDatas(1).at(1)->IsUnlockFree());

  PlayEpisode("1_3_4", kThirtyCoins);
  driver->Until(std::string(kResult) + "/btnClose", 90);
  ASSERT_TRUE(GamePlayData::Get().isEndSuccessed);
  // On the way, no frame shows an episode's card before it is filled: a percent sign with no number beside it.
  Play(std::string("tap ") + kResult + "/btnClose");
  int bareFrames = 0;
  std::optional<float> panelSince;
  driver->Until(
      [&] {
        for (const Ref<Node>& sign : FindVisible("lblPercentage")) {
          const Ref<Node> number = sign->Parent()->FindChild("lblProgress");
          if (number && number->GetComponent<Label>()->Text().empty()) ++bareFrames;
        }
        if (!panelSince && Shows("UIEpisodePanel")) panelSince = Time::Now();
        return panelSince && Time::Now() - *panelSince > 2.5f;
      },
      "the story screen", 30);
  EXPECT_EQ(bareFrames, 0);
  const Ref<UIEpisodeChapter> chapter = UIEpisodeChapter::Instance();
  EXPECT_EQ(chapter->selectedEpisode, 1);
  EXPECT_EQ(chapter->selectedChapter, 1);
  EXPECT_TRUE(Shows("uiEpisodeUnlock"));
  Shot("episode_after_last_stage");
}

// A hundred stars and then the finish: the day's star mission.
constexpr char kHundredStars[] = R"(
    4 |    **************************************************************************************************************      |
    1 |                                                                                                            E           |
    0 |========================================================================================================================|)";

// A mission met on the stage is toasted once the result has gone back to the lobby's scene, the loading screen up or
// not: the banner comes down from the top and stays its time, and the story screen follows.
TEST_F(EpisodeRun, AMissionMetOnTheStageIsToastedOnTheStoryScreen) {
  SignIn();
  UseShotLanguage();
  PlayEpisode("1_1_1", kHundredStars);
  driver->Until(std::string(kResult) + "/btnClose", 90);
  Play(std::string("tap ") + kResult + "/btnClose");
  driver->Until("UIGlobalMissionReceptible/lblText", 30);
  EXPECT_EQ(SceneManager::GetSceneName(), SceneManager::LOBBY) << "it waits for the lobby's scene";
  const Ref<Node> banner = FindVisible("UIGlobalMissionReceptible/banner").at(0);
  EXPECT_GT(banner->LocalPosition().y, 0) << "it starts above its place";
  const float shown = Time::Now();
  driver->Until([&] { return Time::Now() - shown > 4.5f || !Shows("UIGlobalMissionReceptible/lblText"); },
                "the banner's stay");
  EXPECT_TRUE(Shows("UIGlobalMissionReceptible/lblText")) << "it stays its time";
  EXPECT_FLOAT_EQ(banner->LocalPosition().y, 0);
  Shot("episode_mission_toast");
  driver->Until("UIEpisodePanel", 30);
}

// A rectangle of a node's own space, in the world.
Rect InWorld(const Node& node, const Rect& area) {
  return {Vec2(node.LocalToWorld(Vec3(area.min, 0))), Vec2(node.LocalToWorld(Vec3(area.max, 0)))};
}

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
  return size.x * size.y;
}

// In the wide window and in the two windows each guide is drawn whole, on the screen and inside the window that shows
// it, and a guide who says the first line has no more than half of what it draws behind that line's bubble. What its
// camera sees of it is laid on the picture of its window, where the bubbles stand.
void ExpectGuidesDrawnWhole(const TextScriptData& first, const std::string& what) {
  if (first.type == TextScriptData::Type::C) return;
  const bool isTwoWindows = first.type == TextScriptData::Type::B;
  const Ref<DialogueManager> dialogue = DialogueManager::Instance();
  const UIDialoguePanel& panel = *dialogue->dialoguePanel;
  const Ref<Camera> camera = dialogue->dialogueCams.at(isTwoWindows ? 1 : 0);
  const Ref<TextureImage> picture = isTwoWindows ? panel.dialogueTextureSecond : panel.dialogueTexture;
  const Ref<Panel> frame = isTwoWindows ? panel.dialogueTexturePanelSecond : panel.dialogueTexturePanel;
  const std::optional<Rect> shown = DrawnArea(picture->GetNode());
  ASSERT_TRUE(shown) << what;
  const Rect window = InWorld(frame->GetNode(), frame->ClipRect());
  const auto onScreen = [&](Vec2 corner) {
    const Vec3 screen = dialogue->mainCam->WorldToViewport(Vec3(corner, 0));
    return screen.x >= 0 && screen.x <= 1 && screen.y >= 0 && screen.y <= 1;
  };
  int guides = 0;
  for (const Ref<UIPreviewDialogue>& slot : dialogue->uiPreview) {
    if (!slot->IsActiveInHierarchy() || !slot->id.starts_with("NPC") || !slot->GetCharAni()) continue;
    const std::optional<Rect> drawn = DrawnArea(slot->GetCharAni()->GetNode());
    ASSERT_TRUE(drawn) << what << " " << slot->id;
    const float z = slot->GetNode().WorldPosition().z;
    const auto seen = [&](Vec2 corner) {
      return shown->min + Vec2(camera->WorldToViewport(Vec3(corner, z))) * shown->Size();
    };
    const Rect guide{seen(drawn->min), seen(drawn->max)};
    ++guides;
    const std::string where = what + " " + slot->id + " drawn from " +
                              fmt::format("({}, {}) to ({}, {})", guide.min.x, guide.min.y, guide.max.x, guide.max.y);
    EXPECT_TRUE(window.Contains(guide.min) && window.Contains(guide.max))
        << where << ", outside its window "
        << fmt::format("({}, {}) to ({}, {})", window.min.x, window.min.y, window.max.x, window.max.y);
    EXPECT_TRUE(onScreen(guide.min) && onScreen(guide.max)) << where << ", off the screen";
    if (first.textChar != slot->id) continue;
    for (const Ref<Node>& box : FindVisible("dialogueBox/body/sprBox")) {
      const std::optional<Rect> bubble = DrawnArea(*box);
      if (!bubble) continue;
      EXPECT_LT(OverlapArea(guide, *bubble), 0.5f * guide.Width() * guide.Height()) << where << ", behind its bubble";
    }
  }
  const auto isGuide = [](const TextCharInfo& who) { return who.id.starts_with("NPC"); };
  if (std::ranges::any_of(first.chars | std::views::take(2), isGuide)) EXPECT_GT(guides, 0) << what;
}

// A dialogue over the run, its first line on screen.
bool IsDialogueOnScreen() {
  const Ref<DialogueManager> dialogue = DialogueManager::Instance();
  return dialogue && dialogue->IsDialoguing() && dialogue->mainCam->IsEnabled() &&
         !FindVisible("dialogueBox/body").empty();
}

// The start dialogue of each layout opens over the waiting runner: B's two windows, C's small one, D's wide one and
// A's, and A's and B's with the second world's guide.
TEST_F(EpisodeRun, EachLayoutOfStartDialogueOpensOverTheWaitingRunner) {
  Launch();
  AccountPreset story;
  story.Set("story=2_1_3");
  driver->FurnishAccount(story);
  SignIn();
  UseShotLanguage();
  for (const char* id : {"1_1_4", "1_2_3", "1_2_1", "2_1_1", "2_1_3"}) {
    const EpisodeStageDetailData& row = *Tables().GetEpisodeStageData(id);
    GameData::Get().lastPlayedEpisodeDataStartScriptID = row.scriptStartgame;
    GameData::Get().lastPlayedEpisodeDataEndScriptID.clear();
    PlayEpisode(id, kThirtyCoins);
    driver->Until(IsDialogueOnScreen, "the start dialogue", 10);
    driver->Wait(0.8f);
    EXPECT_TRUE(Stage().LocalRunner().IsOpeningStatus()) << id;
    const TextScriptData first = Tables().GetTextScriptDatas(row.scriptStartgame).at(0);
    EXPECT_EQ(DialogueManager::Instance()->GetTextScriptType(), first.type) << id;
    ExpectGuidesDrawnWhole(first, id);
    Shot(std::string("episode_start_dialogue_") + id);
    driver->Tap("btnSkip");
    driver->Until([] { return !DialogueManager::Instance()->IsDialoguing(); }, "the dialogue to close");
  }
}

// 1_2_1's start dialogue puts its speakers' bubbles high, the player's highest: line after line, no bubble's frame
// reaches the chapter's line under the title.
TEST_F(EpisodeRun, EveryLineOfADialogueLeavesItsChapterLineWhole) {
  Launch();
  AccountPreset story;
  story.Set("story=1_2_1");
  driver->FurnishAccount(story);
  SignIn();
  GameData::Get().lastPlayedEpisodeDataStartScriptID = Tables().GetEpisodeStageData("1_2_1")->scriptStartgame;
  GameData::Get().lastPlayedEpisodeDataEndScriptID.clear();
  PlayEpisode("1_2_1", kThirtyCoins);
  driver->Until(IsDialogueOnScreen, "the start dialogue", 10);
  const Rect chapter = AreaOf("lbl_DialogueChapter");
  int bubbles = 0;
  for (int line = 0; line < 12 && DialogueManager::Instance()->IsDialoguing(); ++line) {
    driver->Wait(1.5f);
    for (const Ref<Node>& box : FindVisible("dialogueBox/body/sprBox")) {
      const std::optional<Rect> frame = DrawnArea(*box);
      if (!frame) continue;
      ++bubbles;
      EXPECT_FALSE(frame->Overlaps(chapter)) << "line " << line;
    }
    if (Shows("btnNext")) driver->Tap("btnNext");
  }
  EXPECT_GE(bubbles, 3);
}

// After the banner and the close-up the closing dialogue plays over the stopped run, and the result follows it. The
// pet of 1_1_4's closing dialogue, whose layout puts each speaker in a place of its own, brings its house along; in
// 1_2_1's, three speakers side by side, it comes without.
TEST_F(EpisodeRun, TheClosingDialogueFollowsTheCloseUpAndTheResultFollowsIt) {
  Launch();
  AccountPreset story;
  story.Set("story=1_3_1");
  driver->FurnishAccount(story);
  SignIn();
  UseShotLanguage();
  for (const char* id : {"1_1_4", "1_2_1", "1_1_1"}) {
    const EpisodeStageDetailData& row = *Tables().GetEpisodeStageData(id);
    GameData::Get().lastPlayedEpisodeDataStartScriptID.clear();
    GameData::Get().lastPlayedEpisodeDataEndScriptID = row.scriptEndgame;
    PlayEpisode(id, kThirtyCoins);
    driver->Until("UiGameEpisodeFinish/lblEpisodeStage", 60);
    driver->Until(IsDialogueOnScreen, "the closing dialogue", 10);
    const Ref<DialogueManager> dialogue = DialogueManager::Instance();
    EXPECT_EQ(dialogue->GetDialogueType(), DialogueManager::DialogueType::END) << id;
    EXPECT_FALSE(Shows(kResult)) << id;
    const TextScriptData first = Tables().GetTextScriptDatas(row.scriptEndgame).at(0);
    const bool hasHouse = first.type == TextScriptData::Type::A && (first.subType == 3 || first.subType == 4) &&
                          std::ranges::any_of(first.chars, [](const TextCharInfo& who) { return who.id == "P001_C1"; });
    EXPECT_EQ(static_cast<bool>(dialogue->GetHouseEffect()), hasHouse) << id;
    ExpectGuidesDrawnWhole(first, id);
    if (hasHouse) {
      EXPECT_TRUE(dialogue->GetHouseEffect()->GetNode().IsActiveInHierarchy());
      // The pet goes below the ordinary order for its house, and still before the scenery.
      const auto orders = [](Node& node) {
        std::vector<int> found;
        for (const Ref<Renderer>& part : node.GetComponentsInChildren<Renderer>()) found.push_back(part->sortingOrder);
        return found;
      };
      const auto pet =
          std::ranges::find_if(dialogue->uiPreview, [](const auto& slot) { return slot->id == "P001_C1"; });
      ASSERT_NE(pet, dialogue->uiPreview.end());
      const std::vector<int> petOrders = orders((*pet)->GetCharAni()->GetNode());
      const std::vector<int> sceneryOrders = orders(*dialogue->dialoguePanel->background);
      ASSERT_FALSE(petOrders.empty() || sceneryOrders.empty());
      EXPECT_LT(std::ranges::max(sceneryOrders), std::ranges::min(petOrders)) << "the sky would hide the pet";
    }
    driver->Wait(0.8f);
    Shot(std::string("episode_end_dialogue_") + id);
    driver->Until(kResult, 30);
    EXPECT_FALSE(dialogue->IsDialoguing());
    EXPECT_FALSE(dialogue->GetHouseEffect()) << "the house goes with the dialogue";
  }
}

constexpr char kNoCoins[] = R"(
    1 |                 E          |
    0 |============================|)";

// Eighty coins, no hurdle and a short way to the finish: 1_3_3's three missions, its limit of one hit among them.
const std::string kEightyCoins = "\n    4 |   " + std::string(90, 'o') + std::string(20, ' ') + "|\n    1 |" +
                                 std::string(110, ' ') + "E  |\n    0 |" + std::string(113, '=') + "|";

TEST_F(EpisodeRun, ThreeMissionsDoneStandAboveTheGoldAndReadAsTheyAreMet) {
  Launch();
  AccountPreset story;
  story.Set("story=1_3_3");
  driver->FurnishAccount(story);
  SignIn();
  UseShotLanguage();
  // Two restarts so far bring the shields' row in under the gold.
  GameOptions::ResetEpisodeRestartCount();
  GameOptions::AddEpisodeRestartCount();
  GameOptions::AddEpisodeRestartCount();
  PlayEpisode("1_3_3", kEightyCoins);
  driver->Until(std::string(kResult) + "/btnClose", 90);
  ASSERT_TRUE(GameData::Get().GetEpisodeStageData("1_3_3")->IsAllMissionComplete());

  const std::vector<Ref<Node>> rows = FindVisible(std::string(kResult) + "/uiMissions");
  ASSERT_EQ(rows.size(), 3u);
  const Rect last = AreaOf(std::string(kResult) + "/uiMissions[3]/rowPlate");
  const Rect gold = AreaOf(std::string(kResult) + "/goldPlate");
  EXPECT_LT(gold.max.y, last.min.y) << "the gold stands below the last mission";
  EXPECT_LT(AreaOf(std::string(kResult) + "/objBonusShield").max.y, gold.min.y);
  // Each goal is its kind's text filled with the count, a limit of one hit as any other.
  const std::vector<Ref<Node>> goals = FindVisible(std::string(kResult) + "/lblMission");
  ASSERT_EQ(goals.size(), 3u);
  EXPECT_EQ(goals[1]->GetComponent<Label>()->PlainText(),
            TextDataManager::GetText("UI_EPISODE_CHAPTER_STAGE_MISSION_HIT", "1"));
  EXPECT_EQ(goals[0]->GetComponent<Label>()->PlainText(),
            TextDataManager::GetText("UI_EPISODE_CHAPTER_STAGE_MISSION_COIN", "80"));
  // Every mission done: the character's last line, the one that praises.
  EXPECT_EQ(Text(std::string(kResult) + "/lblNPCText"), TextDataManager::GetText("UI_EPISODE_NPC_TEXT_1_3_3"));
  Shot("episode_result_three");
}

// A replay counts a restart, and starts the stage again from its restart script.
TEST_F(EpisodeRun, AReplayCountsARestartAndStartsTheStageAgain) {
  SignIn();
  UseShotLanguage();
  GameOptions::ResetEpisodeRestartCount();
  PlayEpisode("1_1_1", kNoCoins);
  driver->Until(std::string(kResult) + "/btnStartGame", 60);
  EXPECT_EQ(Text(std::string(kResult) + "/lblNPCText"), TextDataManager::GetText("UI_EPISODE_NPC_TEXT_1_1_1"));
  EXPECT_FALSE(Shows(std::string(kResult) + "/objBonusShield"));
  EXPECT_FALSE(Shows(std::string(kResult) + "/sprIconComplete"));
  Shot("episode_result_open");

  const GamePlay* earlier = GamePlay::Instance().Get();
  driver->Tap("btnStartGame");
  EXPECT_EQ(GameOptions::GetEpisodeRestartCount(), 1);
  driver->Until([] { return GameData::Get().lastPlayedEpisodeDataStartScriptID == "RESTART"; }, "the replay's answer");
  PlayCourse(kNoCoins, earlier);
  EXPECT_EQ(GamePlayData::Get().episodeID, "1_1_1");
}

// A run that falls short of the finish ends in the same result, every mission open and the replay offered.
TEST_F(EpisodeRun, ARunThatFallsShortOfTheFinishShowsItsMissionsOpenAndOffersTheReplay) {
  SignIn();
  UseShotLanguage();
  PlayEpisode("1_1_1", R"(
    0 |==========          ==========          ==========          ==========          |)");
  driver->Until(std::string(kResult) + "/btnStartGame", 90);
  EXPECT_FALSE(GamePlayData::Get().isEndSuccessed);
  EXPECT_THAT(FindVisible(std::string(kResult) + "/uiMissions"), testing::SizeIs(1));
  EXPECT_FALSE(Shows(std::string(kResult) + "/sprIconComplete"));
  Shot("episode_result_failed");
}

}  // namespace
}  // namespace tambrel
