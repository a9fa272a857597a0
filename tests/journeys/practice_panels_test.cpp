// The practice menu, its stage lists and the start of a practice run, against the local server.

#include "core/app/game_shader_effect.h"
#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/practice_data.h"
#include "drive/sight.h"
#include "engine/input/key.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "support/journey.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

using State = Lobby::MenuState;

// A swipe is a drag that ends within half a second; the driver's finger rests a moment before it lifts.
constexpr float kSwipeSeconds = 0.2f;

class PracticeJourney : public Journey {
 protected:
  void OpenMenu() {
    SignIn();
    Play("until UILobby\n gone cover\n tap btnMenu\n tap btnPractice\n until UIPracticePanel\n wait 1.2");
  }
  // Through the curtain, which is gone when the list has come in.
  void OpenList(const std::string& button) {
    Play("tap " + button + "/btnPractice\n until UIPopupPracticeLoading\n until UIPracticeHurdlePanel");
    Play("gone UIPopupPracticeLoading\n wait 0.6");
  }
  static State MenuState() { return Lobby::Instance()->GetMenuState(); }
  static std::string MarkupOf(std::string_view node) {
    const auto found = FindVisible(node);
    return found.empty() ? "" : found.front()->GetComponent<Label>()->Text();
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // A quick drag across the foot of the screen, clear of the panel's own controls.
  void Swipe(float dx) {
    driver->Drag({640 - dx / 2, 704}, {640 + dx / 2, 704}, kSwipeSeconds);
    driver->Wait(0.8f);
  }
};

TEST_F(PracticeJourney, TheMenuCountsStarsAndTheCurtainLeadsToTheList) {
  OpenMenu();
  // Nothing earned yet: every count is grey.
  EXPECT_EQ(MarkupOf("uiPracticeHurdle/lblMission"), "[acafbc]0/18[-]");
  EXPECT_EQ(MarkupOf("uiPracticeCharacter/lblMission"), "[acafbc]0/24[-]");
  EXPECT_EQ(MarkupOf("uiPracticePattern/lblMission"), "[acafbc]0/12[-]");
  driver->Expect("uiPracticeCharacter/lblTitle", "Characters");

  // The back key waits for the curtain.
  Play("tap uiPracticeCharacter/btnPractice\n until UIPopupPracticeLoading\n key back");
  EXPECT_TRUE(Shows("UIPopupPracticeLoading"));
  Play("until UIPracticeHurdlePanel\n gone UIPopupPracticeLoading\n wait 0.6");
  EXPECT_EQ(MenuState(), State::PracticeCharacter);
  driver->Expect("UIPracticeHurdlePanel/lblTitle", "Characters");
  EXPECT_EQ(FindVisible("UIPracticeHurdlePanel/uiMissions").size(), 3);

  Play("key back\n until UIPracticePanel");
  EXPECT_EQ(MenuState(), State::Practice);
}

TEST_F(PracticeJourney, DragsGoHurdleCharacterPatternAndBack) {
  OpenMenu();
  OpenList("uiPracticeHurdle");
  const auto expectList = [&](State state, const char* title) {
    EXPECT_EQ(MenuState(), state) << title;
    driver->Expect("UIPracticeHurdlePanel/lblTitle", title);
    // Each new list begins at its first stage.
    EXPECT_TRUE(FindVisible("uiPracticeTabs").front()->GetComponent<UICustomToggle>()->IsOn()) << title;
  };
  expectList(State::PracticeHurdle, "Hurdles");
  driver->Tap("UIPracticeTab: 2");
  driver->Wait(0.2f);
  Swipe(-400);
  expectList(State::PracticeCharacter, "Characters");
  Swipe(-400);
  expectList(State::PracticePattern, "Patterns");
  // The last list has nothing further on.
  Swipe(-400);
  expectList(State::PracticePattern, "Patterns");
  // A drag while the blocks are still moving does nothing: two quick ones go back one list.
  driver->Drag({440, 704}, {840, 704}, kSwipeSeconds);
  driver->Drag({440, 704}, {840, 704}, kSwipeSeconds);
  driver->Wait(0.8f);
  expectList(State::PracticeCharacter, "Characters");
  Swipe(400);
  expectList(State::PracticeHurdle, "Hurdles");
}

TEST_F(PracticeJourney, TheCoachSpeaksAfterTwoSecondsThenEveryFive) {
  OpenMenu();
  OpenList("uiPracticeHurdle");
  // The coach came with the list, half-way through the curtain, 1.1 s ago.
  Play("wait 0.7");
  EXPECT_FALSE(Shows("objSpeechBubble"));
  Play("wait 0.4");
  driver->Expect("objSpeechBubble", TextDataManager::GetText("PRACTICE_STAGE_NPC_PA01_1"));
  Play("wait 5");
  driver->Expect("objSpeechBubble", TextDataManager::GetText("PRACTICE_STAGE_NPC_PA01_2"));
  Play("wait 5");
  driver->Expect("objSpeechBubble", TextDataManager::GetText("PRACTICE_STAGE_NPC_PA01_3"));
  Play("wait 5");
  driver->Expect("objSpeechBubble", TextDataManager::GetText("PRACTICE_STAGE_NPC_PA01_1"));

  // Another stage starts its own lines from the first, after the same silence.
  driver->Tap("UIPracticeTab: 1");
  Play("wait 0.5");
  EXPECT_FALSE(Shows("objSpeechBubble"));
  Play("wait 2");
  driver->Expect("objSpeechBubble", TextDataManager::GetText("PRACTICE_STAGE_NPC_PA02_1"));
}

TEST_F(PracticeJourney, StartRunsTheStageWithItsOwnTeamBehindTheYellowCubes) {
  OpenMenu();
  OpenList("uiPracticeCharacter");
  driver->Tap("UIPracticeTab: 2");
  Play("wait 0.2\n tap btnPlay\n wait 0.5");
  const auto* color = SceneManager::Instance()->loadingShaderEffect->shaderValues.Find("_TransitionColor");
  ASSERT_TRUE(color);
  EXPECT_EQ(color->value, Vec4(0.9f, 0.9f, 0.25f, 1));
  // PB03 is the third character's stage, on the ride that suits it, whatever the player's own team.
  Play("until GamePlay\n until players/C003_C1\n until rideSrc/R001_C1");
  EXPECT_EQ(GamePlayData::Get().practiceID, "PB03");
}

TEST_F(PracticeJourney, AListWithoutStagesShowsNoTabsNoMissionsAndCannotStart) {
  SignIn();
  Play("until UILobby\n gone cover");
  // As an answer with an empty list leaves it.
  GameData::Get().patternPracticeDatas.clear();
  Lobby::Instance()->GoPracticePattern(false, false);
  Play("until UIPracticeHurdlePanel\n wait 0.5");
  EXPECT_FALSE(Shows("uiPracticeTabs"));
  EXPECT_FALSE(Shows("UIPracticeHurdlePanel/uiMissions"));
  EXPECT_FALSE(driver->CanTap("btnPlay"));
  Play("key back\n until UIPracticePanel");
}

}  // namespace
}  // namespace tambrel
