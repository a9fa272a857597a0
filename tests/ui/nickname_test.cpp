/*
 * Takes the nickname window through opening, typing, choosing a portrait and confirming. A name
 * goes from the input field to a popup that either refuses it with a reason or asks for consent;
 * after consent it is saved to GameData and the callback runs. The window is opened both as for a
 * new player and as a profile, and the random name suggestions are put through the same kind of
 * validity check.
 */
#include <gmock/gmock.h>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/text_input.h"
#include "support/player_state.h"
#include "ui/overlays/ui_global_nick_name.h"
#include "ui/window_fixture.h"

namespace tambrel {
namespace {

using testing::HasSubstr;

class Nickname : public WindowTest {
 protected:
  void Open(bool isTitle) {
    // Loaded before the window opens, since the tests count on names such as "admin" being
    // refused.
    TextDataManager::ReadInvalidWordData();
    UIGlobalNickName::Instance()->Open(isTitle, [this] { ++completed; });
    driver->Wait(1);
  }

  static std::string Name() { return Find<TextInput>("inputNickName")->Value(); }

  void Enter(std::string_view name) {
    driver->Tap("inputNickName");
    // One Backspace has to empty the whole field, because the callers expect to find just the
    // newly typed name.
    driver->PressKey(Key::Backspace);
    driver->Type(name);
  }

  // Leaves the popup open, so the caller has to answer or close it before going on.
  std::string MessageOnConfirming() {
    Play("tap btnChange\n wait 0.3");
    return TextOf("UISystemPopup/lblText");
  }

  int completed = 0;
};

TEST_F(Nickname, ANewPlayerPicksOneOfFourPortraitsAndTypesInJapanese) {
  Open(true);
  EXPECT_NE(Name(), "");
  EXPECT_FALSE(Shows("btnClose"));
  // A new player can't leave without a name: there is no close button, and Escape must not close
  // the window either.
  Play("key escape\n tap uiContents\n wait 1");
  EXPECT_EQ(FindVisible("uiFace").size(), 4u);
  EXPECT_TRUE(driver->CanTap("UIContentProfileFace: 3"));
  // The last one comes only as far as the strip reaches, leaving no gap beside it.
  driver->Tap("UIContentProfileFace: 3");
  driver->Wait(1);
  EXPECT_TRUE(driver->CanTap("uiContents"));

  driver->Tap("uiContents");
  driver->Wait(1);
  const Vec2 first = driver->Aim("uiContents");
  driver->Drag(first, first - Vec2(90, 0));
  driver->Wait(1);
  // The drag of 90 to the left ends with the third portrait in the middle, which is shown by its
  // larger scale.
  EXPECT_EQ(FindVisible("uiFace")[2]->LocalScale().x, 1.25f);

  Enter("はしるのだいすき");
  // Eight characters were typed and six are kept; the limit counts characters, not bytes.
  EXPECT_EQ(Name(), "はしるのだい");
  EXPECT_EQ(MessageOnConfirming(), "Run as はしるのだい?");
  Play("tap btnOK\n gone UIGlobalNickName");
  EXPECT_EQ(GameData::Get().savedNickname, "はしるのだい");
  EXPECT_EQ(GameData::Get().savedPhotoURL, "P001_C1");
  EXPECT_EQ(completed, 1);
}

TEST_F(Nickname, ABadNameIsRefusedWithItsReasonAndStaysInTheField) {
  Open(true);
  // The message quotes just the characters that are refused: a space and a bracket in "a b[c", but
  // not the hyphen in "a[-]b". Forbidden words are compared with the whole name, so "badminton"
  // passes although it contains "admin".
  for (const auto& [name, message] : {std::pair{"", "enter a nickname"},
                                      {"Two words", "between these marks: “ ”"},
                                      {"a b[c", "marks: “ [”"},
                                      {"a[-]b", "marks: “[]”"},
                                      {"admin", "can't be used"},
                                      {"運営", "can't be used"},
                                      {"badminton", "Run as badminton?"}}) {
    Enter(name);
    EXPECT_THAT(MessageOnConfirming(), HasSubstr(message));
    Play("key escape\n gone UISystemPopup");
    EXPECT_EQ(Name(), name);
  }
  EXPECT_EQ(completed, 0);
}

TEST_F(Nickname, TheProfileStartsFromThePresentNameAndPictureEvenWithNoneToChoose) {
  // No costumes are set up here, so the profile has to open with no portrait to choose from.
  GameData::Get().myNickname = "Rilla";
  GameData::Get().myPhotoURL = "P001_C1";
  Open(false);
  EXPECT_FALSE(Shows("uiFace"));
  EXPECT_THAT(MessageOnConfirming(), HasSubstr("already"));
  Play("tap btnOK\n tap btnClose\n gone UIGlobalNickName");

  GameData& player = SignInSamplePlayer();
  player.myPhotoURL = "P001_C1";
  Open(false);
  EXPECT_EQ(Name(), player.myNickname);
  EXPECT_EQ(FindVisible("uiFace").size(), player.GetAllObjectsCostumeDatas().size());
  // An unchanged name and picture are refused, whether there are portraits or not.
  EXPECT_THAT(MessageOnConfirming(), HasSubstr("already"));
}

TEST_F(Nickname, EverySuggestionWouldBeAccepted) {
  for (const int language : {0, 1}) {
    GameOptions::SetLanguageOption(language);
    for (int draw = 0; draw < 400; ++draw) {
      const std::string name = TextDataManager::GetRandomNicknameText();
      // ASSERT ends the test at the first bad suggestion. The name also has to come through
      // GetNicknameString unchanged, so a suggestion that would be shortened or altered fails.
      ASSERT_TRUE(Util::IsValidNickname(name) && Util::GetNicknameString(name) == name) << name;
    }
  }
}

}  // namespace
}  // namespace tambrel
