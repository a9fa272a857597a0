// Opening chapters, taking their rewards and starting their stages, against the local server.

#include <cstdlib>

#include "core/app/game_options.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/play_setting.h"
#include "core/web/web_server/web_server.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/node_space.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/texture_image.h"
#include "records/tables/price_data.h"
#include "records/tables/static_data.h"
#include "run/stage/game_play.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/episode/ui_content_episode_stage.h"
#include "screens/episode/ui_episode_chapter.h"
#include "screens/episode/ui_episode_chapter_actor.h"
#include "screens/episode/ui_episode_chapter_reward.h"
#include "screens/episode/ui_episode_panel.h"
#include "screens/episode/ui_episode_unlock.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_global_open_card.h"
#include "support/journey.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

class EpisodeChapterJourney : public Journey {
 protected:
  // Episode 1 open on its chapter `tab`, counted from 1, for a player whose account has those settings.
  void OpenChapter(int tab, const std::string& settings = "") {
    Launch();
    if (!settings.empty()) {
      AccountPreset preset;
      for (const std::string_view setting : {settings}) preset.Set(setting);
      driver->FurnishAccount(preset);
    }
    SignIn();
    Play("until UILobby\n gone cover");
    Lobby::Instance()->ExecuteSystemAction("EPISODE", "");
    Play("until UIEpisodePanel\n wait 0.5\n tap uiEpisodes[1]/btnEpisode\n wait 1.6");
    if (UIEpisodeChapter::Instance()->selectedChapter != tab - 1) {
      driver->Tap("uiEpisodeTabs[" + std::to_string(tab) + "]");
      driver->Wait(0.3f);
    }
  }
  // The start and the clear of a run, as the run itself would tell the server.
  void ClearRun(const std::string& id) {
    const int kind = static_cast<int>(Tables().GetEpisodeStageData(id)->GetStageType());
    const auto answered = std::make_shared<int>(0);
    const auto count = [answered] { ++*answered; };
    PlaySetting team;
    team.character = "C001_C1";
    WebServer::Instance()->SendPlayEpisodeGame(id, kind, team.GetPlaySetting(), count, {});
    driver->Until([&] { return *answered == 1; }, "the start's answer");
    WebServer::Instance()->SendFinishEpisodeGame(id, true, kind, 60, 0, 0, {}, {}, count, {});
    driver->Until([&] { return *answered == 2; }, "the finish's answer");
  }
  // Skips the dialogues that follow a start, and answers how many there were.
  int SkipDialogues() {
    int dialogues = 0;
    bool was = false;
    // Done once no dialogue has played for two seconds.
    for (int frame = 0, idle = 0; frame < 60 * 60 && idle < 120; ++frame) {
      const Ref<DialogueManager> dialogue = DialogueManager::Instance();
      const bool is = dialogue && dialogue->IsDialoguing();
      if (is && !was) ++dialogues;
      was = is;
      idle = is ? 0 : idle + 1;
      if (is && frame % 30 == 0 && driver->CanTap("btnSkip")) driver->Tap("btnSkip");
      driver->Step();
    }
    return dialogues;
  }
  static GameData& Data() { return GameData::Get(); }
  static std::shared_ptr<EpisodeChapterData> ChapterRecord(int index) {
    return Data().GetEpisodeChapterDatas(0)[index];
  }
  // With TAMBREL_EPISODE_SHOTS naming a folder, the screens of a journey are kept there.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("TAMBREL_EPISODE_SHOTS")) driver->Shot(Path(folder) / (name + ".png"));
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string TextOf(std::string_view node) {
    const auto found = FindVisible(node);
    return found.empty() ? "" : found.front()->GetComponent<Label>()->PlainText();
  }
};

