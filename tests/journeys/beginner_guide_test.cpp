// The beginner guide's list of next steps from the home screen, and the question on the story's second stage.

#include <gmock/gmock.h>

#include <algorithm>

#include "core/app/game_options.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/episode/ui_episode_chapter.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_beginner_guide.h"
#include "screens/meta/ui_popup_beginner_guide_episode.h"
#include "screens/modes/ui_practice_hurdle_panel.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using State = Lobby::MenuState;
using testing::ElementsAre;
using testing::IsSupersetOf;
using TextDataManager::GetText;

constexpr WidthShots kGuideShots{"TAMBREL_GUIDE_SHOTS", "TAMBREL_GUIDE_LANGUAGE"};

class BeginnerGuideJourney : public Journey {
 protected:
  void Start(const std::string& settings = "") {
    Launch();
    if (!settings.empty()) {
      AccountPreset preset;
      for (const std::string& setting : Split(settings, ' ')) preset.Set(setting);
      driver->FurnishAccount(preset);
    }
    SignIn();
    Play("until UILobby\n gone cover");
  }
  // A player who has been shown nothing but the opening run, as a new account is.
  static void ForgetLessons() {
    std::erase_if(GameData::Get().completedTutorials, [](const std::string& step) { return step != "TUTO_START"; });
    Lobby::Instance()->RefreshMenuDatas();
  }
  static std::vector<std::string> Actions() {
    std::vector<std::string> actions;
    for (const auto& guide : UIPopupBeginnerGuide::beginnerGuideDatas()) actions.push_back(guide->action());
    return actions;
  }
  static State MenuState() { return Lobby::Instance()->GetMenuState(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string TextOf(std::string_view node) {
    const auto found = FindVisible(node);
    return found.empty() ? "" : found.front()->GetComponent<Label>()->PlainText();
  }
  // Skips the dialogues that a story stage tells, until none has played for two seconds.
  void SkipDialogues() {
    for (int frame = 0, idle = 0; frame < 60 * 60 && idle < 120; ++frame) {
      const Ref<DialogueManager> dialogue = DialogueManager::Instance();
      const bool is = dialogue && dialogue->IsDialoguing();
      idle = is ? 0 : idle + 1;
      if (is && frame % 30 == 0 && driver->CanTap("btnSkip")) driver->Tap("btnSkip");
      driver->Step();
    }
  }
  // The story's chapter screen on its second stage, just after the first run, as the run's result leaves it.
  void ArriveAtTheSecondStage() {
    Lobby::Instance()->ExecuteSystemAction("EPISODE:CLEAR@1_1_1", "");
    Play("until UIEpisodePanel\n until UIPopupBeginnerGuideEpisode");
  }
};

TEST_F(BeginnerGuideJourney, ANewGuestIsToldToLinkTheAccountThenToVisitTheCampShopAndChampionship) {
  Start();
  ForgetLessons();
  Play("until btnBeginnerGuide\n tap btnBeginnerGuide\n until UIPopupBeginnerGuide\n wait 0.5");
  const std::vector<std::string> actions = Actions();
  ASSERT_GE(actions.size(), 4u);
  EXPECT_THAT(std::vector(actions.begin(), actions.begin() + 4),
              ElementsAre("OPTION:ACCOUNT", "CAMP", "SHOP", "CHAMPIONSHIP"));
  EXPECT_EQ(TextOf("UIPopupBeginnerGuide/lblTitle"), GetText("POPUP_BEGINNER_GUIDE_TITLE"));
  EXPECT_EQ(TextOf("UIContent: 0/lblText"), GetText("POPUP_BEGINNER_GUIDE_CONTENT_GUEST_ACCOUNT"));
  EXPECT_EQ(TextOf("UIContent: 1/lblText"), GetText("POPUP_BEGINNER_GUIDE_CONTENT_CAMP"));
  EXPECT_EQ(TextOf("UIContent: 1/btnAction/btnText"), GetText("TEXT_COMMON_GO"));
  EXPECT_TRUE(Shows("UIContent: 1/sprIcon"));

  // Go takes the player where the row says, and the popup goes.
  driver->Tap("UIContent: 1/btnAction");
  Play("gone UIPopupBeginnerGuide\n until UICampPanel");
  EXPECT_EQ(MenuState(), State::Camp);
  Lobby::Instance()->GoLobby();
  Play("until btnBeginnerGuide\n tap btnBeginnerGuide\n until UIPopupBeginnerGuide\n wait 0.5");
  driver->Tap("UIContent: 0/btnAction");
  Play("until UIPopupOption\n expect UIPopupOption/lblTitle Options");
}

TEST_F(BeginnerGuideJourney, RowsComeAndGoWithThePlayersState) {
  Start("level=5");
  GameData& data = GameData::Get();
  data.completedTutorials = {"TUTO_START", "TUTO_CAMP", "TUTO_SHOP", "TUTO_CHAMP1"};
  data.championshipLeague = 0;

  // Three chapters open free at rank 5. The chapter number counts before the episode: 3_1, then 4_1, then 1_2.
  data.episodeChapterDataDic.clear();
  for (const char* id : {"1_2", "4_1", "3_1"})
    data.episodeChapterDataDic.Add(id, std::make_shared<EpisodeChapterData>(id));
  // Of an unlockable character and pet only the character is named.
  const auto& character = data.characterDataList.back();
  character->isOpen = false;
  character->cardCount = ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT;
  data.petDataList.front()->isOpen = false;
  data.petDataList.front()->cardCount = ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT;

  UIPopupBeginnerGuide::RefrshGuideDatas();
  const std::vector<std::string> actions = Actions();
  EXPECT_EQ(std::ranges::count(actions, "CHAMPIONSHIP"), 1) << "the league row, not the first visit's";
  EXPECT_THAT(actions, IsSupersetOf({"CAMP:" + character->id, std::string("CHAMPIONSHIP")}));
  EXPECT_EQ(std::ranges::count(actions, "CAMP:" + data.petDataList.front()->id), 0);
  EXPECT_EQ(std::ranges::count(actions, "CAMP"), 0);
  EXPECT_EQ(std::ranges::count(actions, "SHOP"), 0);
  EXPECT_EQ(std::ranges::count_if(actions, [](const std::string& a) { return a.starts_with("EPISODE:"); }), 1);
  EXPECT_EQ(std::ranges::count(actions, "EPISODE:3_1"), 1);

  // A special battle is suggested from rank 5 to a player whose own league record has none played; a missing count is
  // none. Without the record there is nothing to go by.
  const std::string me = WebServer::Instance()->UserID();
  struct BattleCase {
    bool hasRecord;
    int level;
    const char* played;
    bool suggested;
  };
  for (const BattleCase& battle :
       {BattleCase{true, 5, nullptr, true}, BattleCase{true, 4, nullptr, false}, BattleCase{true, 5, "0", true},
        BattleCase{true, 30, "1", false}, BattleCase{true, 5, "x", true}, BattleCase{false, 30, nullptr, false}}) {
    data.championshipUserDataDic.Remove(me);
    if (battle.hasRecord) {
      const auto record = std::make_shared<GameUserData>(me, "Player", "N");
      if (battle.played) record->extension.Add("GDPLAY", battle.played);
      data.championshipUserDataDic.Add(me, record);
    }
    data.level = battle.level;
    UIPopupBeginnerGuide::RefrshGuideDatas();
    EXPECT_EQ(std::ranges::count(Actions(), "BATTLE"), battle.suggested ? 1 : 0)
        << "level " << battle.level << ", played " << (battle.played ? battle.played : "missing")
        << (battle.hasRecord ? "" : ", no record");
  }

  // With every practice starred there is no practice row, and the chosen practice stays.
  GamePlayData::Get().practiceID = "PB01";
  for (auto* stages : {&data.hurdlePracticeDatas, &data.characterPracticeDatas, &data.patternPracticeDatas}) {
    for (const auto& stage : *stages) {
      for (PracticeMissionData& mission : stage->missionDatas) mission.isComplete = true;
    }
  }
  UIPopupBeginnerGuide::RefrshGuideDatas();
  EXPECT_EQ(std::ranges::count_if(Actions(), [](const std::string& a) { return a.starts_with("PRACTICE"); }), 0);
  EXPECT_EQ(GamePlayData::Get().practiceID, "PB01");
}

// The home screen offers the guide only while it has something to suggest.
TEST_F(BeginnerGuideJourney, TheGuideButtonHidesWhileTheListIsEmpty) {
  Start("level=4");
  GameData& data = GameData::Get();
  // A linked account that has been shown every screen, in a league, with nothing to unlock and every practice starred.
  PelvaneManager::Instance()->FriendAdd({.me = true, .name = "Player", .id = "linked"});
  data.completedTutorials = {"TUTO_START", "TUTO_CAMP", "TUTO_SHOP", "TUTO_CHAMP1", "TUTO_CHAMP2", "TUTO_CHAMP3"};
  data.championshipLeague = 1;
  data.episodeChapterDataDic.clear();
  const auto noCards = [](const auto& objects) {
    for (const auto& object : objects) object->cardCount = 0;
  };
  noCards(data.characterDataList);
  noCards(data.rideDataList);
  noCards(data.petDataList);
  noCards(data.capsuleDataList);
  for (auto* stages : {&data.hurdlePracticeDatas, &data.characterPracticeDatas, &data.patternPracticeDatas}) {
    for (const auto& stage : *stages) {
      for (PracticeMissionData& mission : stage->missionDatas) mission.isComplete = true;
    }
  }
  Lobby::Instance()->RefreshMenuDatas();
  Play("wait 0.2");
  EXPECT_TRUE(UIPopupBeginnerGuide::beginnerGuideDatas().empty());
  EXPECT_FALSE(Shows("btnBeginnerGuide"));
  // Opened anyway, it lists nothing.
  UIPopupBeginnerGuide::Instance()->Open();
  Play("until UIPopupBeginnerGuide\n wait 0.5");
  EXPECT_FALSE(Shows("UIPopupBeginnerGuide/UIContent: 0"));
  Play("key back\n gone UIPopupBeginnerGuide");

  // One screen not yet shown brings the button back.
  std::erase(data.completedTutorials, "TUTO_SHOP");
  Lobby::Instance()->RefreshMenuDatas();
  Play("until btnBeginnerGuide");
  EXPECT_THAT(Actions(), ElementsAre("SHOP"));
}

// The practice row names the first stage without a star, and every rebuild of the list makes it the stage to play, the
// home screen's check for its button too; its Go opens the practice screen on that stage.
TEST_F(BeginnerGuideJourney, ThePracticeRowMakesItsStageTheOneToPlay) {
  Start("steps=TUTO_PRACTICE");
  const GameData& data = GameData::Get();
  ASSERT_GE(data.hurdlePracticeDatas.size(), 2u);
  // The first stage has its star, so the row names the second.
  for (PracticeMissionData& mission : data.hurdlePracticeDatas[0]->missionDatas) mission.isComplete = true;
  const std::string stage = data.hurdlePracticeDatas[1]->id;
  GamePlayData::Get().practiceID = "PB01";
  Lobby::Instance()->RefreshMenuDatas();
  Play("until btnBeginnerGuide");
  EXPECT_EQ(GamePlayData::Get().practiceID, stage);

  GamePlayData::Get().practiceID = "PB01";
  Play("tap btnBeginnerGuide\n until UIPopupBeginnerGuide\n wait 0.5");
  EXPECT_EQ(GamePlayData::Get().practiceID, stage);
  const auto& guides = UIPopupBeginnerGuide::beginnerGuideDatas();
  const auto practice = std::ranges::find(guides, std::string("PRACTICEHURDLE"), &BeginnerGuideData::action);
  ASSERT_NE(practice, guides.end());
  const int row = static_cast<int>(practice - guides.begin());
  driver->Tap("UIContent: " + std::to_string(row) + "/btnAction");
  Play("until UIPracticeHurdlePanel\n wait 1.5\n tap btnPlay\n until GamePlay");
  EXPECT_EQ(GamePlayData::Get().practiceID, stage);
}

TEST_F(BeginnerGuideJourney, NoThenBackGoesToTheLobbyAndTheQuestionNeverComesAgain) {
  Start("story=1_1_2");
  ASSERT_TRUE(GameOptions::IsShowBeginnerGuideEpisode());
  ArriveAtTheSecondStage();
  EXPECT_FALSE(GameOptions::IsShowBeginnerGuideEpisode());
  EXPECT_EQ(TextOf("UIPopupBeginnerGuideEpisode/lblTitle"), GetText("POPUP_BEGINNER_GUIDE_EPISODE_TITLE"));
  EXPECT_FALSE(Shows("UIPopupBeginnerGuideEpisode/btnBack"));
  // The back key does nothing here.
  Play("wait 0.5\n key back\n wait 0.5");
  EXPECT_TRUE(Shows("UIPopupBeginnerGuideEpisode"));

  Play("tap btnNo\n until UIPopupBeginnerGuideEpisode/btnBack");
  EXPECT_FALSE(Shows("UIPopupBeginnerGuideEpisode/btnYes"));
  EXPECT_FALSE(Shows("UIPopupBeginnerGuideEpisode/lblTitle"));
  Play("tap UIPopupBeginnerGuideEpisode/btnBack\n gone UIPopupBeginnerGuideEpisode\n until UILobby\n wait 1");
  EXPECT_EQ(MenuState(), State::Lobby);

  Lobby::Instance()->ExecuteSystemAction("EPISODE:CLEAR@1_1_1", "");
  Play("until UIEpisodePanel\n wait 2.5");
  EXPECT_EQ(UIEpisodeChapter::Instance()->nowStageData->id, "1_1_2");
  EXPECT_FALSE(Shows("UIPopupBeginnerGuideEpisode"));
}

TEST_F(BeginnerGuideJourney, YesThenStartBeginsTheSecondStage) {
  Start("story=1_1_2");
  ArriveAtTheSecondStage();
  Play("tap btnYes\n until UIPopupBeginnerGuideEpisode/btnStart");
  // Only the popup's start is left to tap.
  EXPECT_FALSE(UIEpisodeChapter::Instance()->objStartButton->IsActiveSelf());
  EXPECT_EQ(TextOf("UIPopupBeginnerGuideEpisode/btnStart/btnText"), GetText("TEXT_COMMON_START"));
  Play("tap UIPopupBeginnerGuideEpisode/btnStart\n gone UIPopupBeginnerGuideEpisode");
  // The stage's start is under way: its lobby dialogue plays.
  EXPECT_TRUE(DialogueManager::Instance()->IsDialoguing());
  SkipDialogues();
  Play("wait 1");
  EXPECT_TRUE(GameData::Get().GetEpisodeStageData("1_1_2")->isClear);
}

// Both guides, for judging: kept only when TAMBREL_GUIDE_SHOTS names a folder.
TEST_F(BeginnerGuideJourney, ScreensForJudging) {
  Start("level=16 story=1_1_2");
  kGuideShots.UseLanguage();
  ForgetLessons();
  Play("until btnBeginnerGuide\n wait 1");
  kGuideShots.Take(*driver, "lobby");
  Play("tap btnBeginnerGuide\n until UIPopupBeginnerGuide\n wait 0.6");
  kGuideShots.Take(*driver, "guide");
  Play("key back\n gone UIPopupBeginnerGuide");
  GameData::Get().completedTutorials = {"TUTO_START", "TUTO_CAMP", "TUTO_SHOP", "TUTO_CHAMP1"};
  GameData::Get().petDataList.back()->cardCount = ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT;
  Play("tap btnBeginnerGuide\n until UIPopupBeginnerGuide\n wait 0.6");
  kGuideShots.Take(*driver, "guide_later");
  driver->Drag(driver->Aim("UIContent: 3"), driver->Aim("UIContent: 0"), 0.5f);
  Play("wait 1");
  kGuideShots.Take(*driver, "guide_later_end");
  Play("key back\n gone UIPopupBeginnerGuide");
  ArriveAtTheSecondStage();
  Play("wait 0.6");
  kGuideShots.Take(*driver, "episode_question");
  Play("tap btnNo\n wait 0.6");
  kGuideShots.Take(*driver, "episode_back");
}

}  // namespace
}  // namespace tambrel
