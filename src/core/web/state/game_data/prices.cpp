/*
 * Sorts the server's price sections into one map per product list, plus single prices for founding
 * a guild and for buying and selling cards. Sections missing from an answer keep their earlier
 * prices, while a product section that is present replaces its whole map. The getters hand out
 * lists built from these maps, and the event checks search the texts of the ruby prices.
 */
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

// The sections that are lists of products.
constexpr std::pair<std::string_view, TextMap<PriceData> GameData::*> kProductSections[] = {
    {"RUBY", &GameData::rubyPriceDataDic},
    {"GOLD", &GameData::goldPriceDataDic},
    {"SHOP_PRODUCT", &GameData::shopCardPackagePriceDataDic},
    {"TODAYCARD", &GameData::shopTodayProductPriceDataDic},
    {"TODAYEQUIPMENT", &GameData::shopTodayEquipmentPriceDataDic},
    {"EQUIPMENT", &GameData::shopEquipmentPackagePriceDataDic},
    {"CHALLENGEKEY_PRODUCT", &GameData::challengeShopPriceDataDic},
};

// Whether the product, written "kind:equipment*count", is a piece that can take no more cards.
bool IsFullEquipment(const GameData& state, std::string_view product) {
  const std::vector<std::string> parts = Split(product, ':');
  // A product without a colon, or without a star after it, is not equipment with a count and so is
  // not full. In "kind:C007_2*5" the piece looked up is C007_2.
  if (parts.size() < 2 || !Contains(parts[1], "*")) return false;
  const auto piece = state.GetEquipmentData(Split(parts[1], '*').front());
  // A piece the state does not know is not full either.
  return piece && piece->totalCount >= EquipmentData::kMaxCardCount;
}

TextMap<PriceData> ReadSection(const GameData& state, const TextMap<P_Price>& entries) {
  TextMap<PriceData> prices;
  for (const auto& [id, entry] : entries) {
    PriceData price = PriceData::FromServer(id, entry);
    // Fullness is judged by the equipment already in the state, so the objects must be parsed
    // before the prices for this to be current.
    price.isPurchase = id != "TODAYEQUIPMENT" || !IsFullEquipment(state, price.product);
    prices.Add(id, std::move(price));
  }
  return prices;
}

void TakePrice(const TextMap<PriceData>& prices, std::string_view id, std::optional<PriceData>& into) {
  // An id that is not in the section leaves the earlier price untouched.
  if (const PriceData* price = prices.Find(id)) into = *price;
}

bool AnyLabelled(const TextMap<PriceData>& prices, std::string_view mark) {
  return std::ranges::any_of(prices, [mark](const auto& entry) { return Contains(entry.second.text, mark); });
}

}  // namespace

void GameData::ParsePriceDatas(const TextMap<TextMap<P_Price>>& priceDatas) {
  for (const auto& [section, entries] : priceDatas) {
    const TextMap<PriceData> prices = ReadSection(*this, entries);
    for (const auto& [name, products] : kProductSections) {
      if (name == section) this->*products = prices;
    }
    if (section == "GUILD") {
      // Cleared first, so a GUILD section without CREATE leaves no guild price. The card prices
      // below are not cleared and keep their last value.
      guildPriceData.reset();
      TakePrice(prices, "CREATE", guildPriceData);
    } else if (section == "CARD") {
      TakePrice(prices, "PURCHASE", cardPurchasePriceData);
      TakePrice(prices, "SALE", cardSellPriceData);
    }
  }
}

std::vector<PriceData> GameData::GetRubyPriceDatas() const { return ValuesOf(rubyPriceDataDic); }
std::vector<PriceData> GameData::GetGoldPriceDatas() const { return ValuesOf(goldPriceDataDic); }
std::vector<PriceData> GameData::GetShopCardPackagePriceDatas() const { return ValuesOf(shopCardPackagePriceDataDic); }
std::vector<PriceData> GameData::GetChallengeShopPriceDatas() const { return ValuesOf(challengeShopPriceDataDic); }

std::vector<PriceData> GameData::GetShopTodayProductPriceDatas() const {
  std::vector<PriceData> prices = ValuesOf(shopTodayProductPriceDataDic);
  // The offer goes to the front of the returned list only; the stored map does not change, so
  // repeated calls do not pile up offers.
  if (const auto offer = GetAdData(AdvertisementData::eAdType::TODAY))
    prices.insert(prices.begin(), PriceData::ForAd(offer->reward));
  return prices;
}

std::vector<PriceData> GameData::GetShopTodayEquipmentProductPriceDatas() const {
  return ValuesOf(shopTodayEquipmentPriceDataDic);
}

std::vector<PriceData> GameData::GetShopEquipmentPackagePriceDatas() const {
  return ValuesOf(shopEquipmentPackagePriceDataDic);
}

// Both event checks rest on the label text that came with the prices, and no ruby prices means no
// event.
bool GameData::IsRubyEvent() const { return AnyLabelled(rubyPriceDataDic, "100%"); }
bool GameData::IsRubyBonusEvent() const { return AnyLabelled(rubyPriceDataDic, "40%"); }

}  // namespace tambrel
