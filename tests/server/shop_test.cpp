#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/resources/game_tables.h"
#include "core/web/state/deadline.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/state/prob_info_data.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"
#include "server/game/box_draw.h"
#include "server/game/calendar.h"
#include "server/game/collection.h"
#include "server/game/purse.h"
#include "server/game/shop_prices.h"
#include "support/faulty_wire.h"
#include "support/served_account.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the player holds, as the client was last told.
struct Balances {
  int gold, ruby, crystal, best, highest, equipment;
  bool operator==(const Balances&) const = default;
};

// The real client against the real server, on a clock that the test moves.
class ShopTest : public ServedAccount {
 protected:
  explicit ShopTest(bool isBehindAWire = false) { Connect(isBehindAWire); }

  void MakeRich() {
    Furnish([](Account& account) {
      Purse::Wallet wallet;
      for (const char* currency : {"GOLD", "RUBY", "CRYSTAL"}) wallet.balances[currency] = 50'000'000;
      account.Save(wallet);
    });
  }

  void Buy(const std::string& section, const std::string& id, const std::string& price) {
    web().SendPurchaseProduct(section, id, price, {});
    client->Settle();
  }
  std::string PriceOf(const TextMap<PriceData>& section, const std::string& id) { return section.Find(id)->priceData; }
  Balances Held() {
    const GameData& s = state();
    return {s.gold, s.ruby, s.crystal, s.bestboxticket, s.highestboxTicket, s.equipmentboxticket};
  }
};

TEST_F(ShopTest, ANewAccountIsShownEverySectionAndHoldsCrystalsAndTickets) {
  EXPECT_EQ(Held(), (Balances{1000, 30, 100, 1, 1, 1}));
  EXPECT_GE(state().goldPriceDataDic.size(), 6u);
  EXPECT_GE(state().rubyPriceDataDic.size(), 6u);
  EXPECT_EQ(PriceOf(state().shopCardPackagePriceDataDic, "CARDPACK"), "GOLD:2000");
  EXPECT_EQ(PriceOf(state().shopCardPackagePriceDataDic, "RUBYBOX"), "BESTBOXTICKET:1");
  EXPECT_EQ(PriceOf(state().shopCardPackagePriceDataDic, "RUBYBOX3000"), "HIGHESTBOXTICKET:1");
  EXPECT_EQ(PriceOf(state().shopEquipmentPackagePriceDataDic, "EQUIPMENT5"), "EQUIPMENTTICKET:1");
  EXPECT_EQ(state().cardPurchasePriceData->priceData, fmt::format("CRYSTAL:{}", kCardCrystals));

  const auto& today = state().shopTodayProductPriceDataDic;
  EXPECT_THAT(today.size(), testing::AllOf(testing::Ge(1u), testing::Le(7u)));
  EXPECT_TRUE(std::ranges::any_of(today, [](const auto& entry) { return entry.second.isFree; }));
  ASSERT_EQ(state().shopTodayEquipmentPriceDataDic.size(), 1u);
  const PriceData& piece = *state().shopTodayEquipmentPriceDataDic.Find("TODAYEQUIPMENT");
  EXPECT_TRUE(state().GetObjectData(Split(ValueAfter(piece.product, ':'), '*').front())->isOpen) << piece.product;

  // Every costume that the table has for an object, and its five pieces, locked objects' too.
  for (const auto& object : state().characterDataList) {
    size_t costumes = 0;
    for (const auto& [id, row] : Tables().GetCostumeDetailDataDic()) costumes += id.starts_with(object->id + "_");
    EXPECT_EQ(object->costumeDatas.size(), std::max<size_t>(costumes, 1)) << object->id;
    EXPECT_EQ(object->costumeDatas.front().id, object->id + "_C1");
    EXPECT_EQ(object->equipmentDatas.size(), 5u) << object->id;
  }

  web().SendRequestCouponReward("WELCOME", {});
  web().SendRequestRubyData({});
  client->Settle(2);
  EXPECT_EQ(Held(), (Balances{4000, 80, 100, 2, 2, 2}));
  EXPECT_EQ(state().freeRuby, 80);
  EXPECT_EQ(state().paidRuby, 0);
}

