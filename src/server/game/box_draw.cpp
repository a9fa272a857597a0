/*
 * Draws what a box holds and pays it into the player's collection and purse. OpenBox seeds a
 * random source from the account and its count of opened boxes, picks from Pools, gathers the
 * picks in Gains, and lets Gains pay them and write one result text for each. GiveOne uses the
 * same payment for a single known item. Cards beyond what the player can hold, and costumes
 * already at their top level, turn into crystals.
 */
#include "server/game/box_draw.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"
#include "server/game/game_content.h"
#include "server/game/seed.h"

namespace tambrel::server {
namespace {

// The kinds of object in the order of the card odds table's rows.
constexpr std::array kKinds = {'C', 'R', 'P', 'K'};
constexpr int kMostResults = 10;

// Counts the boxes that an account has opened, so that each draws from a sequence of its own.
struct Luck {
  static constexpr std::string_view kDocumentName = "luck";
  int64_t boxes = 0;
  JSON_FIELDS(boxes);
};

std::optional<size_t> PickWeighted(const std::vector<double>& weights, RandomSource& random) {
  double total = 0;
  for (const double weight : weights) total += std::max(weight, 0.0);
  if (total <= 0) return std::nullopt;
  double draw = random.Value() * total;
  for (size_t index = 0; index < weights.size(); ++index) {
    if (weights[index] <= 0) continue;
    if (draw < weights[index]) return index;
    draw -= weights[index];
  }
  // Rounding can leave a sliver past the last weight.
  for (size_t index = weights.size(); index-- > 0;) {
    if (weights[index] > 0) return index;
  }
  return std::nullopt;
}

// The source's values reach 1, so a sure thing is not left to them.
bool Chance(double fraction, RandomSource& random) {
  return fraction >= 1 || (fraction > 0 && random.Value() < fraction);
}

// What one box can draw from.
class Pools {
 public:
  // Gathers the candidates afresh for each box. Row n of the odds table belongs to kKinds[n], and
  // a kind whose row is missing gets weight 0.
  explicit Pools(Call& call) {
    const std::vector<ObjCardProbData>& rows = call.content.Shared().GetObjCardProbDatas();
    if (rows.size() < kKinds.size())
      Log::Error("server: the card odds table has {} rows of {}", rows.size(), kKinds.size());
    for (size_t kind = 0; kind < kKinds.size(); ++kind) {
      kindWeights.push_back(kind < rows.size() ? Util::ParseFloat(rows[kind].probAbility) : 0);
    }
    for (const ObjectRow& object : call.content.Own().objects) {
      const auto kind = std::ranges::find(kKinds, object.id.front());
      // Objects whose id starts with another letter cannot be drawn from a box.
      if (kind == kKinds.end()) continue;
      const size_t index = kind - kKinds.begin();
      objects[index].push_back(object.id);
      for (const std::string& piece : PiecesOf(object.id)) pieces[index].push_back(piece);
    }
    // In the order of the lists, as the odds popup gathers them.
    for (size_t kind = 0; kind < kKinds.size(); ++kind) {
      for (const std::string& object : objects[kind]) {
        for (const std::string& costume : CostumesOf(call, object)) {
          const CostumeDetailData* row = call.content.Shared().GetCostumeDetailData(costume);
          if (!row || row->prob <= 0) continue;
          // The two lists run in parallel: PickWeighted's index into the weights is also the
          // costume's place.
          costumes.push_back(costume);
          costumeWeights.push_back(row->prob);
        }
      }
    }
  }

  std::optional<std::string> Object(RandomSource& random) const { return FromKind(objects, random); }
  std::optional<std::string> Piece(RandomSource& random) const { return FromKind(pieces, random); }
  std::optional<std::string> Costume(RandomSource& random) const {
    const std::optional<size_t> picked = PickWeighted(costumeWeights, random);
    return picked ? std::optional(costumes[*picked]) : std::nullopt;
  }

