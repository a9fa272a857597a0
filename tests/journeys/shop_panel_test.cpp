// The shop's panel, its tabs and its pages of gold, rubies and boxes, against the local server.

#include <gmock/gmock.h>

#include "app/scene_manager.h"
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_open_box.h"
#include "screens/shop/ui_shop_panel.h"
#include "support/journey.h"
#include "ui/widgets/ui_custom_grid.h"
#include "web/state/deadline.h"
#include "web/state/game_data.h"
#include "web/state/offer_events.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using ShopType = UIShopPanel::ShopType;

class ShopJourney : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
  }

  static GameData& Data() { return GameData::Get(); }
  static Ref<UIShopPanel> Panel() { return Lobby::Instance()->GetUIShopPanel(); }

  // The names on the shown tabs, from the top.
  static std::vector<std::string> TabNames() {
    std::vector<std::string> names;
    for (const Ref<Node>& tab : Panel()->uiCustomGrid->GetChildList()) {
      names.push_back(tab->FindChild("lblName")->GetComponent<Label>()->Text());
    }
    return names;
  }

  void OpenShop(const std::string& steps = "tap btnShop") { Play(steps + "\n until UIShopPanel\n wait 0.1"); }

  // As the shop opens itself again, with the prices that the store holds.
  void ShowShop(const std::string& option = "") {
    if (Lobby::Instance()->GetMenuState() != Lobby::MenuState::Shop) {
      Lobby::Instance()->RefreshMenuState(Lobby::MenuState::Shop);
    }
    Panel()->Open(option);
    Play("until UIShopPanel\n wait 0.1");
  }

  // Sections of prices, as an answer lists them: {"SHOP_PRODUCT", {{"RUBYBOX", {"BESTBOXTICKET:1", "CARD:10", ""}}}}.
  static void GivePrices(const TextMap<TextMap<P_Price>>& sections) { Data().ParsePriceDatas(sections); }

  // An offer of the costume box that ends after so many seconds.
  static void AnnounceCostumeBox(int seconds) {
    auto offer = std::make_shared<ConstumeBoxEventData>(EventData::EVT_COSTUMEBOX, P_Event{});
    offer->leftSec = DeadlineIn(seconds);
    Data().AddEventData(EventData::EVT_COSTUMEBOX, offer);
  }
};

TEST_F(ShopJourney, WithoutOffersTheFixedTabsShowAndTheCardPageOpens) {
  OpenShop();
  EXPECT_THAT(TabNames(), ElementsAre("Card Boxes", "Equipment", "Today's Cards", "Rubies", "Gold"));
  EXPECT_EQ(Panel()->GetShopType(), ShopType::CARD);
  EXPECT_FALSE(FindVisible("UIShopCard").empty());
  Play("expect lblShopTitleText Shop");

  // The tab of the page shown does nothing; another tab opens its page a frame later.
  Play("tap 920_UIShopTab\n wait 0.1");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::CARD);
  Play("tap 970_UIShopTab\n wait 0.1");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::GOLD);
  EXPECT_FALSE(FindVisible("UIShopGold").empty());
  EXPECT_TRUE(FindVisible("UIShopCard").empty());
  Play("key back\n gone UIShopPanel");
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Lobby);
}

TEST_F(ShopJourney, CurrencyButtonsAndActionTextsOpenTheirPages) {
  OpenShop("tap btnRuby");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::RUBY);
  Play("tap btnGold\n wait 0.1");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::GOLD);
  Play("key back\n gone UIShopPanel");

  Data().targetMenu = "SHOP:RUBY";
  SceneManager::Instance()->LoadLobbyScene();
  Play("gone UILobby\n until UIShopPanel\n wait 0.1");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::RUBY);

  // A name that is no page's opens the highest tab.
  for (const char* option : {"BESTBOXTICKET", "gold", ""}) {
    Panel()->Open(option);
    Play("wait 0.1");
    EXPECT_EQ(Panel()->GetShopType(), ShopType::CARD) << option;
  }
}

TEST_F(ShopJourney, OffersPlaceTheirTabsAndAnEndedOneReopensTheHighestTab) {
  AnnounceCostumeBox(3);
  ShowShop();
  EXPECT_THAT(TabNames(), ElementsAre("Card Boxes", "Equipment", "Today's Cards", "Costume Box", "Rubies", "Gold"));
  // Unseen, with its countdown.
  const Ref<Node> tab = Panel()->uiCustomGrid->GetChildList()[3];
  EXPECT_TRUE(tab->FindChild("objBadge")->IsActiveSelf());
  EXPECT_EQ(tab->FindChild("objBadge/lblBadge")->GetComponent<Label>()->Text(), "N");
  EXPECT_TRUE(tab->FindChild("uiTimer")->IsActiveSelf());

  Panel()->Open("COSTUMEBOX");
  Play("wait 0.1");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::COSTUMEBOX);
  Play("wait 3");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::CARD);
  EXPECT_THAT(TabNames(), ElementsAre("Card Boxes", "Equipment", "Today's Cards", "Rubies", "Gold"));
}

