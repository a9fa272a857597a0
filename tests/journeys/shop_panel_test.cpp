// The shop's panel, its tabs and its pages of gold, rubies and boxes, against the local server.

#include <gmock/gmock.h>

#include "core/app/game_options.h"
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/daily_reward_events.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/state/offer_events.h"
#include "core/web/state/select_box_event_data.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_open_box.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/shop/ui_shop_today_product.h"
#include "support/essentials.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using TextDataManager::GetText;
using ShopType = UIShopPanel::ShopType;

// In an account's first week, when no offer runs.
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

class ShopTab : public EssentialsTest {
 protected:
  static Vec2 Place(const Ref<Node>& node) { return Vec2(node->LocalPosition()); }
};

TEST_F(ShopTab, SetUpNamesPlacesAndColoursTheTab) {
  const Ref<UIShopTab> tab = Templates::Instantiate<UIShopTab>("Shop/Tab");
  struct Case {
    int order;
    std::string name;
    std::string objectName;
    float lineBelow;
  };
  for (const Case& c : {Case{100, "Season", "900_UIShopTab", 17}, Case{30, "Gold", "970_UIShopTab", 17},
                        Case{120, "Two\\nlines", "880_UIShopTab", 28}, Case{90, "Real\nbreak", "910_UIShopTab", 17}}) {
    tab->Init(UIShopTab::ShopTabType::PURPLE, "Icon_Simple_Card", c.name, c.order);
    EXPECT_EQ(tab->GetNode().Name(), c.objectName);
    EXPECT_EQ(Place(tab->lblName->GetNode()), Vec2(88, 0));
    EXPECT_EQ(Place(tab->lblDesc->GetNode()), Vec2(90, c.lineBelow)) << c.name;
    EXPECT_EQ(Place(tab->uiTimer->GetNode()), Vec2(100, c.lineBelow)) << c.name;
    EXPECT_FALSE(tab->objBadge->IsActiveSelf());
    EXPECT_FALSE(tab->uiTimer->IsActiveSelf());
  }

  // A count keeps its place against "N"; a countdown lowers the name until the next set-up.
  tab->SetBadge("3");
  tab->SetNewBadge();
  EXPECT_EQ(tab->lblBadge->Text(), "3");
  tab->SetTimer(DeadlineIn(60), {});
  EXPECT_EQ(Place(tab->lblName->GetNode()), Vec2(88, -8));
  tab->Init(UIShopTab::ShopTabType::PURPLE, "Icon_Simple_Card", "Again", 80);
  EXPECT_EQ(Place(tab->lblName->GetNode()), Vec2(88, 0));
  EXPECT_FALSE(tab->uiTimer->IsActiveSelf());
  tab->SetNewBadge();
  EXPECT_EQ(tab->lblBadge->Text(), "N");

  tab->SetToggle(false);
  EXPECT_EQ(tab->lblDesc->color, Util::HexToColor("b06cfd"));
  EXPECT_EQ(tab->sprTimer->color, Util::HexToColor("313D64"));
  EXPECT_EQ(tab->sprTimer2->color, Util::HexToColor("b06cfd"));
  tab->SetToggle(true);
  EXPECT_EQ(tab->lblDesc->color, Util::HexToColor("eba8fe"));
  EXPECT_TRUE(tab->goOn->IsActiveSelf());
}

// On the eighth day of an account the server runs most of its offers.
class ShopOfferDaysJourney : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Launch(std::chrono::days(7));
    SignIn();
    Play("until UILobby\n gone cover");
  }
};

