// A new player is walked through the lobby by the guide, against the real
// server: the championship, the league's box, the shop, the camp, and then the
// guild and the practice screens. Each lesson comes once, and none after a
// restart.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/scene/time.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/episode/ui_preview_dialogue.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "support/journey.h"

namespace tambrel {
namespace {

class NewPlayerJourney : public Journey {
 protected:
  static UIPopupTutorial& Overlay() { return *UIPopupTutorial::Instance(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static bool IsSpeaking() { return UIPopupTutorial::IsOpen() && Overlay().textBox->IsActiveInHierarchy(); }
  static bool IsOn(TutorialType type, int line) {
    return IsSpeaking() && Overlay().GetTutorialType() == type && Overlay().GetTutorialTextDataIndex() == line;
  }
  static bool Done(std::string_view step) { return GameData::Get().IsCompletedTutorial(step); }
  static int LinesOf(TutorialType type) {
    return static_cast<int>(
        TextDataManager::GetTexts("POPUP_TUTORIAL_TEXT_" + std::to_string(static_cast<int>(type)) + "_").size());
  }

  void UntilOn(TutorialType type, int line, float seconds = 10) {
    driver->Until([=] { return IsOn(type, line); },
                  "line " + std::to_string(line) + " of lesson " + std::to_string(static_cast<int>(type)), seconds);
  }

  // The day's first sign-in may open the event window over the lobby.
  void CloseEventWindow() {
    if (driver->StepUntil([] { return Shows("UIPopupEvent"); }, 1)) Play("key back\n gone UIPopupEvent");
  }

  // One line on: a first tap would only finish the typing.
  void TapOn() {
    driver->Until([] { return !Overlay().textBox->IsEffectActive(); }, "the line to type", 10);
    ASSERT_TRUE(Overlay().IsClickBtn()) << "the line waits for an action";
    driver->Tap("UIPopupTutorial/btnCover");
  }

  // Taps from the line shown to `line` of the same lesson.
  void ReadTo(TutorialType type, int line) {
    while (!IsOn(type, line)) {
      const int before = Overlay().GetTutorialTextDataIndex();
      ASSERT_EQ(Overlay().GetTutorialType(), type);
      ASSERT_LT(before, line);
      TapOn();
      UntilOn(type, before + 1);
    }
  }

  // Taps through the rest of a lesson.
  void ReadToEnd(TutorialType type) {
    ReadTo(type, LinesOf(type) - 1);
    TapOn();
  }

  // The run goes to the lobby with a score that places the player in the first
  // league.
  void PlayChampionshipRun() {
    driver->Until(
        [this] {
          const Ref<GamePlay> run = GamePlay::Instance();
          if (run && run->isGameStarted && !run->LocalRunner().IsOpeningStatus()) return true;
          if (driver->CanTap("btnSinglePlay")) driver->Tap("btnSinglePlay");
          return false;
        },
        "the run to start", 60);
    GamePlay& run = *GamePlay::Instance();
    run.scoreData.AddBaseScore(static_cast<float>(Tables().GetChampionshipCutLineScore(1)), false);
    run.StartGameEnd(false, 0.1f);
    driver->Until(
        [this] {
          for (const char* button : {"UIGlobalLevelUp/btnCollect", "uiLastRanking/btnNext", "uiLeague/btnClose",
                                     "UIResultChampionship/btnClose"}) {
            if (driver->CanTap(button)) {
              driver->Tap(button);
              return false;
            }
          }
          return Shows("UILobby") && UIPopupTutorial::IsOpen() && !Shows("UIPopupLastLeague");
        },
        "the lobby's lesson after the run", 90);
  }

  // Through the box that opens, if any, and the cards that it or a package
  // deals.
  void TakeCards() {
    driver->Until([] { return Shows("UIPopupOpenBox/btnBox") || Shows("UIGlobalOpenCard"); }, "the box or the cards");
    while (driver->CanTap("UIPopupOpenBox/btnBox")) Play("tap UIPopupOpenBox/btnBox\n wait 0.3");
    Play(
        "until UIGlobalOpenCard/btnAllSkip 10\n tap btnAllSkip\n until "
        "UIGlobalOpenCard/btnClose 10");
    Play(
        "tap UIGlobalOpenCard/btnClose\n gone UIGlobalOpenCard\n gone "
        "UIPopupOpenBox");
  }

  // Across the camp's wheel, by so many pixels to the right (or left, when
  // negative).
  void DragWheel(float by) {
    const Vec2 middle = driver->Aim("UIPopupTutorial/uiCircleScrollDetector");
    driver->Drag({middle.x - by / 2, middle.y}, {middle.x + by / 2, middle.y});
  }
};

TEST_F(NewPlayerJourney, MeetsEachLessonOnceFromTheChampionshipToThePracticeAndNoneAfterARestart) {
  Launch();
  SignInToTutorials(*driver);
  Play("until UILobby\n gone cover\n wait 1");
  CloseEventWindow();
  EXPECT_FALSE(UIPopupTutorial::IsOpen()) << "no run yet: the box's lesson waits";

  // The championship: two lessons, and then the first step is reported.
  Play("tap uiChampionshipButton/btnBase");
  UntilOn(TutorialType::FORCE_10, 0, 20);
  driver->PressKey(Key::Escape);
  driver->Wait(0.3f);
  EXPECT_TRUE(IsOn(TutorialType::FORCE_10, 0)) << "the back key has no say in a lesson";
  ReadToEnd(TutorialType::FORCE_10);
  UntilOn(TutorialType::FORCE_11, 0);
  ReadToEnd(TutorialType::FORCE_11);
  driver->Until([] { return !UIPopupTutorial::IsOpen(); }, "the report of the first step");
  EXPECT_TRUE(Done("TUTO_CHAMP1"));

  // After the first run the league and its box are explained, and the box
  // opens.
  PlayChampionshipRun();
  UntilOn(TutorialType::FORCE_0, 0, 20);
  ReadToEnd(TutorialType::FORCE_0);
  UntilOn(TutorialType::FORCE_1, 0);
  ReadToEnd(TutorialType::FORCE_1);
  UntilOn(TutorialType::FORCE_2, 0);
  ReadTo(TutorialType::FORCE_2, 4);
  EXPECT_FALSE(Overlay().IsClickBtn()) << "the last line waits for the box";
  driver->Tap("UIPopupTutorial/btnBox");
  Play(
      "until UIPopupChampionshipBox\n wait 0.5\n tap "
      "UIPopupChampionshipBox/btnOpen");
  TakeCards();
  driver->Until([] { return !UIPopupTutorial::IsOpen(); }, "the box's lesson to close");
  driver->Until([] { return Done("TUTO_CHAMP2"); }, "the box's step");

  // The shop: the step is reported midway, its gift bought, and the back button
  // leaves.
  Play("tap btnShop");
  UntilOn(TutorialType::FORCE_4, 0, 20);
  ReadTo(TutorialType::FORCE_4, 2);
  EXPECT_FALSE(Overlay().IsClickBtn());
  // The step is reported a moment and a half after the gift's line shows.
  const float giftShown = Time::Now();
  driver->Until([] { return Done("TUTO_SHOP"); }, "the shop's step", 5);
  EXPECT_GE(Time::Now() - giftShown, 1.5f);
  EXPECT_LT(Time::Now() - giftShown, 2.5f);
  if (GameData::Get().isChangedCurrency) Play("until UIGlobalCurrency\n gone UIGlobalCurrency 10");
  UntilOn(TutorialType::FORCE_4, 3);
  EXPECT_FALSE(Overlay().IsClickBtn()) << "the purchase is awaited";
  driver->Tap("UIPopupTutorial/btnPurchase");
  if (driver->StepUntil([] { return Shows("UISystemPopup/btnOK"); }, 2)) Play("tap UISystemPopup/btnOK");
  TakeCards();
  UntilOn(TutorialType::FORCE_4, 4);
  ReadTo(TutorialType::FORCE_4, 6);
  driver->Tap("UIPopupTutorial/btnBack");
  driver->Until(
      [] { return !UIPopupTutorial::IsOpen() && Lobby::Instance()->GetMenuState() == Lobby::MenuState::Lobby; },
      "the lobby again");

  // The camp: the wheel turns left, then right; the step pays for the levels
  // that end the lesson.
  Play("tap btnCamp");
  UntilOn(TutorialType::FORCE_6, 0, 20);
  ReadTo(TutorialType::FORCE_6, 3);
  driver->Until([] { return !Overlay().textBox->IsEffectActive(); }, "the line to type", 10);
  driver->Tap("UIPopupTutorial/btnCover");
  DragWheel(300);
  driver->Wait(0.5f);
  EXPECT_TRUE(IsOn(TutorialType::FORCE_6, 3)) << "neither a tap nor a rightward drag";
  DragWheel(-300);
  UntilOn(TutorialType::FORCE_6, 4);
  DragWheel(300);
  UntilOn(TutorialType::FORCE_6, 5);
  ReadToEnd(TutorialType::FORCE_6);
  UntilOn(TutorialType::FORCE_7, 0, 20);
  ReadTo(TutorialType::FORCE_7, 2);
  driver->Until([] { return Done("TUTO_CAMP"); }, "the camp's step", 5);
  if (GameData::Get().isChangedCurrency) Play("until UIGlobalCurrency\n gone UIGlobalCurrency 10");
  UntilOn(TutorialType::FORCE_7, 3);
  EXPECT_TRUE(Done("TUTO_CHAMP3")) << "the server adds the last forced step";
  ReadTo(TutorialType::FORCE_7, 4);
  const auto level = [] { return GameData::Get().characterDataList.front()->level; };
  ASSERT_LT(level(), 4) << "the lesson's level-ups pass through level 4";
  while (level() < 5) {
    const int before = level();
    if (before == 4) driver->Wait(0.5f);
    EXPECT_TRUE(IsOn(TutorialType::FORCE_7, 4)) << "at level " << before;
    driver->Tap("UIPopupTutorial/btnLevelUp");
    driver->Until([&] { return level() > before; }, "the level-up");
  }
  UntilOn(TutorialType::FORCE_7, 5);
  ReadTo(TutorialType::FORCE_7, 7);
  driver->Tap("UIPopupTutorial/btnBack");

  // Back in the lobby the forced lessons are celebrated, and the event window
  // follows.
  driver->Until([] { return UIPopupTutorial::IsOpen() && !Overlay().uiPreview->IsActiveInHierarchy(); },
                "the celebration", 10);
  driver->Until([] { return !UIPopupTutorial::IsOpen(); }, "the celebration's end", 10);
  driver->Until([] { return Shows("UIPopupEvent") || Shows("UIGlobalNotice"); }, "the event window", 10);
  Play("key back\n wait 1");

  // The practice screen's two lessons report their step at their end.
  Play("tap btnMenu\n tap btnPractice");
  UntilOn(TutorialType::PRACTICE_0, 0, 20);
  ReadToEnd(TutorialType::PRACTICE_0);
  UntilOn(TutorialType::PRACTICE_1, 0);
  ReadToEnd(TutorialType::PRACTICE_1);
  driver->Until([] { return !UIPopupTutorial::IsOpen(); }, "the practice's report");
  EXPECT_TRUE(Done("TUTO_PRACTICE"));

  // Nothing comes again after a restart.
  Launch();
  SignIn();
  Play("until UILobby\n gone cover\n wait 2");
  CloseEventWindow();
  EXPECT_FALSE(UIPopupTutorial::IsOpen());
  for (const char* screen : {"btnShop", "btnCamp"}) {
    Play(std::string("tap ") + screen + "\n wait 2");
    EXPECT_FALSE(UIPopupTutorial::IsOpen()) << screen;
    Lobby::Instance()->GoBack();
    Play("wait 1");
  }
}

// The guild's lesson waits for a guild of the player's own: it comes at the
// first visit after joining one.
TEST_F(NewPlayerJourney, MeetsTheGuildsLessonAtTheFirstVisitToTheirGuild) {
  Launch();
  Play("account level=30");
  SignInToTutorials(*driver);
  Play("until UILobby\n gone cover\n wait 1");
  CloseEventWindow();
  Play(
      "tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap inputSearch\n "
      "type LeafRunner\n tap btnSearch\n"
      " wait 0.5");
  EXPECT_FALSE(UIPopupTutorial::IsOpen()) << "not before joining";
  for (const Ref<Node>& row : FindVisible("UIPopupGuildSearch/uiRecycleScroll").at(0)->Children()) {
    if (row->IsActiveInHierarchy() && row->FindDescendant("lblGuildName")) {
      driver->Tap(row->FullName());
      break;
    }
  }
  Play(
      "until UIPopupGuildProfile\n wait 0.5\n tap btnJoinGuild\n until "
      "UISystemPopup\n tap UISystemPopup/btnOK");
  UntilOn(TutorialType::GUILD, 0, 20);
  ReadToEnd(TutorialType::GUILD);
  driver->Until([] { return !UIPopupTutorial::IsOpen(); }, "the guild's report");
  EXPECT_TRUE(Done("TUTO_GUILD"));
  Lobby::Instance()->GoBack();
  Play("wait 1\n tap btnGuild\n until UIGuildInfo\n wait 2");
  EXPECT_FALSE(UIPopupTutorial::IsOpen()) << "once only";
}

}  // namespace
}  // namespace tambrel