TEST_F(ShopJourney, ADeadlineOneSecondAheadStillShowsItsTab) {
  struct Case {
    int seconds;
    bool isShown;
  };
  ShowShop();
  for (const Case c : {Case{1, true}, Case{0, false}, Case{-5, false}}) {
    AnnounceCostumeBox(c.seconds);
    Panel()->RefreshTabs();
    EXPECT_EQ(TabNames().size(), c.isShown ? 6u : 5u) << c.seconds;
  }
}

TEST_F(ShopJourney, GoldTilesTakePricesByPositionAndAskBeforeBuying) {
  GivePrices({{"GOLD",
               {{"GOLD1", {"RUBY:10", "GOLD:10000", ""}},
                {"GOLD2", {"RUBY:50", "GOLD:55000", "+10%"}},
                {"GOLD3", {"RUBY:100", "GOLD:120000", ""}},
                {"GOLD4", {"RUBY:300", "GOLD:400000", ""}}}}});
  Data().ruby = 20;
  ShowShop("GOLD");
  Play("expect uiProducts[1]/lblGoldValue x10,000\n expect uiProducts[2]/lblBadge +10%");
  EXPECT_TRUE(FindVisible("uiProducts[1]/objBadge").empty());
  // The server listed four products for six tiles.
  EXPECT_EQ(FindVisible("UIShopGold/uiProducts").size(), 4u);

  Play("tap uiProducts[1]/btnPurchase\n expect UISystemPopup/lblText Trade 10 Rubies for 10,000 gold?");
  Play("tap UISystemPopup/btnCancel\n gone UISystemPopup");

  // Too few rubies: the shortfall, whose OK leads to the ruby page.
  Play("tap uiProducts[2]/btnPurchase\n until UISystemPopup");
  EXPECT_EQ(FindVisible("UISystemPopup/lblText").at(0)->GetComponent<Label>()->Text(),
            "You need 30 more rubies.\nVisit the shop?");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.1");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::RUBY);
}

TEST_F(ShopJourney, RubyTilesShowTheirMarks) {
  GivePrices(
      {{"RUBY",
        {{"RUBY1", {"", "RUBY:60", "100%"}}, {"RUBY2", {"", "RUBY:330", "+30"}}, {"RUBY3", {"", "RUBY:700", ""}}}}});
  ShowShop("RUBY");
  const auto sprite = [](const char* node) { return FindVisible(node).at(0)->GetComponent<Image>()->SpriteName(); };
  Play(
      "expect uiProducts[1]/lblBadge2 100%\n expect uiProducts[2]/lblBadge +30\n expect uiProducts[3]/lblRubyValue "
      "x700");
  EXPECT_EQ(sprite("uiProducts[1]/sprBadge"), "Icon_Badge_FirstPurchase");
  EXPECT_EQ(sprite("uiProducts[2]/sprBadge"), "Icon_Badge_Bonus");
  EXPECT_TRUE(FindVisible("uiProducts[3]/objBadge").empty());
  // A first-purchase offer runs: its description shows, and the Japanese-only button stays hidden in English.
  EXPECT_TRUE(FindVisible("btnRubyInfo").empty());
  EXPECT_TRUE(FindVisible("btnRubyInfo2").empty());
  Play("expect UIShopRuby/lblDesc Double rubies on your first purchase of each pack!");
}

TEST_F(ShopJourney, TicketBoxesShowTheirTicketsAndSpareTilesHide) {
  GivePrices(
      {{"SHOP_PRODUCT", {{"CARDPACK", {"GOLD:3000", "CARD:10", ""}}, {"RUBYBOX", {"BESTBOXTICKET:1", "", ""}}}}});
  Data().bestboxticket = 2;
  Data().gold = 5000;
  ShowShop("CARD");
  EXPECT_EQ(FindVisible("cardProducts").size(), 2u);
  Play("expect cardProducts[1]/lblPrice 3,000\n expect cardProducts[2]/lblFree Free x2");
  EXPECT_TRUE(FindVisible("cardProducts[2]/lblPrice").empty());
  EXPECT_EQ(FindVisible("cardProducts[2]/sprBox").at(0)->GetComponent<Image>()->SpriteName(), "Icon_Shop_Box_01");
  Play("tap cardProducts[1]/btnPurchase\n expect UISystemPopup/lblText Buy the Card Pack for 3,000 Gold?");
}

}  // namespace
}  // namespace tambrel
