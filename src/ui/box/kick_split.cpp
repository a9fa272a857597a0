/*
 * Decides how many kicks empty a box and what each one yields. The currencies present are counted
 * first, since more kinds mean fewer kicks for each; every total is then split by random
 * percentages. A box takes at most four kicks, when two currencies take two each. All chance goes
 * through the draw function, so a fixed one gives repeatable results.
 */
#include "ui/box/kick_split.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/app/math_datas.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "ui/currency/bounce_coin_data.h"

namespace tambrel {
namespace {

// The percentage of a total, rounded half up. The product is taken in 64 bits, so that a large total cannot wrap.
int PercentOf(int64_t total, int percent) { return MathDatas::RoundToInt(static_cast<float>(total * percent) * 0.01f); }

// How many kicks a currency takes when the box holds `currencies` kinds.
int KicksFor(int currencies, const KickDraw& draw) {
  // Returns before drawing, so three currencies use up no random number here.
  if (currencies >= 3) return 1;
  const int roll = draw(0, 99);
  if (currencies == 2) return roll < 50 ? 1 : 2;
  // One kick has a 30% chance, two 30% and three 40%.
  return roll < 30 ? 1 : roll < 60 ? 2 : 3;
}

}  // namespace

// The integer range leaves out its upper end, so 1 is added to make max reachable.
int DrawKick(int min, int max) { return Random::Range(min, max + 1); }

std::vector<int> SplitIntoKicks(int total, int kicks, const KickDraw& draw) {
  if (kicks == 2) {
    const int first = PercentOf(total, draw(30, 69));
    // The remainder, not a second rounding, keeps the sum exact. A total of 1 can split into 0 and
    // 1.
    return {first, total - first};
  }
  if (kicks == 3) {
    const int first = PercentOf(total, draw(10, 34));
    const int rest = total - first;
    // A percentage of what is left, not of the total: 1,000 with draws 20 and 50 gives 200, 400
    // and 400.
    const int second = PercentOf(rest, draw(25, 59));
    return {first, second, rest - second};
  }
  return {total};
}

std::vector<KickCoinData> MakeKickCoinDatas(int gold, int ruby, int crystalFromBox, const KickDraw& draw) {
  std::vector<std::pair<std::string_view, int>> currencies;
  for (const auto& [type, amount] : {std::pair{BounceCoinData::GOLD, gold}, std::pair{BounceCoinData::RUBY, ruby},
                                     std::pair{BounceCoinData::CRYSTAL, crystalFromBox}}) {
    if (amount > 0) currencies.emplace_back(type, amount);
  }
  std::vector<KickCoinData> kicks;
  for (const auto& [type, amount] : currencies) {
    // The kick count is drawn before the split percentages, an order that a scripted draw must
    // follow.
    for (const int share : SplitIntoKicks(amount, KicksFor(static_cast<int>(currencies.size()), draw), draw)) {
      Log::Debug("{0}: {1}", type, share);
      kicks.emplace_back(std::string(type), share);
    }
  }
  return kicks;
}

}  // namespace tambrel
