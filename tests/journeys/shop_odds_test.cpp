/*
 * Checks the odds popup in two ways. The Odds tests sign in a sample player, most of them with
 * small boxinfo and objcardprob tables, open a box by its code and compare the drawn tabs, texts
 * and sprites with figures worked out from the row. OddsJourney reaches the same popup through the
 * shop's info buttons against the local server. The popup is one shared instance that each Open
 * redraws, so what an earlier box left behind matters to the checks that follow it. Texts are
 * compared as the visible labels under a node, joined by bars.
 */
#include <gmock/gmock.h>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/select_box_event_data.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_probability_info.h"
#include "screens/shop/ui_shop_panel.h"
#include "support/player_state.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/window_fixture.h"

namespace tambrel {
namespace {

// BOXTYPE | BOXCODE | OBJECTCARD | COSTUMESLOT1 | COSTUMESLOT2 | EQUIPMENT1 | EQUIPMENT2 | GOLD | RUBY | CRYSTAL |
// PRICEGOODS | PRICEVALUE | CARDPROB | COSTUMEPROB
const std::vector<std::string> kBoxes = {
    "SHOP|TENCARDS|10|0|0|0|0|0|0|0|||C001#2|",
    "SHOP|CARDSEQUIP|30|0|0|15|0|0|0|0||||",
    "SHOP|ALLTHREE|5|50|0|20|0|100|5|7||||",
    "SHOP|EQUIPONLY|0|0|0|0|3|0|0|0||||",
    "SHOP|CONFIRMED|5|0|0|0|0|0|0|0||||C001_C1#0.05",
    "SHOP|LV3|7|0|0|0|0|0|0|0||||",
    "SHOP|STRANGER|1|0|0|0|0|0|0|0|||X001#3;C002#1|C001_C1#0.2",
    "SHOP|PICKED500|0|0|0|0|0|0|0|0||||",
    "SHOP|RUBYBOX3000|500|0|0|0|0|0|0|0||||",
    "CHAMPIONSHIP|LEAGUEBOX|20|0|0|0|0|500|0|0||||",
    "SHOP|MANYCARDS|1500|0|0|0|0|2000|0|0|||C001#1200|",
};
// A kind and its share in percent; the four add up to 100. The equipment section reads the same
// table as the card section.
const std::vector<std::string> kKinds = {"CHARCARD|40", "RIDECARD|30", "PETCARD|20", "CAPSULECARD|10"};

class Odds : public WindowTest {
 protected:
  // Opens a box by its code alone; boss boxes and select boxes pass a second argument and call the
  // popup themselves. The wait gives the popup time to draw before a test reads its nodes.
  void Open(const std::string& box) {
    UIPopupProbabilityInfo::Instance()->Open(box);
    driver->Wait(0.2f);
  }
  // The at(0) fails on a tab that is not shown, so both helpers below check Shows first.
  static Node& Tab(const char* name) { return *FindVisible(name).at(0); }
  // Writes each shown tab as name, x position and touch size. The order is that of the list here
  // and not that on the screen: with three tabs the costume tab stands at 137, right of the
  // equipment tab at -80, yet is listed before it.
  static std::vector<std::string> Tabs() {
    std::vector<std::string> shown;
    for (const char* tab : {"tgCard", "tgCostume", "tgEquipment"}) {
      if (!Shows(tab)) continue;
      // The size comes from the collider, so a tab that is drawn wider but keeps its old touch
      // area fails the comparison.
      const Vec2 touch = Tab(tab).GetComponent<BoxCollider>()->Size();
      shown.push_back(Format("{0} {1} {2}x{3}", tab, Tab(tab).LocalPosition().x, touch.x, touch.y));
    }
    return shown;
  }
  // Names the lit tab and checks on the way that the text colour of each shown tab agrees with its
  // light. Names are appended, so two lit tabs give "tgCardtgCostume" and none gives an empty
  // string; either one fails the caller's comparison.
  static std::string Selected() {
    std::string selected;
    for (const char* tab : {"tgCard", "tgCostume", "tgEquipment"}) {
      if (!Shows(tab)) continue;
      const bool isOn = Shows(std::string(tab) + "/goOn");
      const Color text = Find<Label>(std::string(tab) + "/btnText")->color;
      if (isOn) selected += tab;
      EXPECT_EQ(text, Util::HexToColor(isOn ? "50C3D8" : "EBF3F7")) << tab;
    }
    return selected;
  }
};

// ALLTHREE shows how a row becomes the summary. Costume slot 50 and equipment slot 20 are tenths
// of a percent, giving 5 % and 2 %. Currencies become a range of 30 % either way, in the order
// ruby, crystal, gold: 5 gives 3.5 ~ 6.5, 7 gives 4.9 ~ 9.1 and 100 gives 70 ~ 130. Guaranteed
// cards are added to the random ones, so TENCARDS has 10 + 2 = 12.
TEST_F(Odds, TheHeaderSumsUpTheBoxAndShowsOnlyTheTabsItNeeds) {
  SignInSamplePlayer({{"boxinfo", kBoxes}, {"objcardprob", kKinds}});
  const struct {
    const char* box;
    std::vector<std::string> tabs;
    const char* selected;
    const char* summary;
  } cases[] = {
      {"TENCARDS", {"tgCard -80 644x44"}, "tgCard", "x12"},
      {"CARDSEQUIP", {"tgCard -242 320x44", "tgEquipment 82 320x44"}, "tgCard", "x30|1.5 %"},
      {"ALLTHREE",
       {"tgCard -296 213x44", "tgCostume 137 213x44", "tgEquipment -80 213x44"},
       "tgCard",
       "x5|5 %|2 %|3.5 ~ 6.5|4.9 ~ 9.1|70 ~ 130"},
      {"EQUIPONLY", {"tgEquipment -80 644x44"}, "tgEquipment", "x3"},
      {"CONFIRMED", {"tgCard -242 320x44", "tgCostume 82 320x44"}, "tgCard", "x5|5 %"},
      // Counts and the range of a currency are written without grouping.
      {"MANYCARDS", {"tgCard -80 644x44"}, "tgCard", "x2700|1400 ~ 2600"},
  };
  for (const auto& [box, tabs, selected, summary] : cases) {
    SCOPED_TRACE(box);
    Open(box);
    // The tabs share a strip 644 wide around x = -80. Two of them take 320 each with 4 between, so
    // they stand 162 to either side: -80 - 162 = -242 and -80 + 162 = 82.
    EXPECT_EQ(Tabs(), tabs);
    EXPECT_EQ(Selected(), selected);
    // CONFIRMED has empty costume slots: its 5 % comes from the 0.05 in COSTUMEPROB, which is
    // enough to bring up the costume tab.
    EXPECT_EQ(TextOf("uiObjectGrid"), summary);
    // A box that the header does not know has no name.
    EXPECT_EQ(TextOf("UIPopupProbabilityInfo/lblTitle"), " odds");
  }
}

// Opens several boxes in one session, so it also shows that sections are redrawn or hidden when
// the next box has other contents.
TEST_F(Odds, EachTabDisclosesItsSectionsFromTheRowAndThePlayersObjects) {
  SignInSamplePlayer({{"boxinfo", kBoxes}, {"objcardprob", kKinds}});
  Open("TENCARDS");
  EXPECT_EQ(TextOf("objFixedCard"), "Guaranteed cards|Runner - Rilla Card|x2");
  Open("MANYCARDS");
  EXPECT_EQ(TextOf("objFixedCard"), "Guaranteed cards|Runner - Rilla Card|x1200");
  Open("TENCARDS");
  EXPECT_EQ(TextOf("objObjectCard"),
            "Odds by kind|A runner's card|40 %|A ride's card|30 %|A pet's card|20 %|A capsule's card|10 %");
  // Each kind's odds are shared by its objects: eight runners, eight rides, fifteen pets and eight capsules.
  const auto detailed = FindVisible("objDetailedProbability/row");
  // The rows follow the order of the kind table, 8 + 8 + 15 + 8 = 39, so index 8 is the first ride
  // and 38 the last capsule. The size is asserted because the lines below index straight into the
  // list.
  ASSERT_EQ(detailed.size(), 39);
  EXPECT_EQ(Join(TextsIn(*detailed[0]), "|"), "Runner - Rilla Card|5.00 %");
  // 30 % over eight rides is 3.75 %, and below, 10 % over eight capsules is 1.25 %.
  EXPECT_EQ(Join(TextsIn(*detailed[8]), "|"), "Ride - Dandel Card|3.75 %");
  EXPECT_EQ(Join(TextsIn(*detailed[38]), "|"), "Capsule - Swirl Card|1.25 %");
  // Japanese puts no blank before the word for card.
  GameOptions::SetLanguageOption(0);
  Open("TENCARDS");
  EXPECT_EQ(Join(TextsIn(*FindVisible("objDetailedProbability/row").at(0)), "|"), "ランナー - リラカード|5.00 %");
  // The language is a static option, so it goes back before the English texts below are compared.
  GameOptions::SetLanguageOption(1);

  // A click on the shown tab changes nothing; the other tab shows its own sections.
  Open("CONFIRMED");
  EXPECT_FALSE(Shows("objFixedCard"));
  driver->Tap("tgCard");
  driver->Tap("tgCostume");
  driver->Wait(0.2f);
  EXPECT_EQ(Selected(), "tgCostume");
  EXPECT_EQ(TextOf("objConfirmedCard"), "Costumes this box may give|Parade Jacket Rilla|5.00 %");
  // No random costume: its section stays hidden.
  EXPECT_FALSE(Shows("objCostumeCard") || Shows("objDetailedProbability"));
}

TEST_F(Odds, ABossBoxIsTheRowOfItsLevelAndAnUnknownBoxOrAShortKindTableDoesNoHarm) {
  SignInSamplePlayer({{"boxinfo", kBoxes}, {"objcardprob", {"CHARCARD|70", "RIDECARD|30"}}});
  const Ref<UIPopupProbabilityInfo> popup = UIPopupProbabilityInfo::Instance();
  // The level picks the row: BOSSBOX with 3 leads to the code LV3, whose seven cards give x7.
  popup->Open("BOSSBOX", 3);
  driver->Wait(0.2f);
  EXPECT_EQ(TextOf("uiObjectGrid"), "x7");
  EXPECT_EQ(TextOf("objObjectCard"), "Odds by kind|A runner's card|70 %|A ride's card|30 %");
  // With two kinds in the table only eight runners and eight rides are listed; pets and capsules
  // get no rows.
  EXPECT_EQ(FindVisible("objDetailedProbability/row").size(), 16);
  popup->Close();

  // A row's entry of no kind of object is listed with an empty name. A box that the popup does not know shows the
  // template's picture, whichever box came before.
  Open("RUBYBOX3000");
  EXPECT_EQ(Find<Image>("sprNormalBox")->SpriteName(), "Icon_Shop_Box_03");
  popup->Close();
  Open("STRANGER");
  EXPECT_EQ(Find<Image>("sprNormalBox")->SpriteName(), "ProbInfo_Box");
  EXPECT_EQ(TextOf("objFixedCard"), "Guaranteed cards||x3|Runner - Marlo Card|x1");
  driver->Tap("tgCostume");
  driver->Wait(0.2f);
  EXPECT_EQ(TextOf("objConfirmedCard"), "Costumes this box may give|Parade Jacket Rilla|20.00 %");

  // The league box is named by the player's league, which may have no name.
  GameData::Get().championshipLeague = 99;
  Open("LEAGUEBOX");
  EXPECT_TRUE(Shows("uiBoxAnimation") && !Shows("sprNormalBox"));
  EXPECT_EQ(FindVisible("sprBoxBackgrounds").at(0)->GetComponent<Image>()->SpriteName(), "ProbInfo_Bg_Navy");
  EXPECT_EQ(TextOf("UIPopupProbabilityInfo/lblTitle"), " odds");

  // Closed first, because IsActivated could otherwise still report the league box.
  popup->Close();
  Open("NOSUCHBOX");
  EXPECT_FALSE(popup->IsActivated());
  // A known box opens as usual after the unknown one.
  Open("EQUIPONLY");
  EXPECT_EQ(TextOf("objEquipment"), "Odds by kind|A runner's equipment|70 %|A ride's equipment|30 %");
}

TEST_F(Odds, AToastComesDownUnderTheTopEdgeOverTheOdds) {
  SignInSamplePlayer({{"boxinfo", kBoxes}, {"objcardprob", kKinds}});
  Open("ALLTHREE");
  UIGlobalNotice::Instance()->Open("The prices have changed.");
  // The helper measures the toast at rest, so its way down has to be over.
  driver->Wait(0.6f);
  ExpectTheToastAtRestUnderTheTopEdge();
}

TEST_F(Odds, ASelectBoxPutsItsObjectFirstAndItsRowKeepsTheFirstOffersCostume) {
  SignInSamplePlayer({{"boxinfo", kBoxes}, {"objcardprob", kKinds}});
  // The chance is given in percent: 5 becomes 0.05 on the table's row and is drawn as 5 %.
  const auto offer = [](const char* object, const char* costume, float chance) {
    SelectBoxEventData data("SELECT", {});
    data.objectID = object;
    data.cardCount = 500;
    data.costumeID = costume;
    data.costumeChance = chance;
    return data;
  };
  const Ref<UIPopupProbabilityInfo> popup = UIPopupProbabilityInfo::Instance();
  // The code and the offer's card count together name the row, here PICKED500. That row holds no
  // cards of its own; the 500 come from the offer.
  popup->Open("PICKED", offer("C002", "C002_C1", 5));
  driver->Wait(0.2f);
  EXPECT_EQ(TextOf("uiObjectGrid"), "x500|5 %");
  EXPECT_TRUE(FindVisible("sprConfirmedCardTexture").at(0)->GetComponent<TextureImage>()->texture);
  EXPECT_EQ(TextOf("objFixedCard"), "Guaranteed cards|Runner - Marlo Card|x500");

  // The table's row is shared: the first offer's costume stays on it, and a later offer of as many cards adds none.
  popup->Open("PICKED", offer("C003", "C003_C1", 12.5f));
  driver->Tap("tgCostume");
  driver->Wait(0.2f);
  EXPECT_EQ(TextOf("objConfirmedCard"),
            Format("Costumes this box may give|{0}|5.00 %", UIUtil::GetCostumeNameText("C002_C1")));
  EXPECT_EQ(TextOf("uiObjectGrid"), "x500|5 %");
  // Read from the table itself: there is one entry, so the second offer's C003_C1 was not
  // appended.
  EXPECT_EQ(Tables().GetBoxInfoData("PICKED500")->costumeProb, std::vector<std::string>{"C002_C1#0.05"});
}

// The shop's own rows, as its info buttons open them.
TEST_F(Odds, EveryShopBoxShowsItsPictureNameAndTheFiguresOfItsRow) {
  SignInSamplePlayer();
  const struct {
    const char* box;
    const char* sprite;
    const char* background;
    const char* nameKey;
    const char* firstTab;
    const char* summary;
  } cases[] = {
      {"CARDPACK", "Icon_Shop_Cardpack_01", "ProbInfo_Bg_Navy", "UI_SHOP_CARD_PRODUCT_TITLE_CARDPACK", "tgCard", "x10"},
      {"RUBYBOX", "Icon_Shop_Box_01", "ProbInfo_Bg_Blue", "UI_SHOP_CARD_PRODUCT_TITLE_RUBYBOX", "tgCard",
       "x30|10 %|14 ~ 26|2100 ~ 3900"},
      {"RUBYBOX3000", "Icon_Shop_Box_03", "ProbInfo_Bg_Purple", "UI_SHOP_CARD_PRODUCT_TITLE_RUBYBOX3000", "tgCard",
       "x500|30 %|35 ~ 65|7000 ~ 13000"},
      {"EQUIPMENT5", "Icon_Shop_Equipment_Box_01", "ProbInfo_Bg_Purple", "UI_SHOP_CARD_PRODUCT_TITLE_EQUIPMENT5",
       "tgEquipment", "x5|7 ~ 13"},
      {"COSTUMEBOX", "Icon_Shop_CostumeBox_01", "ProbInfo_Bg_Purple", "UI_SHOP_COSTUME_BOX_TITLE", "tgCard",
       "x30|100 %|1400 ~ 2600"},
      {"SPECIALBOX", "Icon_Shop_CostumeBox_01", "ProbInfo_Bg_Purple", "UI_SHOP_TAB_SPECIAL_BOX", "tgCard",
       "x50|100 %|50 %|21 ~ 39|3500 ~ 6500"},
  };
  for (const auto& [box, sprite, background, nameKey, firstTab, summary] : cases) {
    SCOPED_TRACE(box);
    Open(box);
    EXPECT_EQ(Find<Image>("sprNormalBox")->SpriteName(), sprite);
    const auto backgrounds = FindVisible("sprBoxBackgrounds");
    // Exactly one background may be visible; one left over from the box before would make two.
    ASSERT_EQ(backgrounds.size(), 1);
    EXPECT_EQ(backgrounds[0]->GetComponent<Image>()->SpriteName(), background);
    EXPECT_EQ(TextOf("UIPopupProbabilityInfo/lblTitle"), TextDataManager::GetText(nameKey) + " odds");
    EXPECT_EQ(Selected(), firstTab);
    EXPECT_EQ(TextOf("uiObjectGrid"), summary);
  }
}

// Against the local server: the shop's info buttons open the odds of their own boxes.
class OddsJourney : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover\n tap btnShop\n until UIShopPanel");
  }
  // Opens the page by its code through the shop panel and not by a tap, then waits for its node to
  // appear and settle.
  void ShowPage(const std::string& page, const std::string& until) {
    Lobby::Instance()->GetUIShopPanel()->Open(page);
    Play("until " + until + "\n wait 0.3");
  }
  // Returns the script for Play and runs nothing itself.
  static std::string Disclosed(const std::string& infoButton) {
    return "tap " + infoButton + "\n until UIPopupProbabilityInfo\n wait 0.2";
  }
};