TEST_F(ShopTest, GoldIsSoldForRubiesOnlyAtThePriceShown) {
  web().SendRequestCouponReward("WELCOME", {});
  client->Settle();
  Popups();
  const Balances before = Held();
  struct Wrong {
    std::string section, id, price, popup;
  };
  for (const Wrong& wrong : {Wrong{"GOLD", "GOLD01", "RUBY:9", "TEXT_SERVER_SHOP_PRICE_CHANGED"},
                             {"GOLD", "GOLD01", "", "TEXT_SERVER_SHOP_PRICE_CHANGED"},
                             {"GOLD", "GOLD99", "RUBY:10", "TEXT_SERVER_SHOP_NO_PRODUCT"},
                             {"GOLD", "GOLD06", "RUBY:500", "TEXT_SERVER_SHOP_CANNOT_AFFORD"},
                             {"RUBY", "RUBY01", "", "TEXT_SERVER_SHOP_NOT_FOR_SALE"},
                             {"SHOP_PRODUCT", "RUBYBOX", "RUBY:50", "TEXT_SERVER_SHOP_PRICE_CHANGED"},
                             {"CHALLENGEKEY_PRODUCT", "KEY1", "GOLD:1", "TEXT_SERVER_SHOP_NO_PRODUCT"}}) {
    Buy(wrong.section, wrong.id, wrong.price);
    EXPECT_THAT(Popups(), ElementsAre("queued " + wrong.popup)) << wrong.id << " at " << wrong.price;
    EXPECT_EQ(Held(), before) << wrong.id;
    EXPECT_THAT(state().openBoxResultDatas, IsEmpty());
    EXPECT_FALSE(state().shopCardPackagePriceDataDic.empty());
  }

  Buy("GOLD", "GOLD01", "RUBY:10");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(state().changed_Ruby, -10);
  EXPECT_EQ(state().changed_Gold, 1000);
  EXPECT_EQ(state().gold, before.gold + 1000);
}

// A ticket box is priced in its ticket while one is held, and then in rubies; a price that the player was shown before
// that changed is turned down.
TEST_F(ShopTest, TicketsPayForTheirBoxesUntilTheyRunOut) {
  web().SendRequestCouponReward("WELCOME", {});
  client->Settle();
  for (int left : {1, 0}) {
    Buy("SHOP_PRODUCT", "RUBYBOX", "BESTBOXTICKET:1");
    EXPECT_EQ(state().bestboxticket, left);
    EXPECT_THAT(state().openBoxResultDatas.size(), testing::AllOf(testing::Ge(1u), testing::Le(10u)));
  }
  EXPECT_EQ(PriceOf(state().shopCardPackagePriceDataDic, "RUBYBOX"), "RUBY:50");
  Popups();
  const Balances before = Held();
  Buy("SHOP_PRODUCT", "RUBYBOX", "BESTBOXTICKET:1");
  EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_PRICE_CHANGED"));
  EXPECT_EQ(Held(), before);

  Buy("SHOP_PRODUCT", "RUBYBOX", "RUBY:50");
  EXPECT_EQ(state().ruby, before.ruby - 50);
  // Its gold is the row's, give or take 30 %.
  const BoxInfoData& row = *Tables().GetBoxInfoData("RUBYBOX");
  EXPECT_THAT(state().changed_Gold, testing::AllOf(testing::Ge(row.gold * 0.7), testing::Le(row.gold * 1.3)));

  // The equipment box goes through its own command, and takes its ticket first.
  web().SendOpenBox("EQUIPMENT5", {});
  client->Settle();
  EXPECT_EQ(state().equipmentboxticket, 1);
  int pieces = 0;
  for (const auto& result : state().openBoxResultDatas) {
    EXPECT_TRUE(result->isEquipment) << result->id;
    pieces += result->acquireCount + result->crystalCount;
  }
  EXPECT_EQ(pieces, Tables().GetBoxInfoData("EQUIPMENT5")->equipment2);
}

// The largest box deals its 500 cards out in a few results, so that the card screen stages them.
TEST_F(ShopTest, TheHighestBoxGivesFiveHundredCardsInFourOrMoreResults) {
  Buy("SHOP_PRODUCT", "RUBYBOX3000", "HIGHESTBOXTICKET:1");
  int cards = 0;
  for (const auto& result : state().openBoxResultDatas) cards += result->acquireCount;
  EXPECT_GE(cards, 500);
  EXPECT_THAT(state().openBoxResultDatas.size(), testing::AllOf(testing::Ge(4u), testing::Le(10u)));
  for (const auto& result : state().openBoxResultDatas) {
    if (result->isCostume) EXPECT_TRUE(result->isNew || result->isCostumeLevelUp || result->isCrystal) << result->id;
  }
}