TEST_F(ShopOfferDaysJourney, TheServersOffersStandByTheirOrdersMarkedUntilSeen) {
  Play("tap btnShop\n until UIShopPanel\n wait 0.1");
  const Ref<UIShopPanel> panel = Lobby::Instance()->GetUIShopPanel();
  const auto names = [&] {
    std::vector<std::string> shown;
    for (const Ref<Node>& tab : panel->uiCustomGrid->GetChildList()) {
      shown.push_back(tab->FindChild("lblName")->GetComponent<Label>()->Text());
    }
    return shown;
  };
  EXPECT_THAT(names(),
              ElementsAre("Select box", "Rank-up Bonus", "Weekly Gifts", "Season Pack 1", "Welcome pack",
                          "League Packs", "Card Boxes", "Equipment", "Today's Cards", "Costume Box", "Rubies", "Gold"));
  // The highest tab opens, and its event counts as seen; the others are marked, unless they show a count.
  EXPECT_EQ(panel->GetShopType(), ShopType::SELECTBOX);
  const auto badge = [&](int tab) {
    const Ref<Node> node = panel->uiCustomGrid->GetChildList().at(tab)->FindChild("objBadge");
    return node->IsActiveSelf() ? node->FindChild("lblBadge")->GetComponent<Label>()->Text() : "";
  };
  EXPECT_EQ(badge(0), "");
  EXPECT_EQ(badge(9), "N");
  EXPECT_EQ(badge(4), "N");
  EXPECT_EQ(badge(6), std::to_string(GameData::Get().GetCardPackageFreeCount()));
  EXPECT_TRUE(GameOptions::IsConfirmedEvent(EventData::EVT_SELECTBOX));
}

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

  Lobby::Instance()->ExecuteSystemAction("SHOP:GOLD", "");
  Play("wait 0.2");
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
  // The countdown ends once the deadline's second has passed.
  Play("wait 4.5");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::CARD);
  EXPECT_THAT(TabNames(), ElementsAre("Card Boxes", "Equipment", "Today's Cards", "Rubies", "Gold"));
}

TEST_F(ShopJourney, EveryOfferPlacesItsTabByItsOrder) {
  for (const char* season : {EventData::EVT_SEASON1PACKAGE, EventData::EVT_SEASON2PACKAGE,
                             EventData::EVT_SEASON3PACKAGE, EventData::EVT_SEASON4PACKAGE}) {
    Data().AddEventData(season, std::make_shared<CostumePackageEventData>(season, P_Event{}));
  }
  Data().AddEventData(EventData::EVT_CHAMPIONPACKAGE,
                      std::make_shared<ChampionshipPackageEventData>(EventData::EVT_CHAMPIONPACKAGE, P_Event{}));
  AnnounceCostumeBox(600);
  auto special = std::make_shared<ConstumeBoxEventData>(EventData::EVT_SPECIALBOX, P_Event{});
  special->leftSec = DeadlineIn(600);
  Data().AddEventData(EventData::EVT_SPECIALBOX, special);
  Data().AddEventData(EventData::EVT_RANKUPBONUS,
                      std::make_shared<RankUpBonusEventData>(EventData::EVT_RANKUPBONUS, P_Event{}));
  Data().AddEventData(EventData::EVT_WEEKLYREWARD,
                      std::make_shared<WeeklyRewardEventData>(EventData::EVT_WEEKLYREWARD, P_Event{}));
  ShowShop();
  EXPECT_THAT(TabNames(), ElementsAre("Rank-up Bonus", "Weekly Gifts", "Season Pack 4", "Season Pack 3",
                                      "Season Pack 2", "Season Pack 1", "League Packs", "Card Boxes", "Equipment",
                                      "Today's Cards", "Costume Box", "Special Box", "Rubies", "Gold"));
  EXPECT_EQ(Panel()->GetShopType(), ShopType::RANKUPBONUS);

  // Offers of the server's own orders: the highest is opened, an offer of pictures with its key.
  Data().AddEventData(
      EventData::EVT_SELECTBOX,
      std::make_shared<SelectBoxEventData>(EventData::EVT_SELECTBOX,
                                           P_Event{{"LEFTSEC", "600"}, {"TEXT", "Pick a Pal"}, {"ORDER", "130"}}));
  const char* kOffer = "EVT_IMAGEPACKAGE_2";
  Data().AddEventData(kOffer,
                      std::make_shared<ImagePackageEventData>(
                          kOffer, "PURCHASECOUNT=1|IMGURL=shop_weeklyreward|LEFTSEC=600|TEXT=Big Deal|ORDER=140"));
  Data().AddEventData(
      "EVT_IMAGEPACKAGE_3",
      std::make_shared<ImagePackageEventData>(
          "EVT_IMAGEPACKAGE_3", "PURCHASECOUNT=0|IMGURL=shop_weeklyreward|LEFTSEC=600|TEXT=Gone|ORDER=150"));
  ShowShop();
  EXPECT_EQ(TabNames().at(0), "Big Deal");
  EXPECT_EQ(TabNames().at(1), "Pick a Pal");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::IMAGEPACKAGE);
  ShowShop("SELECTBOX");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::SELECTBOX);
  ShowShop(std::string("IMAGEPACKAGE|") + kOffer);
  EXPECT_EQ(Panel()->GetShopType(), ShopType::IMAGEPACKAGE);
}

