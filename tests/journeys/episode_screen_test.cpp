// The story screen: the curtain before it, the row of episodes, the chapter view and its preselections.

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/episode/ui_content_episode.h"
#include "screens/episode/ui_content_episode_stage.h"
#include "screens/episode/ui_episode_chapter.h"
#include "screens/episode/ui_episode_chapter_tab.h"
#include "screens/episode/ui_episode_panel.h"
#include "screens/lobby/lobby.h"
#include "support/journey.h"

namespace tambrel {
namespace {

using State = Lobby::MenuState;

// Below the episode cards, where only the row's touch area is: y = -255 in UI units.
constexpr float kRowFootY = 647;
// A swipe is over in a fifth of a second.
constexpr float kSwipeSeconds = 0.2f;

class EpisodeScreenJourney : public Journey {
 protected:
  // The screen as the lobby's action text opens it, with the row built.
  void OpenStory(const std::string& option = "") {
    SignIn();
    Play("until UILobby\n gone cover");
    Lobby::Instance()->ExecuteSystemAction(option.empty() ? "EPISODE" : "EPISODE:" + option, "");
    Play("until UIEpisodePanel\n wait 0.5");
  }
  static Ref<UIEpisodePanel> Panel() { return Lobby::Instance()->uiEpisodePanel; }
  static Ref<UIEpisodeChapter> Chapter() { return UIEpisodeChapter::Instance(); }
  static float RowX() { return Panel()->objEpisodes->LocalPosition().x; }
  static State MenuState() { return Lobby::Instance()->GetMenuState(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string TextOf(std::string_view node) {
    const auto found = FindVisible(node);
    return found.empty() ? "" : found.front()->GetComponent<Label>()->Text();
  }
  void Swipe(float dx) {
    driver->Drag({640 - dx / 2, kRowFootY}, {640 + dx / 2, kRowFootY}, kSwipeSeconds);
    driver->Wait(0.4f);
  }
  // Opens an episode by its card, and waits out the expansion.
  void OpenEpisode(int number) {
    driver->Tap("uiEpisodes[" + std::to_string(number) + "]/btnEpisode");
    driver->Wait(1.6f);
  }
};

TEST_F(EpisodeScreenJourney, TheCurtainOpensTheScreenAfterASecondAndGoesAtOneAndAHalf) {
  SignIn();
  Play("until UILobby\n gone cover\n tap uiEpisodeButton/btnBase\n until UIPopupEpisodeLoading");
  // The back key waits for the curtain.
  Play("key back\n wait 0.8");
  EXPECT_EQ(MenuState(), State::Lobby);
  EXPECT_TRUE(Shows("UIPopupEpisodeLoading"));
  Play("wait 0.3");
  EXPECT_EQ(MenuState(), State::Episode);
  EXPECT_TRUE(Shows("UIPopupEpisodeLoading"));
  // Behind the curtain the row slides in for 0.35 s, under a cover that holds the touches meanwhile.
  EXPECT_TRUE(Shows("UIEpisodePanel/objCover"));
  Play("wait 0.3");
  EXPECT_FALSE(Shows("UIEpisodePanel/objCover"));
  Play("wait 0.2");
  EXPECT_FALSE(Shows("UIPopupEpisodeLoading"));
  driver->Expect("UIEpisodePanel/lblTitle", TextDataManager::GetText("UI_EPISODE_TITLE"));
}

TEST_F(EpisodeScreenJourney, ASwipeOfATenthOrMorePagesTheRowByOneEpisode) {
  OpenStory();
  EXPECT_FLOAT_EQ(RowX(), -297);
  ASSERT_EQ(FindVisible("uiEpisodes").size(), 8);
  driver->Expect("uiEpisodes[1]/lblTitle", TextDataManager::GetText("UI_EPISODE_TITLE_1"));
  driver->Expect("uiEpisodes[3]/lblIndex", "3");

  // A tenth of the 1280 pixels is 128.
  Swipe(-100);
  EXPECT_FLOAT_EQ(RowX(), -297);
  for (const float expected : {-517.0f, -737.0f, -957.0f, -1177.0f, -1177.0f}) {
    Swipe(-300);
    EXPECT_FLOAT_EQ(RowX(), expected);
  }
  Swipe(300);
  EXPECT_FLOAT_EQ(RowX(), -957);
  EXPECT_FALSE(Panel()->IsSelectedEpisode());
}

// A wide window shows more of the row, out to its edge, and the part that it shows takes taps. While an episode is
// open, the others waiting beside it stay out of sight and out of reach.
TEST_F(EpisodeScreenJourney, AWideWindowShowsTheRowUpToItsEdgeAndNothingBesideAnOpenEpisode) {
  OpenStory();
  // The row starts as far from the window's left edge at 16:9 as wider (give or take the frame's own rounding: 1136
  // of a 1137.8 wide window, all of a wide one), and goes on to the right edge.
  const float margin16 = ScreenAreaOf("uiEpisodes[1]/btnEpisode").min.x;
  driver->Resize({1560, 720});
  Play("wait 0.1");
  EXPECT_NEAR(ScreenAreaOf("uiEpisodes[1]/btnEpisode").min.x, margin16, 4);
  // The near half of the sixth card, against the window's right edge.
  const Vec2 margin{1500, 350};
  driver->Tap(margin);
  driver->Wait(1.6f);
  EXPECT_TRUE(Panel()->IsSelectedEpisode());
  EXPECT_EQ(Panel()->selectedIndex, 5);
  driver->Tap(margin);
  driver->Wait(0.5f);
  EXPECT_TRUE(Panel()->IsSelectedEpisode());
}

TEST_F(EpisodeScreenJourney, BackFoldsTheOpenEpisodeThenLeavesButWaitsForTheExpansion) {
  OpenStory();
  driver->Tap("uiEpisodes[2]/btnEpisode");
  Play("wait 0.5\n key back");
  EXPECT_TRUE(Panel()->IsSelectedEpisode());
  // The chapter view has slid in beside the card; the other cards have gone aside.
  Play("wait 1.1");
  EXPECT_FLOAT_EQ(Chapter()->GetNode().LocalPosition().x, 0);
  EXPECT_EQ(Chapter()->selectedEpisode, 1);
  EXPECT_FLOAT_EQ(Panel()->uiEpisodes[0]->GetNode().LocalPosition().x, -600);
  EXPECT_FLOAT_EQ(Panel()->uiEpisodes[1]->GetNode().LocalPosition().x, -93);
  EXPECT_FLOAT_EQ(Panel()->uiEpisodes[2]->GetNode().LocalPosition().x, 1000);

  Play("key back\n wait 0.5");
  EXPECT_FALSE(Panel()->IsSelectedEpisode());
  EXPECT_EQ(MenuState(), State::Episode);
  EXPECT_FLOAT_EQ(Chapter()->GetNode().LocalPosition().x, -850);
  EXPECT_FLOAT_EQ(Panel()->uiEpisodes[0]->GetNode().LocalPosition().x, 0);
  Play("key back\n until UILobby\n wait 0.5");
  EXPECT_EQ(MenuState(), State::Lobby);
}

TEST_F(EpisodeScreenJourney, AnEpisodePreselectedFromTheSixthMovesTheRowAndOpensIt) {
  OpenStory("6");
  EXPECT_EQ(Panel()->firstEpisodeIndex, 2);
  Play("wait 0.5");
  EXPECT_FLOAT_EQ(RowX(), -737);
  EXPECT_TRUE(Panel()->IsSelectedEpisode());
  EXPECT_EQ(Chapter()->selectedEpisode, 5);
}

TEST_F(EpisodeScreenJourney, ChapterTabsNumberTheOpenChaptersAndLockTheRest) {
  OpenStory();
  OpenEpisode(1);
  const std::vector<Ref<Node>> tabs = FindVisible("uiEpisodeTabs");
  ASSERT_EQ(tabs.size(), 3);
  struct TabCase {
    const char* label;
    bool lock;
    float width;
    bool line;
  };
  const GameData& data = GameData::Get();
  const auto chapters = data.GetEpisodeChapterDatas(0);
  for (int i = 0; i < 3; ++i) {
    const Ref<UIEpisodeChapterTab> tab = tabs[i]->GetComponent<UIEpisodeChapterTab>();
    const bool locked = chapters[i]->isLock;
    EXPECT_EQ(tab->lblChapter->Text(), locked ? "" : "0" + std::to_string(i + 1)) << i;
    EXPECT_EQ(tab->sprLock->IsActiveSelf(), locked) << i;
    EXPECT_FLOAT_EQ(tab->sprBackground->Width(), 250 + 15 * i) << i;
    EXPECT_EQ(tab->sprLine->IsActiveSelf(), i < 2) << i;
    EXPECT_EQ(tab->IsOn(), i == Chapter()->selectedChapter) << i;
  }
  // Every stage button wears the episode's runner.
  for (const Ref<Node>& stage : FindVisible("uiEpisodeStages")) {
    EXPECT_EQ(stage->GetComponent<UIContentEpisodeStage>()->sprRunner->SpriteName(), "Ep_Image_C001");
  }
}

TEST_F(EpisodeScreenJourney, ALockedChapterShowsWhatItGivesAndHowToOpenIt) {
  OpenStory();
  OpenEpisode(1);
  const auto chapters = GameData::Get().GetEpisodeChapterDatas(0);
  ASSERT_TRUE(chapters[2]->isLock);
  driver->Tap("uiEpisodeTabs[3]");
  Play("wait 0.3");
  EXPECT_TRUE(Shows("uiEpisodeUnlock"));
  EXPECT_FALSE(Shows("objChapterInfo"));
  EXPECT_FALSE(Shows("btnStart"));
  // Its three cards, then the missions' gold and rubies as first met, then the story stage's experience.
  const std::vector<Ref<Node>> rewards = FindVisible("uiRewards");
  ASSERT_GE(rewards.size(), 4);
  EXPECT_TRUE(Shows("uiRewards[1]/sprCard"));
  EXPECT_TRUE(Shows("uiRewards[4]/sprCurrency"));
  for (int i = 0; i < std::ssize(rewards); ++i) EXPECT_FLOAT_EQ(rewards[i]->LocalPosition().x, 112 * i) << i;
  EXPECT_FLOAT_EQ(rewards.front()->Parent()->LocalPosition().x, (std::ssize(rewards) - 1) * -56.0f - 14);
  EXPECT_FALSE(Shows("uiRewards[" + std::to_string(rewards.size()) + "]/objLine"));
  // Clicking the tab of the chapter shown changes nothing.
  driver->Tap("uiEpisodeTabs[3]");
  EXPECT_EQ(Chapter()->selectedChapter, 2);
  EXPECT_EQ(Chapter()->nowStageData, nullptr);
}

// After a run the lobby comes back with the target "EPISODE:CLEAR@" and the stage just cleared.
TEST_F(EpisodeScreenJourney, ACleredStagePreselectsTheNextOneToClearOrTheNextChapterToOpen) {
  SignIn();
  Play("until UILobby\n gone cover");
  GameData& data = GameData::Get();
  // As answers leave the records after the first two stages of chapter 1_1.
  for (const char* id : {"1_1_1", "1_1_2"}) {
    data.GetEpisodeStageData(id)->isLock = false;
    data.GetEpisodeStageData(id)->isClear = true;
  }
  data.GetEpisodeStageData("1_1_3")->isLock = false;
  data.GetEpisodeChapterDatas(0)[0]->isLock = false;

  const auto preselection = [](const std::string& option) {
    Panel()->Open(option);
    return std::array{Panel()->initEpisodeIndex, Panel()->initEpisodeChapterIndex, Panel()->initEpisodeStageIndex};
  };
  Lobby::Instance()->ExecuteSystemAction("EPISODE", "");
  Play("until UIEpisodePanel");
  EXPECT_EQ(preselection("CLEAR@1_1_2"), (std::array{0, 0, 2}));
  EXPECT_EQ(preselection("1_1_3"), (std::array{0, 0, 2}));
  // A locked stage preselects its chapter only.
  EXPECT_EQ(preselection("1_1_4"), (std::array{0, 0, -1}));
  EXPECT_EQ(preselection(""), (std::array{-1, -1, -1}));
  EXPECT_EQ(preselection("CLEAR@9_9_9"), (std::array{-1, -1, -1}));
  EXPECT_EQ(preselection("12_1_1"), (std::array{-1, -1, -1}));

  // The end of a chapter offers the next chapter that opens free, without a stage.
  for (const char* id : {"1_1_3", "1_1_4"}) {
    data.GetEpisodeStageData(id)->isLock = false;
    data.GetEpisodeStageData(id)->isClear = true;
  }
  ASSERT_TRUE(data.GetEpisodeChapterDatas(0)[1]->IsUnlockFree());
  EXPECT_EQ(preselection("CLEAR@1_1_4"), (std::array{0, 1, -1}));
  Play("wait 2");
  EXPECT_EQ(Chapter()->selectedChapter, 1);
  EXPECT_TRUE(Shows("uiEpisodeUnlock"));
}

TEST_F(EpisodeScreenJourney, TheStoryGuideComesOnceWhenTheFirstRunLeadsToTheStoryStage) {
  SignIn();
  Play("until UILobby\n gone cover");
  GameData& data = GameData::Get();
  data.GetEpisodeChapterDatas(0)[0]->isLock = false;
  data.GetEpisodeStageData("1_1_1")->isLock = false;
  data.GetEpisodeStageData("1_1_1")->isClear = true;
  data.GetEpisodeStageData("1_1_2")->isLock = false;
  ASSERT_TRUE(GameOptions::IsShowBeginnerGuideEpisode());

  Lobby::Instance()->ExecuteSystemAction("EPISODE:CLEAR@1_1_1", "");
  Play("until UIEpisodePanel\n until UIPopupBeginnerGuideEpisode");
  EXPECT_EQ(Chapter()->nowStageData->id, "1_1_2");
  EXPECT_FALSE(GameOptions::IsShowBeginnerGuideEpisode());
  Play("tap btnNo\n tap UIPopupBeginnerGuideEpisode/btnBack\n until UILobby\n wait 0.5");

  Lobby::Instance()->ExecuteSystemAction("EPISODE:CLEAR@1_1_1", "");
  Play("until UIEpisodePanel\n wait 2");
  EXPECT_EQ(Chapter()->nowStageData->id, "1_1_2");
  EXPECT_FALSE(Shows("UIPopupBeginnerGuideEpisode"));
}

}  // namespace
}  // namespace tambrel