TEST_F(OddsJourney, EachBoxsInfoButtonOpensItsOwnOddsOnItsFirstTab) {
  ShowPage("CARD", "UIShopCard");
  const struct {
    const char* button;
    const char* title;
    const char* firstTab;
  } cases[] = {
      {"cardProducts[1]/btnInfo", "Card Pack odds", "tgCard"},
      {"cardProducts[2]/btnInfo", "Fine Box odds", "tgCard"},
      {"cardProducts[3]/btnInfo", "Royal Box odds", "tgCard"},
  };
  for (const auto& [button, title, firstTab] : cases) {
    SCOPED_TRACE(button);
    Play(Disclosed(button));
    driver->Expect("UIPopupProbabilityInfo/lblTitle", title);
    EXPECT_TRUE(driver->CanTap(std::string(firstTab)));
    EXPECT_FALSE(FindVisible(std::string(firstTab) + "/goOn").empty());
    // The popup has to be gone before the next round, or the next script's "until" would be met by
    // the old one.
    Play("key back\n gone UIPopupProbabilityInfo");
  }
  ShowPage("EQUIPMENT", "UIShopEquipment");
  Play(Disclosed("UIShopEquipment/btnInfo"));
  driver->Expect("UIPopupProbabilityInfo/lblTitle", "Gear Box odds");
  EXPECT_FALSE(FindVisible("tgEquipment/goOn").empty());
  EXPECT_TRUE(FindVisible("tgCard").empty());
}

}  // namespace
}  // namespace tambrel