// The day's piece lies face down beside the equipment box, stays turned, and is dealt face down again the next day.
TEST_F(ShopJourney, TheEquipmentPageShowsTheDaysPieceAndRenewsTheDayWhenItEnds) {
  OpenShop();
  Play("tap 925_UIShopTab\n wait 0.1");
  ASSERT_FALSE(Data().GetShopTodayEquipmentProductPriceDatas().empty());
  driver->Expect("uiShopTodayProduct/lblTitle", GetText("UI_SHOP_TODAY_PRODUCT"));
  Play("tap uiShopTodayProduct/btnFlip\n wait 0.8");
  EXPECT_TRUE(GameOptions::IsConfirmedTodayProduct(UIShopTodayProduct::kEquipmentIndex));
  EXPECT_TRUE(FindVisible("uiShopTodayProduct/btnFlip").empty());
  EXPECT_FALSE(FindVisible("uiShopTodayProduct/btnPurchase").empty() &&
               FindVisible("uiShopTodayProduct/lblNoPurchase").empty());
  // The turned card leaves its count, and the line that names the piece's owner, to be read.
  for (const int width : {1280, 1560}) {
    driver->Resize({width, 720});
    Play("wait 0.1");
    const Rect card = ScreenAreaOf("uiShopTodayProduct/uiCard");
    EXPECT_FALSE(ScreenAreaOf("uiShopTodayProduct/btnEquipmentInfo")
                     .Overlaps(ScreenAreaOf("uiShopTodayProduct/lblAcquireCount")))
        << width;
    EXPECT_FALSE(ScreenAreaOf("uiShopTodayProduct/lblDesc").Overlaps(card)) << width;
  }

  Data().todayProductLeftSec = DeadlineIn(1);
  Panel()->RefreshPanel();
  Play("wait 2");
  EXPECT_GT(SecondsUntil(Data().todayProductLeftSec), 60);
  EXPECT_FALSE(GameOptions::IsConfirmedTodayProduct(UIShopTodayProduct::kEquipmentIndex));
  EXPECT_FALSE(FindVisible("uiShopTodayProduct/btnFlip").empty());
}