TEST_F(EpisodeChapterJourney, AChapterAboveThePlayersLevelIsOfferedForItsPriceAfterAConfirmation) {
  OpenChapter(3, "ruby=100");
  const EpisodeChapterDetailData& row = *Tables().GetEpisodeChapterData("1_3");
  ASSERT_FALSE(ChapterRecord(2)->IsUnlockFree());
  const PriceData price = PriceData::FromText(row.unlockPrice);
  EXPECT_EQ(TextOf("lblPurchaseRubyPrice"), "x" + std::to_string(price.priceValue));
  const UIEpisodeUnlock& unlock = *UIEpisodeChapter::Instance()->uiEpisodeUnlock;
  EXPECT_FALSE(unlock.btnPurchaseFree->IsButtonEnabled());
  EXPECT_NE(TextOf("lblPurchaseFreeDesc"), "");
  // The price is the way open: painted bright, the free way greyed.
  EXPECT_EQ(unlock.sprPurchaseRubyButton->color, Color::FromRgb(0x3898F2));
  EXPECT_EQ(unlock.lblPurchaseRubyPrice->color, Color::FromRgb(0xFFFFFF));
  EXPECT_EQ(unlock.sprPurchaseFreeButton->color, Color::FromRgb(0xB5CFE6));
  EXPECT_EQ(unlock.lblPurchaseFreeButton->color, Color::FromRgb(0x6E879F));

  Play("tap btnPurchaseRuby\n until UISystemPopup");
  EXPECT_EQ(TextOf("UISystemPopup/lblText"),
            Format(TextDataManager::GetText("UI_EPISODE_UNLOCK_PURCHASE_CONFIRM"), price.priceValue));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.5");
  EXPECT_FALSE(ChapterRecord(2)->isLock);
  EXPECT_EQ(Data().ruby, 100 - price.priceValue);
  // The view now shows the chapter itself at its first stage.
  EXPECT_TRUE(Shows("objChapterInfo"));
  EXPECT_FALSE(Shows("uiEpisodeUnlock"));
  driver->Expect("uiEpisodeTabs[3]/lblChapter", "03");
}

// A mission's reward is shown as the table writes it, without a thousands mark: the last stage of the first episode
// pays 1000 gold for its first mission.
TEST_F(EpisodeChapterJourney, AMissionsRewardIsShownAsWritten) {
  OpenChapter(3, "story=1_3_4");
  ASSERT_EQ(UIEpisodeChapter::Instance()->nowStageData->id, "1_3_4");
  EXPECT_EQ(TextOf("uiEpisodeMissions[1]/lblReward"), "x1000");
  // Every goal is its kind's one text, filled with the count: a goal of one hit too.
  EXPECT_EQ(TextOf("uiEpisodeMissions[3]/lblMission"), "Reach the finish with a hit count below 1");
}

TEST_F(EpisodeChapterJourney, TooFewRubiesAskToVisitTheShopAndBuyNothing) {
  OpenChapter(3, "ruby=1");
  // The shortfall asks whether to visit the shop: cancel leaves the chapter as it was, OK opens the shop's ruby page.
  Play("tap btnPurchaseRuby\n until UISystemPopup");
  EXPECT_FALSE(FindVisible("UISystemPopup/btnCancel").empty());
  Play("tap UISystemPopup/btnCancel\n gone UISystemPopup\n wait 0.3");
  EXPECT_FALSE(Shows("UIShopPanel"));
  EXPECT_TRUE(Shows("uiEpisodeUnlock"));

  Play("tap btnPurchaseRuby\n until UISystemPopup");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n until UIShopRuby");
  EXPECT_TRUE(ChapterRecord(2)->isLock);
  EXPECT_EQ(Data().ruby, 1);
}

TEST_F(EpisodeChapterJourney, AChapterWhoseConditionHoldsOpensFreeWithoutAQuestion) {
  OpenChapter(2);
  ASSERT_TRUE(ChapterRecord(1)->IsUnlockFree());
  const int ruby = Data().ruby;
  Play("tap btnPurchaseFree\n wait 0.5");
  EXPECT_FALSE(Shows("UISystemPopup"));
  EXPECT_FALSE(ChapterRecord(1)->isLock);
  EXPECT_EQ(Data().ruby, ruby);
  EXPECT_TRUE(Shows("objChapterInfo"));
}

TEST_F(EpisodeChapterJourney, AnEarnedRewardTurnsItsCardsOverAndAnUnearnedOneExplainsItself) {
  OpenChapter(1);
  // The first reward is earned by the chapter being open; the second waits for every stage to be cleared.
  ASSERT_TRUE(ChapterRecord(0)->IsReceptibleReward(0));
  ASSERT_FALSE(ChapterRecord(0)->IsReceptibleReward(1));
  // The bubble's arrow points from the bottom right, the middle reward's further left than the last one's.
  Play("tap uiChapterReward[2]/btnReceive\n until UIPopupTooltip");
  driver->Expect("UIPopupTooltip/lblTooltip", TextDataManager::GetText("UI_EPISODE_CHAPTER_REWARD_TOOLTIP_1"));
  EXPECT_EQ(FindVisible("UIPopupTooltip/objTooltip").at(0)->LocalPosition(), Vec3(185, -180, 0));
  Play("wait 4.5");
  EXPECT_TRUE(Shows("UIPopupTooltip"));
  Play("wait 0.7");
  EXPECT_FALSE(Shows("UIPopupTooltip"));
  EXPECT_FALSE(ChapterRecord(0)->IsChapterRewardComplete(1));
  Play("tap uiChapterReward[3]/btnReceive\n until UIPopupTooltip");
  driver->Expect("UIPopupTooltip/lblTooltip", TextDataManager::GetText("UI_EPISODE_CHAPTER_REWARD_TOOLTIP_2"));
  EXPECT_EQ(FindVisible("UIPopupTooltip/objTooltip").at(0)->LocalPosition(), Vec3(280, -180, 0));
  Play("wait 5.2\n gone UIPopupTooltip");

  Play("tap uiChapterReward[1]/btnReceive\n until UIGlobalOpenCard");
  EXPECT_TRUE(ChapterRecord(0)->IsChapterRewardComplete(0));
  Data().openBoxResultDatas.clear();
  UIGlobalOpenCard::Instance()->Close();
  Play("gone UIGlobalOpenCard\n wait 0.3");
  // Taken: the mark shows and a tap does nothing.
  EXPECT_TRUE(Shows("uiChapterReward[1]/objComplete"));
  EXPECT_FALSE(Shows("uiChapterReward[1]/objReward"));
  EXPECT_FALSE(UIEpisodeChapter::Instance()->uiChapterReward[0]->btnReceive->IsButtonEnabled());
}

