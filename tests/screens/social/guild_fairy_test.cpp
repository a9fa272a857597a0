// The guild's fairy page and its donation popup, drawn from guild records set by hand in a signed-in lobby.

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_fairy_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/lobby/camp/carousel_previews.h"
#include "screens/lobby/camp/ui_circle_scroll.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_guild_fairy.h"
#include "screens/social/ui_guild_panel.h"
#include "screens/social/ui_popup_guild_donation.h"
#include "support/journey.h"
#include "support/player_state.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_page_dot.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;
using GuildTabType = UIGuildPanel::GuildTabType;

// With TAMBREL_GUILD_SHOTS naming a folder, the screens are kept there at both widths, in the language that
// TAMBREL_GUILD_LANGUAGE names.
constexpr WidthShots kGuildShots{"TAMBREL_GUILD_SHOTS", "TAMBREL_GUILD_LANGUAGE"};

// Levels 1 to 3 of a fairy, then its top; a guild of level 2 from 500 GXP.
const TableRows kTables = {
    {"fairylevelup", {"10|GCOIN:300", "20|GCOIN:600", "30|GCOIN:900"}},
    {"fairy_ability",
     {"1|F001|SCORE_BONUS:0.5|STAR_SCORE_BONUS:2", "2|F002|ADD_COIN_SCORE:2|ADD_ITEM_TIME_MAGNET:1",
      "3|F003|MONSTER_SCORE_BONUS:2|GOLDEN_MONSTER_CHANCE:0.5", "4|F004|RING_SCORE_BONUS:2|ADD_ITEM_TIME_ALL:1",
      "5|F005|COMBO_SCORE_BONUS:2|BUBBLE_SCORE_BONUS:2"}},
    {"guildrankup", {"1|0|500|0.5", "2|500|1500|0.5", "3|1500|3000|0.5", "4|3000|5000|0.5"}},
};

// Each test signs in for real, then overwrites the guild's records in GameData, so GiveGuild has
// to run before OpenPage. Once the page is open, a changed record is drawn only after another
// refresh, which is why the tests call page->RefreshDetails() after a second GiveGuild. What is
// drawn is read back by node name.
class GuildFairyPage : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
    LoadRealTables(kTables);
    // Joining 48 hours ago puts the player past the 24-hour lock on donations, so btnDonation
    // opens the popup. A test of the lock sets this time anew.
    Data().guildJoinTime = Data().GetNowDateTime() - std::chrono::hours(48);
  }

  static GameData& Data() { return GameData::Get(); }
  // An absent or hidden node gives false here, so this is the helper for checking that something
  // is not shown. Visible and the helpers built on it need at least one match.
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // The first match is taken. Where the page and the popup share a node name, such as lblExp, the
  // tests put UIPopupGuildDonation/ before it.
  static Ref<Node> Visible(std::string_view node) { return FindVisible(node).at(0); }
  static std::string TextOf(std::string_view node) { return Visible(node)->GetComponent<Label>()->Text(); }
  // The colour is read through Widget, so the same helper serves sprites and labels.
  static Color ColorOf(std::string_view node) { return Visible(node)->GetComponent<Widget>()->color; }
  static bool IsEnabled(std::string_view node) {
    return Visible(node)->GetComponent<UICustomButton>()->IsButtonEnabled();
  }

  // The player's guild with these fairies, each taking the cards of its object; the player is of that grade.
  static void GiveGuild(std::vector<P_GuildFairy> fairies, std::vector<P_DonationCard> donations,
                        const char* grade = "SUBMASTER", int64_t gxp = 600, int64_t gcoin = 5000) {
    // The only member is entered under the signed-in user's own id, which is what makes the given
    // grade the player's.
    const std::string me = WebServer::Instance()->UserID();
    Data().guildData =
        std::make_shared<GuildData>(P_GuildInfoData{.guildId = "G7",
                                                    .guildName = "Fern Dash",
                                                    .guildDesc = "-",
                                                    .guildIcon = "B03",
                                                    .guildType = "OPEN",
                                                    .gcoin = gcoin,
                                                    .gxp = gxp,
                                                    .guildMembers = {{{me, {.nickname = "Me", .grade = grade}}}},
                                                    .guildFairyData = std::move(fairies)});
    // What was given today is kept apart from the guild's data, by card id. A card left out of the
    // list has no record at all, which is a different case from a count of 0.
    Data().ParseGuildDonationData(std::move(donations));
  }

  // The first fairy is the one in front when the page opens. The second is at level 0, so that
  // turning the ring also shows powers that are not active.
  static std::vector<P_GuildFairy> ThreeFairies() {
    return {{.fairyId = 1, .level = 1, .count = 3, .cardId = "C002"},
            {.fairyId = 2, .level = 0, .count = 5, .cardId = "R002"},
            {.fairyId = 3, .level = 1, .count = 0, .cardId = "P002"}};
  }

  Ref<UIGuildFairy> OpenPage() {
    const Ref<Lobby> lobby = Lobby::Instance();
    lobby->RefreshMenuState(Lobby::MenuState::Guild);
    lobby->GetUIGuildPanel()->Open(GuildTabType::GUILD_FAIRY);
    Play("wait 0.2");
    const auto pages = lobby->uiGuildPanel->GetNode().GetComponentsInChildren<UIGuildFairy>();
    // An ASSERT may only stand in a function that returns void, so the count of pages is checked
    // with EXPECT.
    EXPECT_EQ(pages.size(), 1u);
    page = pages.at(0);
    page->RefreshData();
    Play("wait 0.6");
    return page;
  }

  // This works only when the join lock is over and the button is enabled; otherwise the popup
  // never comes and the wait for it fails.
  void OpenDonation() { Play("tap btnDonation\n until UIPopupGuildDonation\n wait 0.5"); }
  // The count comes from the popup itself and not from a label, so the tests can check the number
  // and its text separately.
  static int Count() { return UIPopupGuildDonation::Instance()->NowDonateCount(); }

  void Shot(const std::string& name) {
    // Taking the pictures changes the window's size, so the test's own size is put back before any
    // further tap or drag.
    if (kGuildShots.Take(*driver, name)) driver->Resize(options.size);
  }

  // Set by OpenPage, so it may be used only after that call.
  Ref<UIGuildFairy> page;
};