// The row of the day's cards ends by the screen's right edge at either width, also after the window widens, and
// starts clear of the tabs: scrolled to its end, its last card ends there; scrolled back, its first starts there, and
// no card stands cut by the row's end.
TEST_F(ShopJourney, TheDaysCardsRowReachesTheRightEdgeAtEitherWidth) {
  OpenShop();
  Play("tap 930_UIShopTab\n wait 0.5");
  const size_t count = Data().GetShopTodayProductPriceDatas().size();
  ASSERT_GE(count, 4u);
  const std::string last = Format("UIShopTodayProduct: {0}", count - 1);
  for (const int width : {1280, 1560}) {
    driver->Resize({width, 720});
    Play("wait 0.1");
    for (int drag = 0; drag < 4; ++drag) Play("drag 900 400 400 400\n wait 0.3");
    Play("wait 1");
    const float rowEnd = ScreenAreaOf(last).max.x;
    const float room = static_cast<float>(width) - rowEnd;
    EXPECT_GT(room, 0) << width;
    EXPECT_LT(room, 40) << width;
    for (int drag = 0; drag < 4; ++drag) Play("drag 400 400 900 400\n wait 0.3");
    Play("wait 1");
    EXPECT_GT(ScreenAreaOf("uiProducts").min.x, ScreenAreaOf("930_UIShopTab").max.x) << width;
    for (size_t tile = 1; tile < count; ++tile) {
      Rect area;
      try {
        area = ScreenAreaOf(Format("UIShopTodayProduct: {0}", tile));
      } catch (const std::exception&) {
        continue;  // Wholly beyond the row's end, where nothing of it is drawn.
      }
      EXPECT_FALSE(area.min.x < rowEnd - 1 && area.max.x > rowEnd + 1) << width << ": card " << tile << " is cut";
    }
  }
  driver->Resize(options.size);
}

// The tab of the day's cards counts the tiles still face down, each by its own place behind the advertisement's, and
// what is free, the advertisement's gift too, until it is taken.
TEST_F(ShopJourney, TheDaysCardsTabCountsTilesFaceDownAndWhatIsFreeUntilTaken) {
  OpenShop();
  Play("tap 930_UIShopTab\n wait 0.5");
  // The server's day: the advertisement's gift, a gift and cards for free, then cards for a price.
  const std::vector<PriceData> products = Data().GetShopTodayProductPriceDatas();
  ASSERT_GE(products.size(), 5u);
  ASSERT_TRUE(products[0].isAd);
  ASSERT_TRUE(products[1].isFree && products[2].isFree);
  ASSERT_FALSE(products[3].isFree || products[3].isSoldOut);
  const auto badge = [] {
    for (const Ref<Node>& tab : Panel()->uiCustomGrid->GetChildList()) {
      if (tab->Name() != "930_UIShopTab") continue;
      const Ref<Node> node = tab->FindChild("objBadge");
      return node->IsActiveSelf() ? node->FindChild("lblBadge")->GetComponent<Label>()->Text() : "";
    }
    return std::string("no tab");
  };
  const auto turn = [&](int position) {
    driver->Tap((position == 0 ? std::string("uiProducts") : Format("UIShopTodayProduct: {0}", position)) + "/btnFlip");
    driver->Wait(0.8f);
  };
  const int all = static_cast<int>(products.size());
  EXPECT_EQ(badge(), std::to_string(all));

  for (const int position : {0, 1, 2}) turn(position);
  EXPECT_EQ(badge(), std::to_string(all));
  turn(3);
  EXPECT_EQ(badge(), std::to_string(all - 1));
  driver->Tap("UIShopTodayProduct: 1/btnPurchase");
  driver->Wait(1);
  EXPECT_EQ(badge(), std::to_string(all - 2));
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
               {{"GOLD01", {"RUBY:10", "GOLD:10000", ""}},
                {"GOLD02", {"RUBY:50", "GOLD:55000", "+10%"}},
                {"GOLD03", {"RUBY:100", "GOLD:120000", ""}},
                {"GOLD04", {"RUBY:300", "GOLD:400000", ""}}}}});
  Data().ruby = 20;
  ShowShop("GOLD");
  Play("expect uiProducts[1]/lblGoldValue x10,000\n expect uiProducts[2]/lblBadge +10%");
  EXPECT_TRUE(FindVisible("uiProducts[1]/objBadge").empty());
  // The server listed four products for six tiles.
  EXPECT_EQ(FindVisible("UIShopGold/uiProducts").size(), 4u);

  Play("tap uiProducts[1]/btnPurchase\n expect UISystemPopup/lblText Trade 10 Rubies for 10,000 gold?");
  Play("tap UISystemPopup/btnCancel\n gone UISystemPopup");

  // Too few rubies: the shortfall, whose OK leads to the ruby page.
  Play("tap uiProducts[2]/btnPurchase\n until UISystemPopup\n wait 0.4");
  if (kHudShots.Take(*driver, "shop_gold_ruby_shortfall")) driver->Resize(options.size);
  EXPECT_EQ(FindVisible("UISystemPopup/lblText").at(0)->GetComponent<Label>()->Text(),
            "You need 30 more rubies.\nBuy more rubies?");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.1");
  EXPECT_EQ(Panel()->GetShopType(), ShopType::RUBY);
}

