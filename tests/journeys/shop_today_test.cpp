#include "screens/shop/ui_shop_today.h"

#include <algorithm>

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_shop_today_product.h"
#include "support/journey.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The page of the day's products, as the shop shows it, over prices that the test lays out.
class TodayJourney : public Journey {
 protected:
  void SetUp() override { Enter(); }

  void Enter() {
    SignIn();
    Play("until UILobby\n gone cover");
  }
  // The products in the order the server sent them: with the offer of the advertisement first, when there is one.
  static void SetProducts(const std::vector<std::pair<std::string, P_Price>>& products) {
    TextMap<P_Price> section;
    for (const auto& [id, price] : products) section.Add(id, price);
    GameData::Get().ParsePriceDatas({{"TODAYCARD", section}});
  }
  Ref<UIShopToday> ShowPage() {
    const Ref<Lobby> lobby = Lobby::Instance();
    lobby->uiLobby->SetActive(false);
    const Ref<UIShopToday> page =
        Templates::Instantiate<UIShopToday>("UIPanel/UIShopToday", lobby->lobbyMainCamera->GetNode());
    page->RefreshData(true);
    Play("wait 0.2");
    return page;
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // The page's first tile, and the copies made of it.
  static std::string Tile(int position) {
    return position == 0 ? "uiProducts" : Format("UIShopTodayProduct: {0}", position);
  }
  void TapOn(const std::string& query, float wait = 0.5f) {
    driver->Tap(query);
    driver->Wait(wait);
  }

  static inline const std::vector<std::pair<std::string, P_Price>> kProducts{
      {"1", {.price = "FREE", .product = "GOLD:300"}},
      {"2", {.price = "GOLD:1000", .product = "CHAR:C003*5", .text = "30%"}},
      {"3", {.price = "SOLD_OUT", .product = "RUBY:10"}},
  };
};

// Against the server's own products of the day: a gift and cards for free, then cards for a price.
TEST_F(TodayJourney, FreeIsTakenAtOnceAPriceAfterOKAndTheNextDayDealsAfresh) {
  ShowPage();
  const std::vector<PriceData> products = GameData::Get().GetShopTodayProductPriceDatas();
  ASSERT_GE(products.size(), 4u);
  const int first = products.front().isAd ? 1 : 0;
  ASSERT_TRUE(products[first].isFree);
  const int priced = static_cast<int>(
      std::ranges::find_if(products,
                           [](const PriceData& price) { return !price.isAd && !price.isFree && !price.isSoldOut; }) -
      products.begin());
  ASSERT_LT(priced, std::ssize(products));

  TapOn(Tile(first) + "/btnFlip");
  TapOn(Tile(first) + "/btnPurchase", 1);
  EXPECT_FALSE(Shows("UISystemPopup/btnCancel"));
  driver->Expect(Tile(first) + "/lblSoldOut", "SOLD OUT");
  EXPECT_FALSE(Shows(Tile(first) + "/btnPurchase"));

  const PriceData price = products[priced];
  const auto balance = [&] {
    return price.priceType == "GOLD"   ? GameData::Get().gold
           : price.priceType == "RUBY" ? GameData::Get().ruby
                                       : GameData::Get().crystal;
  };
  const int before = balance();
  TapOn(Tile(priced) + "/btnFlip", 0.8f);
  TapOn(Tile(priced) + "/btnPurchase");
  Play("until UISystemPopup/btnCancel\n tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 1");
  driver->Expect(Tile(priced) + "/lblSoldOut", "SOLD OUT");
  EXPECT_EQ(balance(), before - price.priceValue);

  // The server's next day: every tile is dealt again, face down.
  Launch(std::chrono::hours(24));
  Enter();
  ShowPage();
  for (const int position : {first, priced}) {
    driver->Expect(Tile(position) + "/lblTitle", GetText("UI_SHOP_TODAY_PRODUCT"));
    EXPECT_TRUE(Shows(Tile(position) + "/btnFlip"));
  }
  EXPECT_TRUE(GameData::Get().GetShopTodayProductPriceDatas()[first].isFree);
}

// When the day's deadline passes while the page is shown, it has the server deal again and turns every tile down.
TEST_F(TodayJourney, APassedDeadlineRenewsTheProductsWhileThePageIsShown) {
  ShowPage();
  TapOn(Tile(1) + "/btnFlip");
  EXPECT_FALSE(Shows(Tile(1) + "/btnFlip"));
  GameData::Get().todayProductLeftSec = DeadlineIn(1);
  Play("wait 2.5");
  EXPECT_TRUE(Shows(Tile(1) + "/btnFlip"));
  EXPECT_GT(SecondsUntil(GameData::Get().todayProductLeftSec), 1);
}

TEST_F(TodayJourney, TilesStartFaceDownAndStayTurnedAcrossARestart) {
  SetProducts(kProducts);
  ShowPage();
  const bool hasAd = GameData::Get().GetAdData(AdvertisementData::eAdType::TODAY) != nullptr;
  const int first = hasAd ? 1 : 0;
  for (int position = 0; position < first + 3; ++position) {
    driver->Expect(Tile(position) + "/lblTitle", GetText("UI_SHOP_TODAY_PRODUCT"));
    EXPECT_TRUE(Shows(Tile(position) + "/btnFlip"));
    EXPECT_FALSE(Shows(Tile(position) + "/btnPurchase"));
  }
  const int badge = GameData::Get().GetTodayCardFreeCount();

  TapOn(Tile(first) + "/btnFlip");
  EXPECT_TRUE(GameOptions::IsConfirmedTodayProduct(first));
  driver->Expect(Tile(first) + "/lblTitle", GetText("UI_SHOP_FREE_PRODUCT"));
  driver->Expect(Tile(first) + "/lblText", GetText("UI_SHOP_PRICE_FREE"));
  // The badge counts the tile by its place, the offer of the advertisement first.
  EXPECT_EQ(GameData::Get().GetTodayCardFreeCount(), badge);
  TapOn(Tile(first + 2) + "/btnFlip");
  driver->Expect(Tile(first + 2) + "/lblSoldOut", "SOLD OUT");
  EXPECT_FALSE(Shows(Tile(first + 2) + "/btnPurchase"));
  EXPECT_EQ(GameData::Get().GetTodayCardFreeCount(), badge - 1);

  Launch();
  Enter();
  SetProducts(kProducts);
  ShowPage();
  EXPECT_FALSE(Shows(Tile(first) + "/btnFlip"));
  EXPECT_FALSE(Shows(Tile(first + 2) + "/btnFlip"));
  EXPECT_TRUE(Shows(Tile(first + 1) + "/btnFlip"));
}

TEST_F(TodayJourney, APricedProductAsksFirstAndAPieceThatIsFullCannotBeBought) {
  GameData::Get().gold = 5000;
  SetProducts(kProducts);
  const Ref<UIShopToday> page = ShowPage();
  const int first = GameData::Get().GetAdData(AdvertisementData::eAdType::TODAY) ? 1 : 0;
  TapOn(Tile(first + 1) + "/btnFlip", 0.8f);
  driver->Expect(Tile(first + 1) + "/lblPrice", "1,000");
  driver->Expect(Tile(first + 1) + "/lblSalePercent", "30%");
  TapOn(Tile(first + 1) + "/btnPurchase");
  Play("until UISystemPopup");
  EXPECT_TRUE(Shows("UISystemPopup/btnCancel"));
  // The tile groups its price; the question carries it and the count as plain numbers.
  driver->Expect("UISystemPopup/lblText",
                 GetText("UI_SHOP_TODAY_PURCHASE_CONFIRM", 1000, UIUtil::GetCurrencyText("GOLD"),
                         UIUtil::GetObjectNameText("C003"), 5));
  Play("tap UISystemPopup/btnCancel\n gone UISystemPopup");

  // The equipment page's tile, for a piece that holds all the cards it can take.
  GameOptions::SetTodayProductConfirm(UIShopTodayProduct::kEquipmentIndex, true);
  PriceData full = PriceData::FromServer("TODAYEQUIPMENT", {.price = "CRYSTAL:30", .product = "EQUIPMENT:C001_ACC1*1"});
  full.isPurchase = false;
  page->GetNode().GetComponentInChildren<UIShopTodayProduct>()->RefreshData(UIShopTodayProduct::kEquipmentIndex, full);
  Play("wait 0.2");
  driver->Expect("uiProducts/lblNoPurchase", GetText("UI_SHOP_PRICE_NOT_PURCHASE"));
  EXPECT_FALSE(Shows("uiProducts/btnPurchase"));
}

// A purchase that the server turns down shows its popup over the tile, and the tile's cards do not run up.
TEST_F(TodayJourney, ARefusedPurchaseRunsNoGauge) {
  GameData::Get().gold = 5000;
  // Products that the server never dealt: it refuses the one bought, and sends the day's own.
  SetProducts(kProducts);
  ShowPage();
  const int first = GameData::Get().GetAdData(AdvertisementData::eAdType::TODAY) ? 1 : 0;
  const std::string exp = Tile(first + 1) + "/lblExp";
  TapOn(Tile(first + 1) + "/btnFlip", 0.8f);
  const auto held = FindVisible(exp);
  ASSERT_FALSE(held.empty());
  const std::string before = Join(TextsIn(*held.front()), "");
  TapOn(Tile(first + 1) + "/btnPurchase");
  Play("until UISystemPopup/btnCancel\n tap UISystemPopup/btnOK");
  std::vector<std::string> seen;
  for (int frame = 0; frame < 40; ++frame) {
    driver->Wait(0.02f);
    for (const auto& label : FindVisible(exp)) seen.push_back(Join(TextsIn(*label), ""));
  }
  for (const std::string& text : seen) EXPECT_EQ(text, before);
  EXPECT_TRUE(Shows("UISystemPopup"));
}

// The day may turn while the confirmation is open: OK buys what it named.
TEST_F(TodayJourney, OKBuysTheProductThatWasConfirmed) {
  ShowPage();
  const std::vector<PriceData> products = GameData::Get().GetShopTodayProductPriceDatas();
  const int priced = static_cast<int>(
      std::ranges::find_if(products,
                           [](const PriceData& price) { return !price.isAd && !price.isFree && !price.isSoldOut; }) -
      products.begin());
  ASSERT_LT(priced, std::ssize(products));
  const PriceData price = products[priced];
  const auto balance = [&] {
    return price.priceType == "GOLD"   ? GameData::Get().gold
           : price.priceType == "RUBY" ? GameData::Get().ruby
                                       : GameData::Get().crystal;
  };
  const int before = balance();
  TapOn(Tile(priced) + "/btnFlip", 0.8f);

  // The day turns under the question, and the server lists another product at that place and price: OK buys nothing,
  // and says so.
  TapOn(Tile(priced) + "/btnPurchase");
  Play("until UISystemPopup/btnCancel");
  const TextMap<PriceData> listed = GameData::Get().shopTodayProductPriceDataDic;
  SetProducts({{price.id, {.price = price.priceData, .product = "CHAR:C004*1"}}});
  Play("tap UISystemPopup/btnOK\n wait 0.5");
  driver->Expect("UISystemPopup/lblText", GetText("UI_SHOP_TODAY_RENEWED"));
  EXPECT_EQ(balance(), before);
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  std::vector<std::pair<std::string, P_Price>> again;
  for (const auto& [id, product] : listed) again.push_back({id, {product.priceData, product.product, product.text}});
  SetProducts(again);

  TapOn(Tile(priced) + "/btnPurchase");
  Play("until UISystemPopup/btnCancel");
  // Under the popup the tile turns to a product that the server does not sell.
  const auto tile = FindVisible(Tile(priced)).front()->GetComponent<UIShopTodayProduct>();
  tile->RefreshData(priced, PriceData::FromServer("TODAYCARD", {.price = "GOLD:1", .product = "CHAR:C003*1"}));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 1");
  EXPECT_EQ(balance(), before - price.priceValue);
  EXPECT_TRUE(GameData::Get().GetShopTodayProductPriceDatas()[priced].isSoldOut);
}

TEST_F(TodayJourney, TheAdvertisementTileShowsAHouseAdAndThenSoldOut) {
  SetProducts(kProducts);
  ShowPage();
  ASSERT_TRUE(GameData::Get().GetAdData(AdvertisementData::eAdType::TODAY));
  const int ruby = GameData::Get().ruby;
  TapOn(Tile(0) + "/btnFlip");
  driver->Expect(Tile(0) + "/lblAd", GetText("UI_SHOP_PRICE_AD"));
  TapOn(Tile(0) + "/btnPurchase");
  Play("until UIPopupAD/btnClose\n gone uiMovie/lblText 0\n tap UIPopupAD/btnClose\n wait 1");
  driver->Expect(Tile(0) + "/lblSoldOut", "SOLD OUT");
  EXPECT_GT(GameData::Get().ruby, ruby);
  // The rubies' icon greys only when the product that the tile reads says that it is sold out.
  EXPECT_FALSE(FindVisible(Tile(0) + "/sprCurrency").at(0)->GetComponent<Image>()->IsGrey());
}

}  // namespace
}  // namespace tambrel