// ---- The page

TEST_F(GuildFairyPage, ThreeFairiesStandOnTheRingWithTheirDotsCentredAndTurnToTheNext) {
  GiveGuild(ThreeFairies(), {{"C002", 4}, {"R002", 0}, {"P002", 0}});
  kGuildShots.UseLanguage();
  OpenPage();

  std::vector<float> dots;
  for (const Ref<UIPageDot>& dot : page->GetNode().GetComponentsInChildren<UIPageDot>()) {
    // The dot's place is added to its parent's, so it does not matter which of the two does the
    // centring. Three dots 23 apart must stand at -23, 0 and 23.
    dots.push_back(dot->GetNode().LocalPosition().x + dot->GetNode().Parent()->LocalPosition().x);
  }
  EXPECT_THAT(dots, testing::ElementsAre(-23, 0, 23));
  EXPECT_EQ(page->GetNode().GetComponentsInChildren<UIPreviewGuildFairy>().size(), 3u);

  EXPECT_EQ(TextOf("lblFairyLevel"), "Lv.1");
  EXPECT_EQ(TextOf("lblFairyName"), GetText("TEXT_OBJECT_NAME_F001"));
  EXPECT_EQ(TextOf("lblFairyDesc"), GetText("UI_GUILD_FAIRY_DESC_F001"));
  EXPECT_EQ(TextOf("lblExp"), "3/10");
  // Level 1 asks for 10 cards in the first row of fairylevelup, so 3 cards fill 0.3 of the bar.
  EXPECT_FLOAT_EQ(Visible("sldExp")->GetComponent<Slider>()->Value(), 0.3f);
  EXPECT_EQ(ColorOf("sprAbility1"), Util::HexToColor("CFD6E8"));
  EXPECT_EQ(TextOf("lblDonation"), "(4/10)");
  EXPECT_EQ(TextOf("lblCardName"), UIUtil::GetObjectNameText("C002_C1"));
  // The name stands just right of the level.
  const Ref<Label> level = Visible("lblFairyLevel")->GetComponent<Label>();
  // The place is worked out from the measured width of the level's text, so the check holds in
  // whichever language is in use.
  EXPECT_FLOAT_EQ(Visible("lblFairyName")->LocalPosition().x, level->GetNode().LocalPosition().x + level->Width() + 5);
  Shot("guild_fairy");

  // A drag to the left brings the next fairy to the front, and its dot lights.
  const Vec2 ring = driver->Aim("objTouchArea");
  driver->Drag(ring, ring - Vec2(120, 0));
  Play("wait 1.5");
  // The checks below are all about the second fairy, so the test stops here if the ring did not
  // turn.
  ASSERT_EQ(page->NowIndex(), 1);
  EXPECT_EQ(TextOf("lblFairyName"), GetText("TEXT_OBJECT_NAME_F002"));
  // A fairy at level 0 shows its powers as not yet active.
  EXPECT_EQ(TextOf("lblFairyLevel"), "Lv.0");
  EXPECT_EQ(ColorOf("sprAbility1"), Util::HexToColor("ffffff40"));
  EXPECT_EQ(ColorOf("lblAbility2"), Util::HexToColor("545558ff"));
  EXPECT_EQ(TextOf("lblDonation"), "(0/10)");
}