// A box's gold, rubies and crystals stay within what the odds popup shows, v - 0.3v ~ v + 0.3v, whatever the figure.
TEST(BoxCurrency, StaysWithinTheRangeThatIsShown) {
  struct Case {
    int figure, least, most;
  };
  for (const Case& c : {Case{0, 0, 0},
                        {-5, 0, 0},
                        {1, 1, 1},
                        {5, 4, 6},
                        {10, 7, 13},
                        {15, 11, 19},
                        {3000, 2100, 3900},
                        {2'000'000'000, 1'400'000'000, INT32_MAX}}) {
    EXPECT_EQ(CurrencyRange(c.figure), std::make_pair(c.least, c.most)) << c.figure;
  }
}

// Opens each shop box many times and counts what it gave against what the odds popup discloses from the same tables
// and the same lists.
TEST_F(ShopTest, EachShopBoxGivesWhatItsOddsDisclose) {
  MakeRich();
  struct Tally {
    std::map<std::string, double> cards;  // As drawn, including those paid as crystals.
    double total = 0;
    int costumes = 0;
    std::map<std::string, int> costumeIds;
  };
  const auto open = [&](const std::string& code, int times) {
    Tally tally;
    const BoxInfoData& row = *Tables().GetBoxInfoData(code);
    const std::string section = row.IsEquipmentProb() ? "EQUIPMENT" : "SHOP_PRODUCT";
    for (int time = 0; time < times; ++time) {
      const int crystalsBefore = state().crystal;
      if (section == "EQUIPMENT") {
        web().SendOpenBox(code, {});
        client->Settle();
      } else {
        Buy(section, code, state().shopCardPackagePriceDataDic.Find(code)->priceData);
      }
      const auto& results = state().openBoxResultDatas;
      EXPECT_THAT(results.size(), testing::AllOf(testing::Ge(1u), testing::Le(10u))) << code;
      int crystalsFromCards = 0;
      for (const auto& result : results) {
        crystalsFromCards += result->crystalCount;
        if (result->isCostume) {
          ++tally.costumes;
          ++tally.costumeIds[result->id];
          continue;
        }
        const double drawn = result->acquireCount + result->crystalCount / kCrystalsPerSpareCard;
        tally.cards[result->id] += drawn;
        tally.total += drawn;
      }
      const int boxCrystals = state().crystal - crystalsBefore - crystalsFromCards;
      // Within the range that the popup shows, v - 0.3v ~ v + 0.3v, whole numbers only.
      EXPECT_THAT(boxCrystals,
                  testing::AllOf(testing::Ge(std::ceil(row.crystal * 0.7)), testing::Le(std::floor(row.crystal * 1.3))))
          << code;
    }
    return tally;
  };
  // Pearson's test of the counts against the shares that the lines disclose, grouped by `groupOf`: far past what
  // chance gives with the right odds, and far below what a box gives with others (evenly over objects, say). A box of
  // many cards deals them in bundles, each of which falls on one object, so its draws are counted in bundles. The draws
  // repeat, so this never flickers.
  const auto expectShares = [](const Tally& tally, const std::vector<ProbInfoData>& lines, const std::string& code,
                               double cardsPerDraw, std::string (*groupOf)(const std::string&)) {
    ASSERT_FALSE(lines.empty());
    std::map<std::string, double> shares;
    std::map<std::string, double> counts;
    for (const ProbInfoData& line : lines) shares[groupOf(line.objectName)] += line.objectValue / 100;
    for (const auto& [id, count] : tally.cards) counts[groupOf(id)] += count;
    double misfit = 0;
    for (const auto& [group, share] : shares) {
      const double expected = tally.total * share;
      const double counted = counts.contains(group) ? counts.at(group) : 0;
      misfit += (counted - expected) * (counted - expected) / expected / cardsPerDraw;
    }
    const double freedom = static_cast<double>(shares.size()) - 1;
    EXPECT_LT(misfit, freedom + 6 * std::sqrt(2 * freedom)) << code << " over " << shares.size() << " groups";
    for (const auto& [group, count] : counts) EXPECT_TRUE(shares.contains(group)) << code << " gave " << group;
  };
  const auto kindOf = [](const std::string& id) { return id.substr(0, 1); };
  const auto objectOf = [](const std::string& id) { return ObjectOf(id); };

  struct Box {
    std::string code;
    int times;
    double cardsPerDraw;
  };
  // Which costume falls, over both boxes that give one: its disclosed share, counted by the shares' groups (the
  // weights come in a few sizes), so that an even draw over the costumes is told from the weighted one.
  std::map<std::string, int> costumes;
  int costumeCount = 0;
  for (const Box& box : {Box{"CARDPACK", 100, 1}, {"RUBYBOX", 40, 30.0 / 9}, {"RUBYBOX3000", 300, 500.0 / 9}}) {
    const BoxInfoData& row = *Tables().GetBoxInfoData(box.code);
    const Tally tally = open(box.code, box.times);
    for (const auto& [id, count] : tally.costumeIds) costumes[id] += count;
    costumeCount += tally.costumes;
    EXPECT_EQ(tally.total, box.times * row.GetObjectCardCount()) << box.code;
    expectShares(tally, BoxOdds::Cards(), box.code, box.cardsPerDraw, kindOf);
    expectShares(tally, BoxOdds::Cards(), box.code, box.cardsPerDraw, objectOf);
    const double chance = row.GetCostumeProb() / 100;
    EXPECT_NEAR(tally.costumes, BoxOdds::Costumes().empty() ? 0 : box.times * chance,
                4.5 * std::sqrt(box.times * chance * (1 - chance)) + 0.5)
        << box.code;
  }
  std::map<std::string, std::string> shareOf;
  std::map<std::string, double> shares;
  for (const ProbInfoData& line : BoxOdds::Costumes()) {
    shareOf[line.objectName] = fmt::format("{:.1f}", line.objectValue);
    shares[shareOf[line.objectName]] += line.objectValue / 100;
  }
  ASSERT_GE(shares.size(), 2u);
  ASSERT_GE(costumeCount, 80);
  std::map<std::string, double> counted;
  for (const auto& [id, count] : costumes) {
    ASSERT_TRUE(shareOf.contains(id)) << "a costume that the popup does not list: " << id;
    counted[shareOf[id]] += count;
  }
  double misfit = 0;
  for (const auto& [group, share] : shares) {
    const double expected = costumeCount * share;
    misfit += (counted[group] - expected) * (counted[group] - expected) / expected;
  }
  const double freedom = static_cast<double>(shares.size()) - 1;
  EXPECT_LT(misfit, freedom + 6 * std::sqrt(2 * freedom)) << costumeCount << " costumes";

  const Tally pieces = open("EQUIPMENT5", 60);
  EXPECT_EQ(pieces.total, 60 * Tables().GetBoxInfoData("EQUIPMENT5")->equipment2);
  expectShares(pieces, BoxOdds::Equipment(), "EQUIPMENT5", 1, kindOf);
  expectShares(pieces, BoxOdds::Equipment(), "EQUIPMENT5", 1, objectOf);
}