 private:
  using ByKind = std::array<std::vector<std::string>, kKinds.size()>;

  // A kind by the odds table, then evenly among its ids. A kind with none has no chance.
  std::optional<std::string> FromKind(const ByKind& ids, RandomSource& random) const {
    std::vector<double> weights = kindWeights;
    for (size_t kind = 0; kind < weights.size(); ++kind) {
      // Done on a copy, since objects and pieces share the weights but may lack different kinds.
      // The remaining kinds divide the chance in their old proportions.
      if (ids[kind].empty()) weights[kind] = 0;
    }
    const std::optional<size_t> kind = PickWeighted(weights, random);
    if (!kind) return std::nullopt;
    return PickOne(ids[*kind], random);
  }

  std::vector<double> kindWeights;
  ByKind objects;
  ByKind pieces;
  std::vector<std::string> costumes;
  std::vector<double> costumeWeights;
};

// What a box or a purchase gives, before it is paid: cards of one object or piece make one entry; each costume is one.
class Gains {
 public:
  void AddCards(const std::string& id, int cards) {
    if (cards <= 0) return;
    // 20 cards of an id and later 30 more make one entry of 50, in the place of the first.
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    if (entry != entries.end()) {
      entry->cards += cards;
    } else {
      entries.push_back({id, cards});
    }
  }
  // Not merged with an equal one, as a duplicate has an effect of its own: a level or crystals.
  void AddCostume(const std::string& id) { entries.push_back({id, 1, true}); }

  // Changes `collection` in memory only; saving it is the caller's task.
  std::vector<std::string> Pay(Call& call, Collection& collection, Purse& purse) const {
    std::vector<std::string> results;
    int crystals = 0;
    for (const Entry& entry : entries) {
      // Numbered by the results so far, so an entry that pays nothing leaves no gap in the
      // numbers.
      const auto [text, paid] = PayOne(call, collection, entry, static_cast<int>(results.size()) + 1);
      if (text.empty()) continue;
      results.push_back(text);
      crystals += paid;
    }
    purse.Add("CRYSTAL", crystals);
    return results;
  }

 private:
  struct Entry {
    std::string id;
    int cards = 0;
    bool isCostume = false;
  };
  struct Paid {
    std::string text;
    int crystals = 0;
  };

  static std::string Flagged(std::string text, bool isNew, int crystals) {
    // Crystals take precedence, so new cards that also overflow are not flagged as new.
    if (crystals > 0) return text + fmt::format("#CRYSTAL*{}", crystals);
    return isNew ? text + "#NEW" : text;
  }

  static Paid PayOne(Call& call, Collection& collection, const Entry& entry, int number) {
    const std::string object = ObjectOf(entry.id);
    const bool isListed = std::ranges::count(call.content.Own().objects, object, &ObjectRow::id) > 0;
    // Checked before `holdings` is touched, so that an unknown id leaves no holding behind.
    if (!isListed) {
      Log::Warning("server: a box names {}, which is no object of the game", entry.id);
      return {};
    }
    if (entry.isCostume) return PayCostume(call, collection, entry.id, number);
    Holding& holding = collection.holdings[object];
    if (Contains(entry.id, "_ACC")) {
      if (std::ranges::count(PiecesOf(object), entry.id) == 0) {
        Log::Warning("server: a box names {}, which is no piece of {}", entry.id, object);
        return {};
      }
      int& held = holding.equipment[entry.id];
      // With room for 3 more and 5 cards won, 3 are added and the other 2 pay
      // kCrystalsPerSpareCard each.
      const int got = std::clamp(entry.cards, 0, kPieceCards - held);
      // Must be read before `held` grows, because it is a reference into the holding.
      const bool isNew = held == 0 && got > 0;
      held += got;
      const int crystals = (entry.cards - got) * kCrystalsPerSpareCard;
      return {Flagged(fmt::format("{}@{}*{}={}", number, entry.id, got, held), isNew, crystals), crystals};
    }
    // The room is asked for before the cards are added; it depends on the object and what the
    // player has of it.
    const int got = std::clamp(entry.cards, 0, collection.CardRoom(call, object));
    const bool isNew = holding.level == 0 && holding.cards == 0 && got > 0;
    holding.cards += got;
    const int crystals = (entry.cards - got) * kCrystalsPerSpareCard;
    return {Flagged(fmt::format("{}@{}*{}={}", number, entry.id, got, holding.cards), isNew, crystals), crystals};
  }