// Every shortfall but crystals asks whether to go to the shop, also inside it, and OK opens the page of the missing
// kind: gold and rubies their own pages, a ticket the highest tab.
TEST_F(ShopJourney, EveryShortfallOffersThePageOfWhatIsMissing) {
  const auto popupText = [] { return FindVisible("UISystemPopup/lblText").at(0)->GetComponent<Label>()->Text(); };
  const auto showsCancel = [] { return !FindVisible("UISystemPopup/btnCancel").empty(); };
  const auto shot = [this](const std::string& name) {
    if (kHudShots.Take(*driver, name)) driver->Resize(options.size);
  };
  kHudShots.UseLanguage();
  OpenShop("tap btnRuby");
  ASSERT_EQ(Panel()->GetShopType(), ShopType::RUBY);
  Play("wait 0.5");
  shot("shop_ruby_page");

  Data().bestboxticket = 0;
  Data().highestboxTicket = 0;
  GivePrices({{"SHOP_PRODUCT",
               {{"CARDPACK", {"GOLD:2000", "CARD:10", ""}},
                {"RUBYBOX", {"BESTBOXTICKET:1", "CARD:10", ""}},
                {"RUBYBOX3000", {"RUBY:300", "CARD:30", ""}}}}});
  Data().ruby = 30;
  Data().gold = 500;
  struct Case {
    const char* tile;
    std::string text;
    ShopType after;
  };
  const Case cases[] = {
      {"cardProducts[3]", GetText("TEXT_NOT_ENOUGH_CURRENCY_RUBY", 270), ShopType::RUBY},
      {"cardProducts[2]", GetText("TEXT_NOT_ENOUGH_CURRENCY_BESTBOXTICKET", 1), ShopType::CARD},
      {"cardProducts[1]", GetText("TEXT_NOT_ENOUGH_CURRENCY_GOLD", 1500), ShopType::GOLD},
  };
  for (const Case& c : cases) {
    ShowShop("CARD");
    if (c.after == ShopType::RUBY) {
      Play("wait 0.5");
      shot("shop_card_page");
    }
    Play(Format("tap {0}/btnPurchase\n until UISystemPopup\n wait 0.4", c.tile));
    if (c.after == ShopType::RUBY) shot("shop_ruby_shortfall");
    EXPECT_EQ(popupText(), c.text) << c.tile;
    EXPECT_TRUE(showsCancel()) << c.tile;
    Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.1");
    EXPECT_EQ(Panel()->GetShopType(), c.after) << c.tile;
    EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Shop);
  }
}

TEST_F(ShopJourney, GoldIsBoughtForRubiesAndCountedIn) {
  const int ruby = Data().ruby;
  const int gold = Data().gold;
  OpenShop("tap btnGold");
  Play("expect uiProducts[1]/lblGoldValue x1,000\n tap uiProducts[1]/btnPurchase");
  Play(
      "expect UISystemPopup/lblText Trade 10 Rubies for 1,000 gold?\n tap UISystemPopup/btnOK\n until "
      "UIGlobalCurrency");
  EXPECT_EQ(Data().ruby, ruby - 10);
  EXPECT_EQ(Data().gold, gold + 1000);
}

TEST_F(ShopJourney, TheRubyInformationShowsPaidAndFreeRubies) {
  OpenShop("tap btnRuby");
  Play("tap btnRubyInfo2\n until UISystemPopup");
  EXPECT_EQ(FindVisible("UISystemPopup/lblText").at(0)->GetComponent<Label>()->Text(),
            Format("Bought rubies: 0\nFree rubies: {0}", Data().ruby));
}