// An object at its last level and awakening, and a piece with its tenth card, take no more: a box pays for what they
// would have taken in crystals.
TEST_F(ShopTest, CardsThatCanNoLongerBeUsedArePaidAsCrystals) {
  Furnish([](Account& account) {
    Collection collection = account.Load<Collection>();
    for (const auto& object : {"C001", "C005", "R001", "P001", "P009", "K001", "K008"}) {
      Holding& holding = collection.holdings[object];
      holding.level = Tables().GetObjectLevelUpDataCount();
      holding.awakenCount = Tables().GetObjectAwakenDataCount();
      for (const std::string& piece : PiecesOf(object)) holding.equipment[piece] = kPieceCards;
    }
    account.Save(collection);
    Purse::Wallet wallet;
    wallet.balances["GOLD"] = 1'000'000;
    account.Save(wallet);
  });
  int spare = 0;
  for (int box = 0; box < 20; ++box) {
    const int crystals = state().crystal;
    int shown = 0;
    Buy("SHOP_PRODUCT", "CARDPACK", "GOLD:2000");
    for (const auto& result : state().openBoxResultDatas) {
      shown += result->crystalCount;
      const auto object = state().GetObjectData(result->id);
      const bool isFull = object->level == Tables().GetObjectLevelUpDataCount();
      EXPECT_EQ(result->isCrystal, isFull) << result->id;
      if (!isFull) continue;
      EXPECT_EQ(result->acquireCount, 0) << result->id;
      EXPECT_EQ(result->totalCount, 0) << result->id;
      spare += result->crystalCount;
    }
    // The card pack gives no crystals of its own.
    EXPECT_EQ(state().crystal - crystals, shown);
  }
  EXPECT_GT(spare, 0);
}

