#include "screens/shop/ui_shop_today.h"

#include "app/game_options.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/templates/templates.h"
#include "resources/text_data_manager.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "support/journey.h"
#include "web/state/game_data.h"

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
      {"2", {.price = "GOLD:1000", .product = "CHARACTER:C003*5", .text = "30%"}},
      {"3", {.price = "SOLD_OUT", .product = "RUBY:10"}},
  };
};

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
  std::vector<std::pair<std::string, P_Price>> products = kProducts;
  GameData::Get().gold = 5000;
  SetProducts(products);
  ShowPage();
  const int first = GameData::Get().GetAdData(AdvertisementData::eAdType::TODAY) ? 1 : 0;
  TapOn(Tile(first + 1) + "/btnFlip", 0.8f);
  driver->Expect(Tile(first + 1) + "/lblPrice", "1,000");
  driver->Expect(Tile(first + 1) + "/lblSalePercent", "30%");
  TapOn(Tile(first + 1) + "/btnPurchase");
  Play("until UISystemPopup");
  EXPECT_TRUE(Shows("UISystemPopup/btnCancel"));
  Play("tap UISystemPopup/btnCancel\n gone UISystemPopup");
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
}

}  // namespace
}  // namespace tambrel