  static Paid PayCostume(Call& call, Collection& collection, const std::string& id, int number) {
    const CostumeDetailData* row = call.content.Shared().GetCostumeDetailData(id);
    if (!row) {
      Log::Warning("server: a box names the costume {}, which has no row", id);
      return {};
    }
    TextMap<int>& costumes = collection.holdings[ObjectOf(id)].costumes;
    int* level = costumes.Find(id);
    // A costume is had at level 0; each level up to the number of its rarity's level-up rows comes with a duplicate.
    if (!level) {
      costumes[id] = 0;
      return {fmt::format("{}@{}*1=1#NEW", number, id)};
    }
    // With two level-up rows, the first copy is had at level 0, the next two raise it to 1 and 2,
    // and the fourth pays crystals.
    if (*level < call.content.Shared().GetCostumeLevelUpPriceDataCount(row->rarity)) {
      ++*level;
      return {fmt::format("{}@{}*1={}#LVUP", number, id, *level)};
    }
    return {fmt::format("{}@{}*0={}#CRYSTAL*{}", number, id, *level, kCrystalsPerSpareCostume),
            kCrystalsPerSpareCostume};
  }

  std::vector<Entry> entries;
};

// "C001#20" and "C001_C2#0.05"
struct RowEntry {
  std::string id;
  std::string figure;
};
RowEntry ReadEntry(std::string_view entry) { return {Split(entry, '#')[0], std::string(ValueAfter(entry, '#'))}; }

// The random cards come in as many bundles as the results leave room for, so that a box of 500 cards still shows
// them in ten results at most. Every card falls on an object at the same odds, bundled or not.
int BundlesFor(const BoxInfoData& box) {
  std::vector<std::string> guaranteed;
  for (const std::string& entry : box.cardProb) {
    const std::string id = ReadEntry(entry).id;
    // A repeated id counts once, since AddCards merges it into one result.
    if (std::ranges::count(guaranteed, id) == 0) guaranteed.push_back(id);
  }
  // Costumes and pieces that are only a chance count as if they came, because the bundles are
  // fixed before those draws.
  const int costumes = (box.costumeslot1 > 0 ? 1 : 0) + static_cast<int>(box.costumeProb.size());
  const int pieces = std::max(box.equipment2, 0) + (box.equipment1 > 0 ? 1 : 0);
  const int room = kMostResults - static_cast<int>(guaranteed.size()) - costumes - pieces;
  // 500 cards beside two guaranteed ids, one costume slot and up to three pieces leave 10 - 2 - 1
  // - 3 = 4 bundles. There is at least one bundle even without room, and no more than there are
  // cards.
  return std::clamp(room, 1, std::max(box.objectCard, 1));
}

int Spread(int nominal, RandomSource& random) {
  const auto [least, most] = CurrencyRange(nominal);
  const int64_t span = int64_t{most} - least + 1;
  // For 100 the range is 70 to 130, 61 numbers: a value of 0.5 gives 70 + 30 = 100. A value of 1
  // would give 131 without the cap at span - 1.
  return static_cast<int>(least + std::min(static_cast<int64_t>(random.Value() * static_cast<double>(span)), span - 1));
}

}  // namespace

std::pair<int, int> CurrencyRange(int nominal) {
  if (nominal <= 0) return {0, 0};
  // Whole numbers inside the range, so that no bound is rounded outside what the odds popup shows.
  const int64_t figure = nominal;
  // The lower bound is rounded up and the upper down: 5 gives 4 to 6, from 3.5 and 6.5. The 64-bit
  // figure keeps the products from overflowing, and the upper bound is capped to fit an int.
  return {static_cast<int>((7 * figure + 9) / 10), static_cast<int>(std::min<int64_t>(13 * figure / 10, INT32_MAX))};
}

std::vector<std::string> OpenBox(Call& call, const BoxInfoData& box, Purse& purse) {
  Luck luck = call.account.Load<Luck>();
  // The same account and count always give the same seed, so the order of the draws below is part
  // of the outcome: moving one changes what those after it yield.
  RandomSource random(SeedOf(call.account.Id(), luck.boxes, luck.boxes >> 32));
  ++luck.boxes;
  // Saved with the count raised, so that the next box, even one in the same command, draws from
  // another seed.
  call.account.Save(luck);

  const Pools pools(call);
  Gains gains;
  for (const std::string& entry : box.cardProb) {
    const RowEntry cards = ReadEntry(entry);
    // A figure that is no number counts as 0 cards, which AddCards ignores.
    gains.AddCards(cards.id, ParseNumber<int>(cards.figure).value_or(0));
  }
  const int bundles = BundlesFor(box);
  for (int bundle = 0; bundle < bundles && box.objectCard > 0; ++bundle) {
    // The remainder goes one card each to the first bundles: 10 cards in 4 bundles make 3, 3, 2
    // and 2.
    const int cards = box.objectCard / bundles + (bundle < box.objectCard % bundles ? 1 : 0);
    if (const auto object = pools.Object(random)) gains.AddCards(*object, cards);
  }
  // This column is in thousandths, so 250 is a chance of one in four; the figures in costumeProb
  // are fractions already.
  if (Chance(box.costumeslot1 / 1000.0, random)) {
    if (const auto costume = pools.Costume(random)) gains.AddCostume(*costume);
  }
  for (const std::string& entry : box.costumeProb) {
    const RowEntry costume = ReadEntry(entry);
    if (Chance(Util::ParseFloat(costume.figure), random)) gains.AddCostume(costume.id);
  }
  // equipment2 is a sure number of pieces, and equipment1 the chance, in thousandths, of one more.
  const int pieces = std::max(box.equipment2, 0) + (Chance(box.equipment1 / 1000.0, random) ? 1 : 0);
  for (int piece = 0; piece < pieces; ++piece) {
    if (const auto id = pools.Piece(random)) gains.AddCards(*id, 1);
  }
  // The box's own currencies go straight to the purse and have no entry in the results.
  purse.Add("GOLD", Spread(box.gold, random));
  purse.Add("RUBY", Spread(box.ruby, random));
  purse.Add("CRYSTAL", Spread(box.crystal, random));

  // Loaded, paid into and saved here, so the caller has no collection to save for the box.
  Collection collection = Collection::Of(call);
  std::vector<std::string> results = gains.Pay(call, collection, purse);
  call.account.Save(collection);
  return results;
}

// Pays one item into the caller's collection, which the caller must save. The text is empty when
// nothing was paid, as for an unknown id or a card count of 0.
std::string GiveOne(Call& call, Collection& collection, Purse& purse, const std::string& id, int cards) {
  Gains gains;
  // The id alone tells the kind: "C001_C2" is a costume, for which `cards` is ignored, while
  // "C001" and ids with "_ACC" are counted in cards.
  if (Contains(id, "_") && !Contains(id, "_ACC")) {
    gains.AddCostume(id);
  } else {
    gains.AddCards(id, cards);
  }
  const std::vector<std::string> results = gains.Pay(call, collection, purse);
  return results.empty() ? std::string() : results.front();
}

}  // namespace tambrel::server
