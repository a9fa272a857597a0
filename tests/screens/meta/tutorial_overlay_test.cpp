// The guide's overlay over a signed-in lobby: the walk on, the lines and taps, the lessons that lead into others, the
// camp's level check and the celebration of the forced lessons. The lessons are opened by hand here; the new player's
// journey opens them as the lobby does.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/episode/ui_preview_dialogue.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/tutorial/ui_content_tutorial_step.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using Status = UIContentTutorialStep::TutorialStatus;

// With TAMBREL_TUTORIAL_SHOTS naming a folder, the lessons' first lines are kept there at both widths, in the language
// that TAMBREL_TUTORIAL_LANGUAGE names.
constexpr WidthShots kTutorialShots{"TAMBREL_TUTORIAL_SHOTS", "TAMBREL_TUTORIAL_LANGUAGE"};

class TutorialOverlay : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
  }

  static UIPopupTutorial& Overlay() { return *UIPopupTutorial::Instance(); }
  static Vec3 GuideAt() { return Overlay().uiPreview->GetNode().LocalPosition(); }
  static std::string Spoken() { return Overlay().textBox->lblText->PlainText(); }
  static std::string LineText(TutorialType type, int line) {
    const std::string text =
        TextDataManager::GetTexts("POPUP_TUTORIAL_TEXT_" + std::to_string(static_cast<int>(type)) + "_").at(line);
    return text.substr(text.find('|') + 1);
  }
  static void Forget(std::string_view step) { std::erase(GameData::Get().completedTutorials, std::string(step)); }

  void UntilSpeaking() {
    driver->Until([] { return Overlay().IsClickBtn() && Overlay().textBox->IsActiveInHierarchy(); },
                  "the guide's line");
  }
  void TapCover() { driver->Tap("UIPopupTutorial/btnCover"); }

  // Taps on from the line shown, each line typed first, until `line`.
  void ReadTo(int line) {
    while (Overlay().GetTutorialTextDataIndex() < line) {
      const int before = Overlay().GetTutorialTextDataIndex();
      driver->Until([] { return Overlay().IsClickBtn() && !Overlay().textBox->IsEffectActive(); }, "a line typed");
      TapCover();
      driver->Until([&] { return Overlay().GetTutorialTextDataIndex() > before; }, "the next line");
    }
  }
};

TEST_F(TutorialOverlay, TheGuideWaitsWalksOnSpeaksAndTwoTapsLeadIntoTheLeagueLesson) {
  Overlay().Open(TutorialType::FORCE_0, {});
  ASSERT_TRUE(UIPopupTutorial::IsOpen());
  driver->Wait(0.7f);
  EXPECT_EQ(GuideAt(), Vec3(-1000, -200, 0)) << "the guide waits 0.8 s before walking";
  driver->Wait(0.7f);
  EXPECT_GT(GuideAt().x, -1000);
  EXPECT_LT(GuideAt().x, -280) << "halfway through the walk";
  driver->Wait(0.65f);
  EXPECT_EQ(GuideAt(), Vec3(-280, -200, 0));
  EXPECT_FALSE(Overlay().IsClickBtn()) << "a moment's pause after the walk";
  UntilSpeaking();
  EXPECT_EQ(Overlay().GetTutorialTextDataIndex(), 0);

  // The back key has no say in a lesson.
  driver->PressKey(Key::Escape);
  driver->Wait(0.2f);
  EXPECT_TRUE(UIPopupTutorial::IsOpen());

  // The first tap while the line types only finishes it.
  ASSERT_TRUE(Overlay().textBox->IsEffectActive());
  TapCover();
  EXPECT_FALSE(Overlay().textBox->IsEffectActive());
  EXPECT_EQ(Overlay().GetTutorialTextDataIndex(), 0);
  EXPECT_EQ(Spoken(), LineText(TutorialType::FORCE_0, 0));

  TapCover();
  driver->Until([] { return !Overlay().textBox->IsEffectActive(); }, "the second line typed");
  EXPECT_EQ(Overlay().GetTutorialTextDataIndex(), 1);
  EXPECT_EQ(Spoken(), LineText(TutorialType::FORCE_0, 1));
  TapCover();
  EXPECT_EQ(Overlay().GetTutorialType(), TutorialType::FORCE_1) << "the league lesson follows";
  EXPECT_EQ(Overlay().GetTutorialTextDataIndex(), 0);
  UntilSpeaking();
  driver->Until([] { return !Overlay().textBox->IsEffectActive(); }, "the league line typed");
  const std::string league =
      TextDataManager::GetText(Format("TEXT_CHAMPIONSHIP_LEAGUE_{0}", GameData::Get().championshipLeague));
  EXPECT_NE(Spoken().find(league), std::string::npos) << "the league's name fills the line: " << Spoken();
  EXPECT_EQ(Spoken().find("{0}"), std::string::npos);
}