// A level-up needs the cards of the fairy's row and a guild level above the fairy's own. With 600
// GXP the guild is at level 2, so a fairy at level 1 may rise, while one at level 2 with 25 of its
// 20 cards is held back by the guild alone.
TEST_F(GuildFairyPage, TheLevelUpWaitsForTheCardsAndTheGuildsLevelAndTheTopLevelSaysSo) {
  struct Case {
    int level, exp;
    bool enabled, completed;
    const char* text;
    const char* price;
  };
  // The first two rows stand on either side of the limit of 10 cards. The price is the GCOIN of
  // the row for the fairy's present level.
  const Case cases[] = {
      {1, 9, false, false, "UI_GUILD_FAIRY_LEVEL_UP", "300"},
      {1, 10, true, false, "UI_GUILD_FAIRY_LEVEL_UP", "300"},
      // The guild is at level 2.
      {2, 25, false, false, "UI_GUILD_FAIRY_LOW_GUILD_LEVEL", "600"},
      {3, 30, false, false, "UI_GUILD_FAIRY_LOW_GUILD_LEVEL", "900"},
      // Plain numbers, as for every count on the page.
      {4, 1044, false, true, "", ""},
  };
  GiveGuild(ThreeFairies(), {});
  OpenPage();
  for (const Case& c : cases) {
    // Each case swaps in a single fairy while the page stays open, and RefreshDetails then draws
    // the new record.
    GiveGuild({{.fairyId = 1, .level = c.level, .count = c.exp, .cardId = "C002"}}, {{"C002", 0}});
    page->RefreshDetails();
    Play("wait 0.1");
    EXPECT_EQ(Shows("objCompletedLevelUp"), c.completed) << c.level;
    EXPECT_EQ(Shows("objLevelUp"), !c.completed) << c.level;
    // Level 4 has no row in fairylevelup and so no next goal: the bar is full and the count stands
    // alone after an x. The row holds no text or price to compare, so the checks of the button are
    // passed over.
    if (c.completed) {
      EXPECT_EQ(TextOf("lblExp"), "x1044");
      EXPECT_FLOAT_EQ(Visible("sldExp")->GetComponent<Slider>()->Value(), 1);
      continue;
    }
    EXPECT_EQ(IsEnabled("btnLevelUp"), c.enabled) << c.level;
    EXPECT_EQ(TextOf("lblLevelUp"), GetText(c.text)) << c.level;
    EXPECT_EQ(TextOf("lblPrice"), c.price) << c.level;
    EXPECT_EQ(ColorOf("sprLevelUp"), Util::HexToColor(c.enabled ? "7f53ef" : "434551")) << c.level;
  }
}