TEST_F(EpisodeChapterJourney, AStoryStageIsToldInTheLobbyAndPaysItsExperienceOnce) {
  // Past the first run, as its start and clear leave the account: the story stage after it is the one to play.
  OpenChapter(1);
  ClearRun("1_1_1");
  // The story's one question to a new player was asked before.
  GameOptions::SetBeginnerGuideEpisode();
  Lobby::Instance()->GoLobby();
  Play("wait 1");
  Lobby::Instance()->ExecuteSystemAction("EPISODE:CLEAR@1_1_1", "");
  Play("until UIEpisodePanel\n wait 2.5");
  const Ref<UIEpisodeChapter> view = UIEpisodeChapter::Instance();
  ASSERT_TRUE(Data().GetEpisodeStageData("1_1_1")->isClear);
  ASSERT_EQ(view->nowStageData->id, "1_1_2");
  const int exp = Data().exp;
  const int level = Data().level;
  driver->Tap("btnStart");
  // Its out-game dialogue and then its start dialogue, both in the lobby.
  EXPECT_EQ(SkipDialogues(), 2);
  Play("wait 1");
  EXPECT_TRUE(Data().GetEpisodeStageData("1_1_2")->isClear);
  EXPECT_TRUE(Data().exp > exp || Data().level > level);
  // The view has moved on to the next stage, and no run began.
  EXPECT_EQ(view->nowStageData->id, "1_1_3");
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Episode);

  // The story's experience took the player up a level.
  Play("tap UIGlobalLevelUp/btnCollect\n gone UIGlobalLevelUp\n wait 1");
  const int expAfter = Data().exp;
  view->SelectStage(1, false);
  driver->Tap("btnStart");
  SkipDialogues();
  Play("wait 1");
  EXPECT_EQ(Data().exp, expAfter);
}

// The cast of a story stage: an object the player owns by the face of its first costume, one not met yet by the face
// of its bare id, in grey.
TEST_F(EpisodeChapterJourney, TheCastShowsAnObjectNotMetYetByTheFaceOfItsId) {
  OpenChapter(1, "lock=P001");
  UIEpisodeChapter& view = *UIEpisodeChapter::Instance();
  view.SelectStage(1, false);
  ASSERT_EQ(Tables().GetEpisodeChapterData("1_1")->actors, (std::vector<std::string>{"C001", "NPC_1", "P001"}));
  const Ref<TextureImage> owned = view.uiChapterActors[0]->textureFace;
  const Ref<TextureImage> unmet = view.uiChapterActors[2]->textureFace;
  EXPECT_EQ(owned->texture, ResourceManager::GetFaceImage("C001_C1"));
  EXPECT_FALSE(owned->IsGrey());
  EXPECT_EQ(unmet->texture, ResourceManager::GetFaceImage("P001"));
  EXPECT_TRUE(unmet->IsGrey());
}

// Taps on start while a stage starts begin no second run: the request's overlay and the transition take them.
TEST_F(EpisodeChapterJourney, TapsOnStartWhileAStageStartsBeginOneRun) {
  OpenChapter(1);
  UIEpisodeChapter::Instance()->SelectStage(0, false);
  driver->Tap("btnStart");
  Ref<GamePlay> run;
  for (int frame = 0; frame < 60 * 20 && !run; ++frame) {
    if (driver->CanTap("btnStart")) driver->Tap("btnStart");
    driver->Step();
    run = GamePlay::Instance();
  }
  ASSERT_TRUE(run);
  Play("wait 3");
  EXPECT_EQ(GamePlay::Instance(), run);
  EXPECT_EQ(GameData::Get().lastPlayedEpisodeDataStartScriptID, Tables().GetEpisodeStageData("1_1_1")->scriptStartgame);
}

