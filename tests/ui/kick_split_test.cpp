/*
 * Checks how an amount is divided into kicks and how many kicks each currency gets. Both functions
 * take their random draws as an argument, so the tests pass in scripted answers, which makes each
 * result exact and lets the requested ranges be checked. The real draw function is tried
 * separately, over many calls, for its bounds.
 */
#include "ui/box/kick_split.h"

#include <gmock/gmock.h>

#include <climits>
#include <deque>
#include <numeric>
#include <utility>

namespace tambrel {
namespace {

using testing::ElementsAre;

// Answers with the given numbers in turn, and remembers the ranges that it was asked for.
struct ScriptedDraws {
  std::deque<int> answers;
  std::vector<std::pair<int, int>> ranges;

  KickDraw Draw() {
    // Holds a pointer to this object, which therefore has to outlive the function. There must be
    // an answer left for each draw, as front() on an empty deque is undefined.
    return [this](int min, int max) {
      ranges.emplace_back(min, max);
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    };
  }
};

TEST(KickSplit, SharesRoundHalfUpAndAddUpToTheTotal) {
  struct Case {
    int total, kicks;
    std::deque<int> draws;
    std::vector<int> shares;
  };
  // Each draw is a percentage of what is still left, and the last kick takes the rest without a
  // draw. With a total of 1, 30 % is 0.3 and rounds to 0, so the last kick gets the 1. A single
  // kick draws nothing.
  const Case cases[] = {
      {100, 3, {10, 25}, {10, 23, 67}},  // 25 % of 90 is 22.5
      {100, 3, {10, 30}, {10, 27, 63}}, {1000, 2, {45}, {450, 550}}, {1, 2, {30}, {0, 1}}, {7, 1, {}, {7}},
  };
  for (const Case& c : cases) {
    ScriptedDraws draws{c.draws};
    const std::vector<int> shares = SplitIntoKicks(c.total, c.kicks, draws.Draw());
    EXPECT_EQ(shares, c.shares) << c.total << " in " << c.kicks;
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), int64_t{0}), c.total);
  }
}

TEST(KickSplit, ALargeTotalDoesNotWrap) {
  // 2,000,000,000 × 34 is beyond 32 bits.
  ScriptedDraws draws{{34, 59}};
  const std::vector<int> shares = SplitIntoKicks(2'000'000'000, 3, draws.Draw());
  ASSERT_EQ(shares.size(), 3);
  // 34 % of the total is 680 million, and 59 % of the remaining 1,320 million is 778.8 million.
  // The shares may be off by a little, but their sum may not.
  EXPECT_NEAR(shares[0], 680'000'000, 100);
  EXPECT_NEAR(shares[1], 778'800'000, 100);
  EXPECT_EQ(int64_t{shares[0]} + shares[1] + shares[2], 2'000'000'000);
}

TEST(KickSplit, DrawsIncludeBothBoundsWritten) {
  ScriptedDraws draws{{10, 25}};
  SplitIntoKicks(100, 3, draws.Draw());
  EXPECT_THAT(draws.ranges, ElementsAre(std::pair{10, 34}, std::pair{25, 59}));
  // Replaces the recorded ranges too, so that the next expectation sees just the one draw of a
  // split in two.
  draws = {{30}};
  SplitIntoKicks(100, 2, draws.Draw());
  EXPECT_THAT(draws.ranges, ElementsAre(std::pair{30, 69}));

  // The game's own draws reach each bound.
  int lowest = INT_MAX, highest = INT_MIN;
  // There are 25 possible values, so 2000 even draws are practically certain to hit both ends.
  for (int i = 0; i < 2000; ++i) {
    const int drawn = DrawKick(10, 34);
    lowest = std::min(lowest, drawn);
    highest = std::max(highest, drawn);
  }
  EXPECT_EQ(lowest, 10);
  EXPECT_EQ(highest, 34);
}

TEST(KickSplit, KicksPerCurrencyDependOnHowManyCurrenciesThereAre) {
  const auto types = [](const std::vector<KickCoinData>& kicks) {
    std::vector<std::string> names;
    for (const auto& kick : kicks) names.push_back(kick.type);
    return names;
  };
  struct Case {
    int gold, ruby, crystal;
    std::deque<int> draws;
    std::vector<std::string> kinds;
  };
  // A lone currency draws its number of kicks: one below 30, two from 30 to 59, three from 60. Of
  // two currencies, each draws for itself: one below 50, otherwise two. Three currencies get one
  // kick each without a draw. The remaining answers are the percentages of the splits; amounts of
  // zero or less give no kick.
  const Case cases[] = {
      {1000, 0, 0, {29}, {"GOLD"}},
      {1000, 0, 0, {30, 50}, {"GOLD", "GOLD"}},
      {1000, 0, 0, {59, 50}, {"GOLD", "GOLD"}},
      {1000, 0, 0, {60, 10, 25}, {"GOLD", "GOLD", "GOLD"}},
      // Gold's kicks come first, whatever the order of the draws.
      {0, 40, 5, {49, 50, 40}, {"RUBY", "CRYSTAL", "CRYSTAL"}},
      {500, 40, 0, {50, 40, 0}, {"GOLD", "GOLD", "RUBY"}},
      {500, 40, 5, {}, {"GOLD", "RUBY", "CRYSTAL"}},
      {0, 0, 0, {}, {}},
      {-5, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    ScriptedDraws draws{c.draws};
    const auto kicks = MakeKickCoinDatas(c.gold, c.ruby, c.crystal, draws.Draw());
    EXPECT_EQ(types(kicks), c.kinds) << c.gold << " " << c.ruby << " " << c.crystal;
    // Answers left over would mean that fewer draws were made than the case describes.
    EXPECT_TRUE(draws.answers.empty());
  }
  ScriptedDraws draws{{10}};
  const auto kicks = MakeKickCoinDatas(25'000, 0, 0, draws.Draw());
  ASSERT_EQ(kicks.size(), 1);
  EXPECT_EQ(kicks[0].amount, 25'000);
  EXPECT_EQ(kicks[0].largeCoinCount, 100);
}

}  // namespace
}  // namespace tambrel