TEST_F(ShopJourney, TwoTicketsBuyTheBestBoxAtOnceAndThenItsPriceAsks) {
  // The welcome coupon adds a ticket of each box, and rubies.
  Play("tap btnMenu\n tap btnOption\n tap tgAccount\n tap btnCoupon\n tap inputCoupon\n type WELCOME");
  Play("tap btnSubmit\n tap UISystemPopup/btnOK\n key back\n key back\n key back\n gone UIPopupMenu");
  ASSERT_EQ(Data().bestboxticket, 2);
  // `again`: what the card screen's buy-again button shows, at the price that the shop asks after the purchase;
  // empty when the player cannot pay it.
  const auto kickOpen = [this](const std::string& again) {
    // The box gave gold of its own: it is kicked open, and the card screen takes over.
    Play("until UIPopupOpenBox/btnBox");
    while (driver->CanTap("btnBox")) Play("tap btnBox\n wait 0.3");
    // The card screen takes over; once its cards are turned, its close button closes it, and the box with it.
    Play("until UIGlobalOpenCard/btnAllSkip\n tap btnAllSkip\n until UIGlobalOpenCard/btnClose 3");
    if (again.empty()) {
      EXPECT_TRUE(FindVisible("UIGlobalOpenCard/btnPurchase").empty());
    } else {
      Play("expect UIGlobalOpenCard/" + again);
    }
    Play("tap UIGlobalOpenCard/btnClose\n gone UIGlobalOpenCard\n gone UIPopupOpenBox");
  };
  OpenShop();
  for (const int left : {2, 1}) {
    Play(Format("expect cardProducts[2]/lblTitle Fine Box\n expect cardProducts[2]/lblFree Free x{0}", left));
    Play("tap cardProducts[2]/btnPurchase");
    // The last ticket spent, buying again asks for rubies.
    kickOpen(left > 1 ? Format("lblFree Free x{0}", left - 1) : std::string("lblPrice 50"));
    EXPECT_EQ(Data().bestboxticket, left - 1);
  }
  // Without a ticket the box is priced in rubies, and asks first.
  const int ruby = Data().ruby;
  Play("expect cardProducts[2]/lblPrice 50\n tap cardProducts[2]/btnPurchase");
  Play("expect UISystemPopup/lblText Buy the Fine Box for 50 Rubies?\n tap UISystemPopup/btnOK");
  ASSERT_LT(ruby, 100);
  kickOpen("");
  EXPECT_EQ(Data().ruby, ruby - 50);
}

TEST_F(ShopJourney, TheEquipmentBoxOpensThroughItsOwnCommand) {
  OpenShop();
  Play("tap 925_UIShopTab\n wait 0.1\n expect uiIShopCardProduct/lblFree Free x1");
  Play("tap uiIShopCardProduct/btnPurchase\n wait 0.5");
  EXPECT_EQ(Data().equipmentboxticket, 0);
}

TEST_F(ShopJourney, EquipmentTilesWithoutAPriceKeepWhatTheyShowed) {
  OpenShop();
  Play("tap 925_UIShopTab\n wait 0.1\n expect uiIShopCardProduct/lblFree Free x1");
  GivePrices({{"EQUIPMENT", {}}, {"TODAYEQUIPMENT", {}}});
  ASSERT_TRUE(Data().GetShopEquipmentPackagePriceDatas().empty());
  Panel()->RefreshPanel();
  Play("wait 0.2\n expect uiIShopCardProduct/lblFree Free x1");
  driver->Expect("uiShopTodayProduct/lblTitle", GetText("UI_SHOP_TODAY_PRODUCT"));
}

TEST_F(ShopJourney, RubyTilesShowTheirMarks) {
  GivePrices(
      {{"RUBY",
        {{"RUBY01", {"", "RUBY:60", "100%"}}, {"RUBY02", {"", "RUBY:330", "+30"}}, {"RUBY03", {"", "RUBY:700", ""}}}}});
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
