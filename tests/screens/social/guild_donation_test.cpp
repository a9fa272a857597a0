// Card donations to the guild's fairy against the local server: a founder waits out the day's lock, gives cards, sees
// them fly and the rewards that the server reports, and skips the effect of a second donation.

#include <gmock/gmock.h>

#include <chrono>
#include <string>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_fairy_data.h"
#include "core/web/state/object_base_data.h"
#include "drive/sight.h"
#include "engine/animation/skeleton.h"
#include "engine/widgets/label.h"
#include "run/runner/character_animation/character_animation.h"
#include "screens/lobby/camp/carousel_previews.h"
#include "screens/social/ui_popup_guild_donation.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// With TAMBREL_GUILD_SHOTS naming a folder, the flight of the cards is kept there at both widths, in the language that
// TAMBREL_GUILD_LANGUAGE names.
constexpr WidthShots kGuildShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

class GuildDonation : public Journey {
 protected:
  static GameData& Data() { return GameData::Get(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string TextOf(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Label>()->Text(); }
  static int Count() { return UIPopupGuildDonation::Instance()->NowDonateCount(); }

  static std::string FrontFairyPlays() {
    const auto front = FindVisible("UIPreviewGuildFairy: 0").at(0)->GetComponent<UIPreviewGuildFairy>();
    return front->CharAni()->GetNowSkelAni()->CurrentAnimation();
  }

  // Founds a guild through the search popup's foundation button and shows its fairy page.
  void FoundGuild() {
    Play(
        "tap btnGuild\n until UIPopupGuildSearch\n wait 0.5\n tap btnFoundation\n until UIPopupGuildSetting\n wait "
        "0.5\n"
        " tap inputGuildName\n type Fernrun\n tap inputGuildDesc\n type Come run\n"
        " tap UIPopupGuildSetting/btnFoundation\n until UISystemPopup\n tap UISystemPopup/btnOK\n until UIGuildInfo\n"
        " wait 0.5");
    ShowFairies();
  }

  void ShowFairies() { Play("tap tabGuildFairy\n until UIGuildFairy\n wait 1"); }
  void OpenDonation() { Play("tap btnDonation\n until UIPopupGuildDonation\n wait 0.5"); }
};

TEST_F(GuildDonation, TheDaysLockEndsThenCardsGiveExperienceAndTheGuildsShareAndSkippingStillGladdensTheFairy) {
  Play("account level=30 gold=20000");
  SignIn();
  Play("until UILobby\n gone cover");
  FoundGuild();
  ASSERT_FALSE(Data().guildFairyDatas.empty());
  const std::string card = Data().guildFairyDatas.front()->cardID;

  // A founder has just joined: the day's lock is told in hours and minutes, and the popup stays shut.
  Play("tap btnDonation\n until UISystemPopup/lblText\n wait 0.2");
  EXPECT_EQ(TextOf("UISystemPopup/lblText"), GetText("UI_GUILD_FAIRY_DONATION_LIMIT", 23, 59));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_FALSE(Shows("UIPopupGuildDonation"));

  Launch(std::chrono::hours(25));
  Play("account cards=" + card + ":20");
  SignIn();
  kGuildShots.UseLanguage();
  Play("until UILobby\n gone cover\n tap btnGuild\n until UIGuildInfo\n wait 0.5");
  ShowFairies();
  OpenDonation();
  EXPECT_EQ(Count(), 10);
  Play("tap btnDecrease2\n wait 0.1\n tap btnIncrease\n tap btnIncrease\n tap btnIncrease\n wait 0.1");
  ASSERT_EQ(Count(), 3);

  // The cards fly for about 2.25 s, then the popup closes on the rewards.
  Play("tap btnDonate\n until UIPopupGuildDonation/objEffect");
  // What the server reports the guild gained, which the rewards show after the EXP.
  EXPECT_EQ(Data().changed_GuildExp, 30);
  EXPECT_EQ(Data().changed_GuildCoin, 15);
  Play("wait 1.2");
  if (kGuildShots.Take(*driver, "guild_donation_effect")) driver->Resize(options.size);
  Play("wait 0.3");
  EXPECT_FALSE(Shows("UIPopupGuildDonation/objUI"));
  EXPECT_EQ(FrontFairyPlays(), "emotion_happy");
  EXPECT_TRUE(Shows("UIPopupGuildDonation"));
  Play("gone UIPopupGuildDonation\n until UIGlobalCurrency");
  EXPECT_EQ(Data().GetObjectData(card)->cardCount, 17);
  Play("wait 4\n gone UIGlobalCurrency\n wait 0.5");
  EXPECT_EQ(TextOf("lblDonation"), "(3/10)");

  // The rest of today's allowance, given without watching: the fairy is glad all the same.
  Play("wait 3");
  EXPECT_EQ(FrontFairyPlays(), "idle");
  OpenDonation();
  EXPECT_EQ(Count(), 7);
  EXPECT_EQ(TextOf("lblDonateCardMax"), "/7");
  Play("tap btnDonate\n until UIPopupGuildDonation/btnSkip");
  EXPECT_EQ(Data().changed_GuildExp, 70);
  Play("tap UIPopupGuildDonation/btnSkip\n wait 0.1");
  EXPECT_FALSE(Shows("UIPopupGuildDonation"));
  EXPECT_EQ(FrontFairyPlays(), "emotion_happy");
  EXPECT_EQ(Data().GetObjectData(card)->cardCount, 10);
  Play("until UIGlobalCurrency\n wait 4\n gone UIGlobalCurrency\n wait 0.5");
  EXPECT_EQ(TextOf("lblDonation"), "(10/10)");
  EXPECT_FALSE(FindVisible("btnDonation").at(0)->GetComponent<UICustomButton>()->IsButtonEnabled());
}

}  // namespace
}  // namespace tambrel