TEST_F(EpisodeChapterJourney, AStartTheServerRefusesLetsThePlayerTryAgain) {
  OpenChapter(1);
  const Ref<UIEpisodeChapter> view = UIEpisodeChapter::Instance();
  // The client believes the third stage open; the server knows better.
  Data().GetEpisodeStageData("1_1_3")->isLock = false;
  view->RefreshChapter(0, 2);
  Play("wait 0.2\n tap btnStart\n until UISystemPopup");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n tap btnStart\n until UISystemPopup");
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Episode);
}

}  // namespace
}  // namespace tambrel

namespace tambrel {
namespace {

// The difficulty plate follows the chapter's name at its set distance, whatever the language and the width of the
// window.
TEST_F(EpisodeChapterJourney, TheHeadingsAndTheSelectedStageKeepClearInBothLanguagesAndWidths) {
  OpenChapter(1);
  for (const int language : {1, 0}) {
    GameOptions::SetLanguageOption(language);
    for (const int width : {1280, 1560}) {
      driver->Resize({width, 720});
      const std::string suffix = Format("{0}_{1}", language == 0 ? "ja" : "en", width);
      // Back to the lobby and in again, so that the screen is built in this language.
      Lobby::Instance()->uiEpisodePanel->GoBack();
      Play("wait 0.5");
      Lobby::Instance()->uiEpisodePanel->GoBack();
      Play("wait 0.5");
      Play("tap uiEpisodeButton/btnBase\n until UIPopupEpisodeLoading\n wait 0.9");
      Shot("curtain_" + suffix);
      Play("until UIEpisodePanel\n wait 0.8");
      Shot("row_" + suffix);
      Play("tap uiEpisodes[1]/btnEpisode\n wait 1.6");
      for (const int tab : {1, 2, 3}) {
        driver->Tap("uiEpisodeTabs[" + std::to_string(tab) + "]");
        Play("wait 0.3");
        UIEpisodeChapter& view = *UIEpisodeChapter::Instance();
        // The word stands 15 past the title, on a plate 30 wider than the word, whose art keeps clear at its sides.
        const Label& title = *view.lblChapterSub;
        const Label& word = *view.lblChpterDifficulty;
        EXPECT_FLOAT_EQ(word.GetNode().LocalPosition().x,
                        title.GetNode().LocalPosition().x + title.Width() + 15 + word.Width() / 2)
            << "chapter " << tab << ", " << suffix;
        EXPECT_FLOAT_EQ(view.sprChpterDifficulty->Width(), word.Width() + 30) << suffix;
        EXPECT_EQ(view.lblChpterDifficulty->Text(), tab == 1 ? "EASY" : tab == 2 ? "HARD" : "EXPERT") << suffix;
        // Each stage button names its kind in the same words in every language.
        int named = 0;
        for (const Ref<UIContentEpisodeStage>& stage : view.uiEpisodeStages) {
          if (!stage->IsActiveInHierarchy() || !stage->stageDetailData) continue;
          using Type = EpisodeStageDetailData::StageType;
          const Type type = stage->stageDetailData->GetStageType();
          const char* kind = type == Type::Story       ? "STORY"
                             : type == Type::Mission   ? "MISSION"
                             : type == Type::BonusBoss ? "BONUS"
                                                       : "BOSS";
          EXPECT_EQ(stage->lblType->Text(), kind) << stage->stageDetailData->id << ", " << suffix;
          ++named;
        }
        EXPECT_GT(named, 0) << suffix;
        Shot(Format("chapter_{0}_{1}", tab, suffix));
      }
      // The first chapter, open, with its first stage selected, its description led by two blanks.
      driver->Tap("uiEpisodeTabs[1]");
      Play("wait 0.3");
      if (!FindVisible("uiEpisodeStages[1]/btnSelected").size()) Play("tap uiEpisodeStages[1]/btnStage\n wait 0.4");
      UIEpisodeChapter& view = *UIEpisodeChapter::Instance();
      EXPECT_TRUE(view.lblStageDesc->PlainText().starts_with("  ")) << suffix;
      Shot("first_stage_" + suffix);
      Play("tap uiChapterReward[2]/btnReceive\n until UIPopupTooltip");
      Shot("tooltip_" + suffix);
      Play("wait 5.2");
    }
  }
  driver->Resize({1280, 720});
  GameOptions::SetLanguageOption(1);
}

}  // namespace
}  // namespace tambrel