// A lesson opened with a callback hands its end to it and stays up for the callback's owner to close.
TEST_F(TutorialOverlay, LessonsThatLeadOnKeepTheCallbackAndTheLastOneCallsIt) {
  int calls = 0;
  Overlay().Open(TutorialType::PRACTICE_0, {&Overlay(), [&calls] { ++calls; }});
  UntilSpeaking();
  const auto linesOf = [](TutorialType type) {
    return TextDataManager::GetTexts("POPUP_TUTORIAL_TEXT_" + std::to_string(static_cast<int>(type)) + "_").size();
  };
  for (size_t line = 0; line < linesOf(TutorialType::PRACTICE_0); ++line) Overlay().NextTutorialText();
  EXPECT_EQ(Overlay().GetTutorialType(), TutorialType::PRACTICE_1);
  EXPECT_EQ(calls, 0);
  UntilSpeaking();
  for (size_t line = 0; line < linesOf(TutorialType::PRACTICE_1); ++line) Overlay().NextTutorialText();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(UIPopupTutorial::IsOpen()) << "the callback's owner closes it";
  Overlay().Close();
  EXPECT_FALSE(UIPopupTutorial::IsOpen());
}

TEST_F(TutorialOverlay, TheCampLessonGoesOnOnlyOnceTheFirstCharacterIsAboveLevelFour) {
  Overlay().Open(TutorialType::FORCE_7, {});
  driver->Until([] { return Lobby::Instance()->GetMenuState() == Lobby::MenuState::Camp; }, "the camp");
  UntilSpeaking();
  auto& first = *GameData::Get().characterDataList.front();
  first.level = 4;
  Overlay().CheckCharacterLevel();
  EXPECT_EQ(Overlay().GetTutorialTextDataIndex(), 0);
  first.level = 5;
  Overlay().CheckCharacterLevel();
  EXPECT_EQ(Overlay().GetTutorialTextDataIndex(), 1);
  // Past the line that waits for the level-up, each further level-up still moves the lesson on by a line.
  while (Overlay().GetTutorialTextDataIndex() < 5) Overlay().NextTutorialText();
  ASSERT_EQ(Overlay().GetTutorialTextDataIndex(), 5);
  first.level = 6;
  Overlay().CheckCharacterLevel();
  EXPECT_EQ(Overlay().GetTutorialTextDataIndex(), 6);

  // A report that pays nothing for a character past the lesson's level moves on by one line, not two.
  Overlay().Close();
  Forget("TUTO_CAMP");
  Overlay().Open(TutorialType::FORCE_7, {});
  UntilSpeaking();
  ReadTo(2);
  driver->Until([] { return Overlay().GetTutorialTextDataIndex() > 2; }, "the line after the report", 5);
  Play("wait 0.5");
  EXPECT_FALSE(GameData::Get().isChangedCurrency);
  EXPECT_EQ(Overlay().GetTutorialTextDataIndex(), 3);
}