TEST_F(ShopTest, TodaysProductsAreTakenOnceAndRenewedTheNextDay) {
  MakeRich();
  std::vector<PriceData> products;
  for (const auto& [id, product] : state().shopTodayProductPriceDataDic) products.push_back(product);
  for (const PriceData& product : products) {
    const Balances before = Held();
    Buy("TODAYCARD", product.id, product.priceData);
    EXPECT_THAT(Popups(), IsEmpty()) << product.id;
    EXPECT_TRUE(state().shopTodayProductPriceDataDic.Find(product.id)->isSoldOut) << product.id;
    if (product.isFree && Contains(product.product, "*")) EXPECT_EQ(Held(), before) << product.product;
    const std::string id = Split(ValueAfter(product.product, ':'), '*').front();
    if (Contains(product.product, "*")) EXPECT_EQ(state().openBoxResultDatas.at(0)->id, id);
  }
  const PriceData first = products.front();
  const Balances before = Held();
  for (const std::string& price : {first.priceData, std::string("SOLD_OUT")}) {
    Buy("TODAYCARD", first.id, price);
    EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_SOLD_OUT"));
    EXPECT_EQ(Held(), before);
  }

  SignIn();
  EXPECT_TRUE(state().shopTodayProductPriceDataDic.Find(first.id)->isSoldOut);

  // Asked for before the day turned and confirmed after: a product of yesterday's, or the day's piece, whose price
  // happens to be today's too, is not sold.
  const PriceData piece = *state().shopTodayEquipmentPriceDataDic.Find("TODAYEQUIPMENT");
  const PriceData last = products.back();
  now += SecondsLeftOfDay(now);
  const Balances yesterday = Held();
  Buy("TODAYEQUIPMENT", piece.id, piece.priceData);
  EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_NO_PRODUCT"));
  EXPECT_EQ(Held(), yesterday);
  EXPECT_EQ(state().shopTodayProductPriceDataDic.Find(first.id), nullptr) << "today's products were sent";
  for (const auto& [id, product] : state().shopTodayProductPriceDataDic) {
    EXPECT_FALSE(product.isSoldOut) << id;
    EXPECT_NE(id, last.id);
  }
  Buy("TODAYCARD", last.id, last.priceData);
  EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_NO_PRODUCT"));
  EXPECT_EQ(Held(), yesterday);

  web().SendInitTodayCard({});
  client->Settle();
  EXPECT_NEAR(SecondsUntil(state().todayProductLeftSec), kDay, 2);
}

TEST_F(ShopTest, TodaysPieceIsRefusedOnceItHoldsTenCards) {
  const PriceData piece = *state().shopTodayEquipmentPriceDataDic.Find("TODAYEQUIPMENT");
  const std::string id = Split(ValueAfter(piece.product, ':'), '*').front();
  Furnish([&id](Account& account) {
    Collection collection = account.Load<Collection>();
    collection.holdings[ObjectOf(id)].equipment[id] = kPieceCards;
    account.Save(collection);
  });
  EXPECT_FALSE(state().shopTodayEquipmentPriceDataDic.Find("TODAYEQUIPMENT")->isPurchase);
  const Balances before = Held();
  Buy("TODAYEQUIPMENT", "TODAYEQUIPMENT", piece.priceData);
  EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_PIECE_FULL"));
  EXPECT_EQ(Held(), before);
  EXPECT_EQ(state().GetEquipmentData(id)->totalCount, kPieceCards);
}