TEST_F(GuildFairyPage, TheLevelUpAsksForTheGradeAndTheGuildCoinBeforeAnythingIsSent) {
  GiveGuild(ThreeFairies(), {}, "REGULAR");
  OpenPage();
  // With 25 cards of 10, a high enough guild and 5000 coins, only the grade is left to refuse the
  // level-up.
  GiveGuild({{.fairyId = 1, .level = 1, .count = 25, .cardId = "C002"}}, {{"C002", 0}}, "REGULAR");
  page->RefreshDetails();
  Play("tap btnLevelUp\n expect UISystemPopup/lblText " + GetText("UI_GUILD_FAIRY_NO_AUTHORITY"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");

  // The grade is now enough, but 299 coins are one short of the price of 300.
  GiveGuild({{.fairyId = 1, .level = 1, .count = 25, .cardId = "C002"}}, {{"C002", 0}}, "MASTER", 600, 299);
  page->RefreshDetails();
  Play("tap btnLevelUp\n expect UISystemPopup/lblText " + GetText("UI_GUILD_MISSION_NOT_ENOUGH_GUILD_GOLD"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_EQ(Data().guildFairyDatas.at(0)->level, 1);
}

TEST_F(GuildFairyPage, TenDonationsTodayTurnTheButtonOffAndTheJoinLockTellsHowLongIsLeft) {
  GiveGuild(ThreeFairies(), {{"C002", 10}});
  OpenPage();
  EXPECT_FALSE(IsEnabled("btnDonation"));
  EXPECT_EQ(TextOf("lblDonation"), "(10/10)");
  EXPECT_EQ(ColorOf("lblDonation"), Util::HexToColor("515361"));

  Data().ParseGuildDonationData({{{"C002", 9}}});
  // This leaves 5000 seconds of the lock, which is 1 hour, 23 minutes and 20 seconds. The text
  // drops the seconds, and those 20 spare ones keep it at 1 and 23 while the test reaches the tap.
  Data().guildJoinTime = Data().GetNowDateTime() - std::chrono::hours(24) + std::chrono::seconds(5000);
  page->RefreshDetails();
  // The lock does not turn the button off; a tap on it tells the time left instead of opening the
  // popup.
  EXPECT_TRUE(IsEnabled("btnDonation"));
  EXPECT_EQ(ColorOf("lblDonation"), Util::HexToColor("7f53ef"));
  Play("tap btnDonation\n until UISystemPopup/lblText\n wait 0.2");
  EXPECT_EQ(TextOf("UISystemPopup/lblText"), GetText("UI_GUILD_FAIRY_DONATION_LIMIT", 1, 23));
  EXPECT_FALSE(Shows("UIPopupGuildDonation"));
}

// ---- The donation popup

TEST_F(GuildFairyPage, TheDonationOpensAtWhatMayBeGivenAndClampsEveryStep) {
  // The popup opens at the smaller of today's remainder and the stock: 10 - 7 = 3, against 20
  // cards.
  GiveGuild(ThreeFairies(), {{"C002", 7}});
  const auto object = Data().GetObjectData("C002");
  object->cardCount = 20;
  kGuildShots.UseLanguage();
  OpenPage();
  OpenDonation();
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(TextOf("lblDonateCardMax"), "/3");
  EXPECT_EQ(TextOf("lblIncreaseCard"), "▲3");
  Play("tap btnIncrease2\n wait 0.1");
  EXPECT_EQ(Count(), 3);
  Play("tap btnDecrease\n wait 0.1");
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(TextOf("lblMyDecreaseCard"), "▼2");
  const int need =
      object->IsNeedAwakening() ? object->GetAwakenRequireCardCount() : object->GetLevelUpRequireCardCount();
  // The bar shows the stock as it would be after the donation, so 20 cards less the 2 chosen read
  // as 18.
  EXPECT_EQ(TextOf("UIPopupGuildDonation/lblExp"), "18/" + std::to_string(need));
  Play("tap btnDecrease2\n wait 0.1");
  EXPECT_EQ(Count(), 0);
  // At zero the label is empty and does not read ▲0.
  EXPECT_EQ(Visible("lblIncreaseCard")->GetComponent<Label>()->Text(), "");
  Shot("guild_donation");
  Play("tap UIPopupGuildDonation/btnClose\n gone UIPopupGuildDonation");

  // A stock of an object not owned reads as what is left of it, on an empty bar.
  object->isOpen = false;
  // Here the stock is the lower limit: 2 cards against the 3 still allowed, which leaves x0.
  object->cardCount = 2;
  OpenDonation();
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(TextOf("UIPopupGuildDonation/lblExp"), "x0");
  EXPECT_FLOAT_EQ(Visible("UIPopupGuildDonation/sldExp")->GetComponent<Slider>()->Value(), 0);
  Play("tap UIPopupGuildDonation/btnClose\n gone UIPopupGuildDonation");
  // A large stock reads as a plain number.
  object->cardCount = 1234;
  OpenDonation();
  // 1234 cards less the 3 that may be given today.
  EXPECT_EQ(TextOf("UIPopupGuildDonation/lblExp"), "x1231");
  Play("tap UIPopupGuildDonation/btnClose\n gone UIPopupGuildDonation");

  // Without cards there is nothing to give, and the button sends nothing.
  object->cardCount = 0;
  OpenDonation();
  EXPECT_EQ(Count(), 0);
  Play("tap btnDonate\n wait 0.5");
  EXPECT_TRUE(Shows("UIPopupGuildDonation/objUI"));
  EXPECT_FALSE(Shows("UIPopupGuildDonation/objEffect"));
}

TEST_F(GuildFairyPage, HoldingAStepButtonRepeatsAfterAQuarterSecondEverFasterUpToTheLimit) {
  GiveGuild(ThreeFairies(), {{"C002", 0}});
  Data().GetObjectData("C002")->cardCount = 40;
  OpenPage();
  OpenDonation();
  // Starting from 0 leaves room for all ten steps, and with 40 cards in stock it is the day's
  // limit that ends them.
  Play("tap btnDecrease2\n wait 0.1");
  ASSERT_EQ(Count(), 0);

  // Steps at 0.25 s, then 0.15 and 0.135 s later.
  driver->Press(driver->Aim("btnIncrease"));
  // Each pair is a further wait and the count expected after it. The checks fall at 0.23, 0.28,
  // 0.38, 0.45, 0.54 and 0.60 s, on either side of the steps due at 0.25, 0.40 and 0.535 s.
  const std::pair<float, int> beats[] = {{0.23f, 0}, {0.05f, 1}, {0.1f, 1}, {0.07f, 2}, {0.09f, 2}, {0.06f, 3}};
  for (const auto& [wait, count] : beats) {
    driver->Wait(wait);
    EXPECT_EQ(Count(), count);
  }
  driver->Wait(3);
  EXPECT_EQ(Count(), 10);
  driver->Release();
  // Letting go must add no late step, so the count is read again after a pause.
  Play("wait 0.5");
  EXPECT_EQ(Count(), 10);
}

TEST_F(GuildFairyPage, WithoutItsRecordTheDonationOpensToGiveNothingAndARefusedOneKeepsThePopup) {
  // The front fairy takes C002, and only R002 has a record for today.
  GiveGuild(ThreeFairies(), {{"R002", 0}});
  Data().GetObjectData("C002")->cardCount = 5;
  OpenPage();
  // Without the card's record of today the popup opens all the same, and its button gives nothing.
  OpenDonation();
  Play("tap btnIncrease\n wait 0.1\n tap btnDonate\n wait 0.5");
  EXPECT_FALSE(Shows("UISystemPopup"));
  EXPECT_TRUE(Shows("UIPopupGuildDonation/objUI"));
  EXPECT_FALSE(Shows("UIPopupGuildDonation/objEffect"));
  EXPECT_EQ(Data().GetObjectData("C002")->cardCount, 5);
  Play("tap UIPopupGuildDonation/btnClose\n gone UIPopupGuildDonation");

  // With a record for C002 the button does send the donation. The refusal comes as a
  // UISystemPopup, and once that is closed the donation popup is still up, no cards have flown and
  // none of the 5 are taken off.
  Data().ParseGuildDonationData({{{"C002", 0}}});
  page->RefreshDetails();
  OpenDonation();
  Play("tap btnDonate\n until UISystemPopup/btnOK\n tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.5");
  EXPECT_TRUE(Shows("UIPopupGuildDonation/objUI"));
  EXPECT_FALSE(Shows("UIPopupGuildDonation/objEffect"));
  EXPECT_EQ(Data().GetObjectData("C002")->cardCount, 5);
}

TEST_F(GuildFairyPage, AFairyThatIsMissingGivesNoneOfTheCardsOfTheOneShownBefore) {
  GiveGuild(ThreeFairies(), {{"C002", 0}});
  Data().GetObjectData("C002")->cardCount = 5;
  OpenPage();
  OpenDonation();
  // The popup is one shared instance, so it must really have held 5 cards of C002 before;
  // otherwise there would be nothing to carry over into the next opening.
  ASSERT_EQ(Count(), 5);
  Play("tap UIPopupGuildDonation/btnClose\n gone UIPopupGuildDonation");

  // No fairy has the id 7, so the popup is opened directly and not through the page. It still
  // appears, but its button must neither send anything nor touch the cards of C002.
  UIPopupGuildDonation::Instance()->Open(7);
  Play("until UIPopupGuildDonation\n wait 0.5\n tap btnDonate\n wait 1");
  EXPECT_FALSE(Shows("UISystemPopup"));
  EXPECT_FALSE(Shows("UIPopupGuildDonation/objEffect"));
  EXPECT_EQ(Data().GetObjectData("C002")->cardCount, 5);
}

}  // namespace
}  // namespace tambrel