// This player has the shop's and the camp's steps behind them: the shop's report pays nothing, and the camp's is not
// sent. Either way the waiting line gives way to the next.
TEST_F(TutorialOverlay, AReportThatPaysNothingOrIsNotNeededStillMovesTheLessonOn) {
  const struct {
    TutorialType type;
    Lobby::MenuState screen;
  } cases[] = {{TutorialType::FORCE_4, Lobby::MenuState::Shop}, {TutorialType::FORCE_7, Lobby::MenuState::Camp}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    if (c.type == TutorialType::FORCE_4) Lobby::Instance()->GoShop("CARD");
    driver->Until([&] { return Lobby::Instance()->GetMenuState() == c.screen || c.type == TutorialType::FORCE_7; },
                  "the screen");
    Overlay().Open(c.type, {});
    UntilSpeaking();
    ReadTo(2);
    EXPECT_FALSE(Overlay().IsClickBtn()) << "the line waits for the report";
    driver->Until([] { return Overlay().GetTutorialTextDataIndex() == 3; }, "the line after the report", 5);
    EXPECT_FALSE(GameData::Get().isChangedCurrency);
    Overlay().Close();
    Lobby::Instance()->GoLobby();
    Play("wait 1");
  }
}

TEST_F(TutorialOverlay, TheStepMarksShowWhatIsDoneUnderWayAndToCome) {
  for (const char* step : {"TUTO_CHAMP2", "TUTO_SHOP", "TUTO_CAMP"}) Forget(step);
  Overlay().Open(TutorialType::FORCE_0, {});
  const auto statuses = [] {
    std::vector<Status> out;
    for (const auto& mark : Overlay().uiContentTutorialSteps) out.push_back(mark->GetStatus());
    return out;
  };
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::COMPLETE, Status::PROGRESS, Status::EXPECTED, Status::EXPECTED}));
  EXPECT_TRUE(Overlay().uiContentTutorialSteps[0]->IsActiveInHierarchy());
  Overlay().RefreshUIContentTutorialSteps(3);
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::COMPLETE, Status::COMPLETE, Status::COMPLETE, Status::PROGRESS}));
  Overlay().RefreshUIContentTutorialSteps(1);
  EXPECT_EQ(statuses()[2], Status::COMPLETE) << "a mark never goes back";

  Overlay().Open(TutorialType::GUILD, {});
  EXPECT_FALSE(Overlay().uiContentTutorialSteps[0]->IsActiveInHierarchy()) << "only the forced lessons show them";
  Overlay().Close();
}

// The lobby takes over after the celebration whether or not the steps paid anything.
TEST_F(TutorialOverlay, ClearingTheForcedLessonsCompletesTheLastMarkAndHandsOverToTheLobby) {
  for (const bool paid : {false, true}) {
    SCOPED_TRACE(paid);
    GameData::Get().isChangedCurrency = paid;
    Overlay().ClearForceTutorial();
    ASSERT_TRUE(UIPopupTutorial::IsOpen());
    EXPECT_EQ(Overlay().uiContentTutorialSteps[3]->GetStatus(), Status::COMPLETE);
    driver->Wait(1.6f);
    EXPECT_TRUE(UIPopupTutorial::IsOpen()) << "the reward plays first";
    driver->Until([] { return !UIPopupTutorial::IsOpen(); }, "the overlay to close", 1);
    // The guild's button shows, and then the event window opens.
    driver->Until([] { return !FindVisible("UIGlobalNotice").empty() || !FindVisible("UIPopupEvent").empty(); },
                  "the event window", 3);
    Play("key back\n wait 1");
  }
}

// Nothing in the lobby opens these, but they are built: each walks on and speaks its first line.
TEST_F(TutorialOverlay, LessonsThatNothingOpensStillShowTheirFirstLine) {
  kTutorialShots.UseLanguage();
  for (const TutorialType type :
       {TutorialType::FORCE_3, TutorialType::FORCE_5, TutorialType::FORCE_8, TutorialType::FORCE_9,
        TutorialType::FORCE_12, TutorialType::SPECIAL_0, TutorialType::SPECIAL_1, TutorialType::BOSS}) {
    SCOPED_TRACE(static_cast<int>(type));
    Overlay().Open(type, {});
    UntilSpeaking();
    driver->Until([] { return !Overlay().textBox->IsEffectActive(); }, "the line typed");
    EXPECT_EQ(Spoken(), LineText(type, 0));
    kTutorialShots.Take(*driver, "tutorial_" + std::to_string(static_cast<int>(type)));
    Overlay().Close();
    Lobby::Instance()->GoLobby();
    Play("wait 0.5");
  }
}

}  // namespace
}  // namespace tambrel
