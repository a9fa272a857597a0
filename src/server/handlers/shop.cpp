/*
 * Sells the day's products, gold, boxes, challenge products and single cards, and reports prices
 * and balances. The purchase handlers run their sale inside Selling, which turns a thrown Declined
 * into an answer with a popup and the current prices. A sale finds its product, checks it, takes
 * the price and then delivers. One Purse goes through the whole sale and is settled into the
 * answer last, after everything that spends or adds.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "records/shop_records.h"
#include "records/tables/price_data.h"
#include "records/tables/text_pairs.h"
#include "server/game/box_draw.h"
#include "server/game/calendar.h"
#include "server/game/challenge_shop.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/offers.h"
#include "server/game/purse.h"
#include "server/game/shop_prices.h"
#include "server/game/today_products.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// A purchase that the shop turns down. Thrown before anything is written: the answer then pays nothing and brings
// the current prices and balances, with a popup that says why.
struct Declined {
  // Serves as both the error code and the text of the popup, and is written to the log.
  std::string_view textKey;
};

// Answers a purchase, or its refusal.
template <class Answer, class Sell>
Answer Selling(Call& call, const Sell& sell) {
  // Only Declined is caught here; a Refusal or any other exception passes through to the caller of
  // the handler.
  try {
    return sell();
  } catch (const Declined& declined) {
    Log::Info("server: a purchase is declined: {}", declined.textKey);
    // The answer that the sale was filling is gone once the exception has left it, so a new one is
    // built.
    Answer answer;
    answer.C_PopupList = std::vector<P_Popup>{{.errorCode = std::string(declined.textKey),
                                               .text = std::string(declined.textKey),
                                               .button = "TEXT_COMMON_OK"}};
    // The purse of the abandoned sale went with it; this one serves only to report prices and
    // balances.
    Purse purse(call);
    AddPriceSections(call, purse, answer);
    Collection::Of(call).Report(call, answer);
    purse.Settle(answer);
    return answer;
  }
}

// Takes the price that the shop asks now, which must be the one that the player was shown.
void Pay(Purse& purse, const std::optional<P_Price>& current, std::string_view shown) {
  // No price means that the product was not found. Callers may pass an empty optional and rely on
  // this check, but must not read the price themselves before it.
  if (!current) throw Declined{"TEXT_SERVER_SHOP_NO_PRODUCT"};
  // "SOLD_OUT" and "FREE" stand where a price would, so both are dealt with before the text is
  // parsed as a currency and an amount.
  if (current->price == "SOLD_OUT") throw Declined{"TEXT_SERVER_SHOP_SOLD_OUT"};
  // The texts must match exactly. If the page showed "CRYSTAL:50" and the shop now asks
  // "CRYSTAL:60", nothing is charged and the answer brings the new price.
  if (current->price != shown) throw Declined{"TEXT_SERVER_SHOP_PRICE_CHANGED"};
  // Tested after the comparison, so a free product must also have been shown as free.
  if (current->price == "FREE") return;
  const PriceData price = PriceData::FromText(current->price);
  // A text that yields no currency cannot be charged, so the product counts as not for sale.
  if (price.priceType.empty()) throw Declined{"TEXT_SERVER_SHOP_NOT_FOR_SALE"};
  if (!purse.CanSpend(price.priceType, price.priceValue)) throw Declined{"TEXT_SERVER_SHOP_CANNOT_AFFORD"};
  purse.Spend(price.priceType, price.priceValue);
}

// Throws instead of returning null, so callers can use the row unchecked. Both callers look it up
// before they pay, so that a missing row costs the player nothing.
const BoxInfoData& BoxRow(Call& call, std::string_view code) {
  const BoxInfoData* box = call.content.Shared().GetBoxInfoData(code);
  if (!box) {
    Log::Error("server: the box {} has no row", code);
    throw Declined{"TEXT_SERVER_SHOP_NO_PRODUCT"};
  }
  return *box;
}

// "CHAR:C003*5" and "EQUIPMENT:C001_ACC2*1" give cards; "GOLD:1000" a currency.
std::vector<std::string> Deliver(Call& call, Purse& purse, const TodayProduct& product) {
  // The text is split twice: "CHAR:C003*5" gives "CHAR" and "C003*5", then "C003" and 5. In
  // "GOLD:1000" the second part has no '*', so the first part is taken as the currency and 1000 as
  // the amount.
  const auto kind = SplitPair(product.product, ':');
  if (!kind) throw Declined{"TEXT_SERVER_SHOP_NO_PRODUCT"};
  if (const auto cards = SplitPair(kind->value, '*')) {
    Collection collection = Collection::Of(call);
    // A count that cannot be read as a number becomes 0.
    std::string result = GiveOne(call, collection, purse, cards->key, ParseNumber<int>(cards->value).value_or(0));
    call.account.Save(collection);
    // An empty result is left out, so the list holds no blank entry.
    return result.empty() ? std::vector<std::string>{} : std::vector{std::move(result)};
  }
  purse.Add(kind->key, ParseNumber<int>(kind->value).value_or(0));
  return {};
}

std::vector<std::string> BuyToday(Call& call, Purse& purse, const ToS_PURCHASE_PRODUCT& request) {
  TodayProducts today = TodayProducts::Of(call);
  // A purchase that comes as the day's first call was chosen among yesterday's products, whatever its id and price.
  TodayProduct* product = today.isDealtNow ? nullptr : today.Find(request.productType, request.productId);
  if (!product) throw Declined{"TEXT_SERVER_SHOP_NO_PRODUCT"};
  // Declines a piece that the player already holds in full, before any payment.
  // "EQUIPMENT:C001_ACC2*1" is cut after ':' and before '*' to "C001_ACC2", whose count is then
  // looked up under its object. A product already sold skips this check and goes straight to Pay.
  if (!product->isSold && Contains(product->product, "_ACC")) {
    const std::string piece = Split(ValueAfter(product->product, ':'), '*').front();
    const Collection collection = Collection::Of(call);
    if (collection.holdings.ValueOr(ObjectOf(piece)).equipment.ValueOr(piece) >= kPieceCards)
      throw Declined{"TEXT_SERVER_SHOP_PIECE_FULL"};
  }
  // Pay comes before the mark and the save: if it declines, the product stays unsold.
  Pay(purse, product->Listed(), request.price);
  product->isSold = true;
  call.account.Save(today);
  // The product points into today, which therefore has to live until the delivery is done.
  return Deliver(call, purse, *product);
}

// Picks the way of selling by the request's section and returns the results of the cards drawn or
// given. The list is empty when only a currency was bought.
std::vector<std::string> Buy(Call& call, Purse& purse, const ToS_PURCHASE_PRODUCT& request) {
  const std::string& section = request.productType;
  if (section == "TODAYCARD" || section == TodayProducts::kEquipmentId) return BuyToday(call, purse, request);

  // The challenge shop.
  if (section == kChallengeShopSection) {
    // This sale gets the shown price and the purse itself, so Pay is not called here. A refusal
    // comes back as a text key and is turned into Declined, to be answered like the others.
    ChallengeSale sale = SellChallengeProduct(call, purse, request.productId, request.price);
    if (!sale.refusal.empty()) throw Declined{sale.refusal};
    return std::move(sale.results);
  }

  // Unknown sections are turned down before their name reaches the price lookup.
  if (section != "GOLD" && section != "SHOP_PRODUCT" && section != "EQUIPMENT") {
    throw Declined{"TEXT_SERVER_SHOP_NOT_FOR_SALE"};
  }
  const std::optional<P_Price> price = CurrentPrice(call, purse, section, request.productId);
  if (section == "GOLD") {
    Pay(purse, price, request.price);
    // The product text is read with the same parser as a price, but only its amount counts, since
    // the section already says gold. Pay has thrown by now if there was no price, so reading it is
    // valid.
    purse.Add("GOLD", PriceData::FromText(price->product).priceValue);
    return {};
  }
  const BoxInfoData& box = BoxRow(call, request.productId);
  Pay(purse, price, request.price);
  return OpenBox(call, box, purse);
}

ToC_PURCHASE_PRODUCT PurchaseProduct(Call& call, const ToS_PURCHASE_PRODUCT& request) {
  return Selling<ToC_PURCHASE_PRODUCT>(call, [&] {
    Purse purse(call);
    // The sale runs first, so that the prices and the collection added below show its outcome. The
    // collection is loaded again for the report because Buy keeps its own.
    ToC_PURCHASE_PRODUCT answer{.resultDatas = Buy(call, purse, request)};
    AddPriceSections(call, purse, answer);
    Collection::Of(call).Report(call, answer);
    purse.Settle(answer);
    return answer;
  });
}

// The equipment box, at the price that its page shows.
ToC_OPEN_BOX OpenEquipmentBox(Call& call, const ToS_OPEN_BOX& request) {
  return Selling<ToC_OPEN_BOX>(call, [&] {
    if (request.boxType != wire::BoxType::EquipmentBox) throw Declined{"TEXT_SERVER_SHOP_NO_PRODUCT"};
    Purse purse(call);
    const std::optional<P_Price> price = CurrentPrice(call, purse, "EQUIPMENT", request.boxKey);
    const BoxInfoData& box = BoxRow(call, request.boxKey);
    // This request carries no shown price, so the current one is compared with itself and the
    // check for a changed price passes. Without a price, Pay throws before it looks at the empty
    // text.
    Pay(purse, price, price ? price->price : "");
    ToC_OPEN_BOX answer{.result = OpenBox(call, box, purse)};
    AddPriceSections(call, purse, answer);
    Collection::Of(call).Report(call, answer);
    purse.Settle(answer);
    return answer;
  });
}

// Cards of one object for crystals, up to what its next step takes.
ToC_PURCHASE_CARD PurchaseCard(Call& call, const ToS_PURCHASE_CARD& request) {
  return Selling<ToC_PURCHASE_CARD>(call, [&] {
    const std::vector<ObjectRow>& objects = call.content.Own().objects;
    if (std::ranges::count(objects, request.obj, &ObjectRow::id) == 0) throw Declined{"TEXT_SERVER_SHOP_NO_PRODUCT"};
    Collection collection = Collection::Of(call);
    // Never more than the object can still use, which would be paid back in crystals at a loss.
    const int room = std::min(collection.NextNeed(call, request.obj) - collection.holdings.ValueOr(request.obj).cards,
                              collection.CardRoom(call, request.obj));
    // With a next need of 20 cards, 14 held and a CardRoom of 10, the room is the smaller of 6 and
    // 10, so 7 cards are declined. A room of 0 or less declines every count.
    if (request.purchaseCount < 1 || request.purchaseCount > room) throw Declined{"TEXT_SERVER_SHOP_CARDS_NOT_NEEDED"};
    // The price is worked out from the count, in 64 bits so that the product cannot overflow an
    // int, and written as the same kind of text that the player was shown. Pay then compares the
    // two.
    const P_Price price{.price = fmt::format("CRYSTAL:{}", int64_t{request.purchaseCount} * kCardCrystals)};
    Purse purse(call);
    Pay(purse, price, request.priceData);

    ToC_PURCHASE_CARD answer{.reward =
                                 std::vector{GiveOne(call, collection, purse, request.obj, request.purchaseCount)}};
    // GiveOne has changed this collection, so it is saved and then reported from the same object.
    call.account.Save(collection);
    AddPriceSections(call, purse, answer);
    collection.Report(call, answer);
    purse.Settle(answer);
    return answer;
  });
}

ToC_REFRESH_PRICEDATA RefreshPrices(Call& call, const ToS_REFRESH_PRICEDATA&) {
  Purse purse(call);
  // Nothing is sold for money, so every ruby is free.
  ToC_REFRESH_PRICEDATA answer{.freeRuby = purse.Balance("RUBY"), .paidRuby = 0};
  AddPriceSections(call, purse, answer);

  // The shop's offers.
  Offers offers = Offers::Of(call);
  offers.Report(call, purse, answer);

  purse.Settle(answer);
  return answer;
}

// Gives the same split as RefreshPrices, all rubies free and none paid, without the price
// sections.
ToC_RUBY_DATA RubyData(Call& call, const ToS_RUBY_DATA&) {
  return {.freeRuby = Purse(call).Balance("RUBY"), .paidRuby = 0};
}

// The day's products, renewed when the server's day has turned.
ToC_INIT_TODAY_CARD InitTodayCard(Call& call, const ToS_INIT_TODAY_CARD&) {
  Purse purse(call);
  ToC_INIT_TODAY_CARD answer{.todayCardLeftSec = SecondsLeftOfDay(call.now)};
  AddPriceSections(call, purse, answer);
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddShopCommands(CommandTable& commands) {
  commands.Add(PurchaseProduct);
  commands.Add(OpenEquipmentBox);
  commands.Add(PurchaseCard);
  commands.Add(RefreshPrices);
  commands.Add(RubyData);
  commands.Add(InitTodayCard);
}

}  // namespace tambrel::server