TEST_F(ShopTest, CardsAreTradedUpToTheNextNeedAtTheirExactPrice) {
  constexpr char kLocked[] = "C005";
  // At its last level and awakening, it can use no more cards.
  constexpr char kComplete[] = "C002";
  Furnish([&](Account& account) {
    Collection collection = account.Load<Collection>();
    collection.holdings[kLocked].cards = 7;
    collection.holdings[kComplete].level = Tables().GetObjectLevelUpDataCount();
    collection.holdings[kComplete].awakenCount = Tables().GetObjectAwakenDataCount();
    account.Save(collection);
  });
  const auto trade = [&](int count, int price) {
    web().SendPurchaseCard(kLocked, fmt::format("CRYSTAL:{}", price), count, {});
    client->Settle();
  };
  const Balances before = Held();
  struct Wrong {
    int count, price;
    std::string popup;
  };
  for (const Wrong& wrong : {Wrong{4, 4 * kCardCrystals, "TEXT_SERVER_SHOP_CARDS_NOT_NEEDED"},
                             {0, 0, "TEXT_SERVER_SHOP_CARDS_NOT_NEEDED"},
                             {3, 3 * kCardCrystals - 1, "TEXT_SERVER_SHOP_PRICE_CHANGED"},
                             {-3, -3 * kCardCrystals, "TEXT_SERVER_SHOP_CARDS_NOT_NEEDED"}}) {
    trade(wrong.count, wrong.price);
    EXPECT_THAT(Popups(), ElementsAre("queued " + wrong.popup)) << wrong.count;
    EXPECT_EQ(Held(), before);
  }
  trade(3, 3 * kCardCrystals);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(state().crystal, before.crystal - 3 * kCardCrystals);
  EXPECT_EQ(state().GetObjectData(kLocked)->cardCount, 10);
  trade(1, kCardCrystals);
  EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_CARDS_NOT_NEEDED"));
  web().SendPurchaseCard(kComplete, fmt::format("CRYSTAL:{}", kCardCrystals), 1, {});
  client->Settle();
  EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_CARDS_NOT_NEEDED"));

  // Too few crystals for what the object needs.
  Furnish([&](Account& account) {
    Purse::Wallet wallet = account.Load<Purse::Wallet>();
    wallet.balances["CRYSTAL"] = kCardCrystals - 1;
    account.Save(wallet);
  });
  web().SendPurchaseCard("C006", fmt::format("CRYSTAL:{}", kCardCrystals), 1, {});
  client->Settle();
  EXPECT_THAT(Popups(), ElementsAre("queued TEXT_SERVER_SHOP_CANNOT_AFFORD"));
  EXPECT_EQ(state().crystal, kCardCrystals - 1);
}

class ShopBehindAFaultyWire : public ShopTest {
 protected:
  ShopBehindAFaultyWire() : ShopTest(true) {}
};

// The player is told, sends the purchase again under the same number, and is given the first answer: one box, paid
// once.
TEST_F(ShopBehindAFaultyWire, ALostAnswerToABoxPurchaseIsPaidOnce) {
  MakeRich();
  const BoxInfoData& row = *Tables().GetBoxInfoData("RUBYBOX");
  for (const WireFault fault : {WireFault::Dropped, WireFault::Cut, WireFault::BadStatus}) {
    const Balances before = Held();
    const std::string price = PriceOf(state().shopCardPackagePriceDataDic, "RUBYBOX");
    wire->Break("ToS_PURCHASE_PRODUCT", fault);
    Buy("SHOP_PRODUCT", "RUBYBOX", price);
    EXPECT_TRUE(wire->HasStruck());
    EXPECT_THAT(Popups(), testing::SizeIs(1));
    wire->Heal();
    Buy("SHOP_PRODUCT", "RUBYBOX", price);
    EXPECT_THAT(state().openBoxResultDatas, testing::Not(IsEmpty()));
    // One ticket or one price in rubies, and one box's gold.
    const int paid = before.best - state().bestboxticket + (before.ruby - state().ruby) / 50;
    EXPECT_EQ(paid, 1) << price;
    EXPECT_LE(state().gold - before.gold, row.gold * 1.3);
  }
  EXPECT_EQ(wire->Served("ToS_PURCHASE_PRODUCT"), 6);
}

}  // namespace
}  // namespace tambrel::server
