/*
 * Plays the options window as a player would, by taps and typed text, and checks the outcome on
 * the screen and in what the game has stored. The fixture's helpers sign in and bring up either
 * the game page or the account page, and each test begins with one of them. Launch() acts as the
 * restart, after which a test has to sign in again before it can look at what was kept. Coupons
 * and links leave their mark on the account, so the order of steps within those tests matters.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/app/audio/audio_manager.h"
#include "core/app/font_manager.h"
#include "core/app/game_options.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "drive/sight.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/http.h"
#include "engine/platform/key_value_store.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "support/scripted_services.h"
#include "support/title_journey.h"

namespace tambrel {
namespace {

class OptionsJourney : public TitleJourney {
 protected:
  // Includes the sign-in, so after a Launch() this is called on its own, without SignIn() before
  // it.
  void OpenOptions() {
    SignIn();
    Play("tap btnMenu\n tap btnOption\n wait 0.3");
  }
  void OpenAccountPage() {
    OpenOptions();
    Play("tap tgAccount");
  }
};

TEST_F(OptionsJourney, SettingsTakeEffectAtOnceAndOutlastARestart) {
  // Run twice, right after the taps and again after the restart, so one set of values proves both
  // the immediate effect and the storing. The music volume is read from the setting and from the
  // playing source, since a slider that only stored its value would pass the first check alone.
  const auto expectChosen = [] {
    EXPECT_NEAR(AudioManager::GetVolumeBgm(), 0.5f, 0.02f);
    EXPECT_NEAR(Lobby::Instance()->audioManager->bgmSource->Volume(), 0.5f, 0.02f);
    EXPECT_EQ(AudioManager::GetVolumeSound(), 0);
    EXPECT_EQ(GameOptions::GetResolutionIndex(), 0);
    EXPECT_TRUE(GameOptions::IsLeftDirectionInGameSkillButton());
    EXPECT_TRUE(GameOptions::IsInGameActiveHardLandingButton());
    EXPECT_FALSE(GameOptions::IsAllowPush());
  };
  OpenOptions();
  // The tap on sldBGM leaves it at about a half, hence the tolerance above, while the long drag
  // takes sldSFX to its lower end, so that volume can be compared with exactly 0. The hard landing
  // choice is tapped twice on purpose: a second tap on the chosen button must keep it on, not flip
  // it back.
  Play(R"(tap sldBGM
          drag sldSFX -300 0
          tap tgSkillButtonDirection/buttons[1]
          tap tgSkillButtonHardLanding/buttons[2]
          tap tgSkillButtonHardLanding/buttons[2]
          tap tgPush/buttons[1]
          tap tgResolution/buttons[1]
          wait 0.5)");
  expectChosen();

  Launch();
  OpenOptions();
  expectChosen();
}

// The video guide row follows the choice and stores it. The guides' switch answers off in every case, so the guides
// already seen stay seen.
TEST_F(OptionsJourney, TheVideoGuideRowStoresTheChoice) {
  OpenOptions();
  // A known start: with the guides off the dot must stand at buttons[1]. The key set next lets the
  // end of the test show that switching the guides on did not clear it.
  GameOptions::SetVideoGuidePopup(false);
  KeyValueStore::SetInt("G_FBALL", 1);
  const auto marker = [] { return FindVisible("tgVideoGuide/dot").at(0)->LocalPosition().x; };
  const auto buttonX = [](int n) {
    return FindVisible("tgVideoGuide/buttons[" + std::to_string(n) + "]").at(0)->LocalPosition().x;
  };
  EXPECT_FLOAT_EQ(marker(), buttonX(1));
  Play("tap tgVideoGuide/buttons[1]\n wait 0.3");
  // The default of -1 keeps a missing key from passing for the stored 0 of the off choice.
  EXPECT_EQ(KeyValueStore::GetInt("VIDEOGUIDEPOPUP", -1), 0);
  Play("tap tgVideoGuide/buttons[2]\n wait 0.3");
  EXPECT_FLOAT_EQ(marker(), buttonX(2));
  EXPECT_EQ(KeyValueStore::GetInt("VIDEOGUIDEPOPUP", -1), 1);
  EXPECT_EQ(KeyValueStore::GetInt("G_FBALL", 0), 1);
  EXPECT_TRUE(FindVisible("UIGlobalNotice").empty());
  // With TAMBREL_OPTIONS_SHOTS naming a folder, the page is kept there in both languages and at both widths.
  if (const char* folder = std::getenv("TAMBREL_OPTIONS_SHOTS")) {
    // The window is closed and opened again after each change of language, before the pictures are
    // taken. Language 1 is saved as "en" and 0 as "ja", giving names such as options_ja_1560.png.
    for (const int language : {1, 0}) {
      GameOptions::SetLanguageOption(language);
      Play("key back\n gone UIPopupOption\n tap btnOption\n wait 0.5");
      for (const int width : {1280, 1560}) {
        driver->Resize({width, 720});
        Play("wait 0.3");
        driver->Shot(Path(folder) / fmt::format("options_{}_{}.png", language == 0 ? "ja" : "en", width));
      }
    }
    driver->Resize({1280, 720});
    GameOptions::SetLanguageOption(1);
  }
}

// The shown page's tab names it in violet and the other in pale grey; a row's choice is white in the language's
// extra bold, the others grey in its bold.
TEST_F(OptionsJourney, TabsAndChoicesAreColouredByWhetherTheyAreShownOrChosen) {
  OpenOptions();
  const auto label = [](const std::string& node) { return FindVisible(node).at(0)->GetComponent<Label>(); };
  const auto expectTabs = [&](const char* shown, const char* other) {
    EXPECT_EQ(label(std::string(shown) + "/btnText")->color, Util::HexToColor("9769ff")) << shown;
    EXPECT_EQ(label(std::string(other) + "/btnText")->color, Util::HexToColor("ebf3f7")) << other;
  };
  expectTabs("tgGameOption", "tgAccount");
  using enum FontManager::eRefFont;
  // The stored side decides which button is expected to be lit, so the test holds for either
  // default: with the left side set, buttons[1] must be white and buttons[2] grey.
  const bool isLeft = GameOptions::IsLeftDirectionInGameSkillButton();
  const char* chosen = isLeft ? "buttons[1]" : "buttons[2]";
  const char* other = isLeft ? "buttons[2]" : "buttons[1]";
  for (const auto& [choice, color, font] : {std::tuple{chosen, "ffffff", LangEB}, {other, "8c9ea5", LangB}}) {
    const Ref<Label> text = label(std::string("tgSkillButtonDirection/") + choice + "/btnText");
    EXPECT_EQ(text->color, Util::HexToColor(color)) << choice;
    EXPECT_EQ(text->fontReference, FontManager::GetReferenceFont(font)) << choice;
  }
  Play("tap tgAccount\n wait 0.3");
  expectTabs("tgAccount", "tgGameOption");
}

TEST_F(OptionsJourney, LanguageChangesOnlyOnceConfirmed) {
  OpenOptions();
  // Cancelling must leave the window open with its English title. Confirming leaves the lobby
  // altogether, which is why the test signs in again before it reads the play button.
  Play("tap tgLanguage/buttons[1]\n tap UISystemPopup/btnCancel\n expect UIPopupOption/lblTitle Options");
  Play("tap tgLanguage/buttons[1]\n tap UISystemPopup/btnOK\n gone Lobby");
  SignIn();
  Play("expect lblPlay プレイ");

  Launch();
  SignIn();
  Play("expect lblPlay プレイ");
}

TEST_F(OptionsJourney, CouponPaysOnce) {
  // Taps OK on the answer whether the code was taken or refused, so the caller has to tell the two
  // apart by the gold and the field.
  const auto redeem = [this](const std::string& code) {
    Play("tap inputCoupon\n type " + code + "\n tap btnSubmit\n tap UISystemPopup/btnOK");
  };
  OpenAccountPage();
  Play("expect btnGold 1,000\n tap btnCoupon");
  redeem("NOTHING");
  Play("expect inputCoupon NOTHING");
  // Only the button redeems: the field's Enter key sends nothing. Opened again, the field is empty.
  Play("key back\n gone UIPopupCoupon\n tap btnCoupon\n tap inputCoupon\n type welcome\n key enter\n wait 1");
  // The gold is still 1,000 here, which shows that Enter sent nothing. The button then pays 3,000,
  // and the emptied field shows its hint again.
  Play("expect btnGold 1,000\n tap btnSubmit\n tap UISystemPopup/btnOK");
  Play("expect btnGold 4,000\n expect inputCoupon Coupon code");

  Launch();
  OpenAccountPage();
  Play("tap btnCoupon");
  // The same code in capitals, after a restart: the gold stays at 4,000, so neither a new session
  // nor another spelling pays again.
  redeem("WELCOME");
  Play("expect btnGold 4,000");
}

TEST_F(OptionsJourney, ServiceIsLinkedRefusedToAnotherPlayerAndUnlinked) {
  // Both players come with the same outside account, 77, which is what makes the second link a
  // conflict.
  const auto tapMicroblog = [this] {
    outsideAccounts.Give(ePlatformType::Twitter, "77");
    Microblog::Install<ScriptedMicroblog>().account = {.id = "77", .name = "ada"};
    Play("tap btnTwitter\n wait 0.5");
  };
  OpenAccountPage();
  tapMicroblog();
  // A tap on a linked service unlinks it, and the account can then be linked again by the same
  // player.
  Play("expect btnTwitter/lblState Linked\n tap btnTwitter\n expect btnTwitter/lblState Not linked");
  tapMicroblog();
  Play("expect btnTwitter/lblState Linked");

  // The new device signs in as another player while 77 is still linked to the first, so the link
  // is refused with a popup.
  ChangeDevice("second");
  Launch();
  OpenAccountPage();
  tapMicroblog();
  Play("tap UISystemPopup/btnOK\n expect btnTwitter/lblState Not linked");
  // The label reads the same as for a service never linked; only the stored value tells that this
  // one was refused.
  EXPECT_EQ(GameOptions::GetPlatformConnectType(ePlatformType::Twitter), kPlatformRefused);
}

TEST_F(OptionsJourney, HelpOpensAPageThatTheServerHas) {
  OpenAccountPage();
  Play("tap btnEnquire\n until UIGlobalWebView 1");
  // Fetches the very address that the button opened, so a link to a page the server lacks fails
  // here. The status is read only once the request is done.
  const auto page = HttpRequest::Get(driver->GetDevice().openedAddresses.at(0));
  driver->Until([&] { return page.IsDone(); }, "the help page");
  EXPECT_EQ(page.Status(), 200);
}

TEST_F(OptionsJourney, DeletingTheAccountEndsAtTheTitleWhichOffersToRestoreIt) {
  OpenAccountPage();
  Play("tap btnDeleteAccount\n tap btnDelete\n tap UISystemPopup/btnOK\n gone Lobby");
  // The offer does not come by itself with the title: the test presses on from there until the
  // popup shows.
  PressOnUntil("UISystemPopup");
  Play("expect UISystemPopup/btnOK Restore");
}

}  // namespace
}  // namespace tambrel
