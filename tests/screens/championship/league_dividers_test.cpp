/*
 * Checks where the divider rows for leagues go in a ranking sorted from high to low, by writing
 * scores and dividers out as one line of words.
 */
#include "screens/championship/league_dividers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tambrel {
namespace {

using Row = ChampionshipRankingListData;

// Scores, with "P5" for the promotion line of league 5 and "N6" for the next line.
std::string Ranking(std::vector<int64_t> scores, int league, int expectedLeague) {
  // Indexed by league, so league n starts at 10 times n and 7 is the last.
  constexpr int64_t kCutLines[] = {0, 10, 20, 30, 40, 50, 60, 70};
  std::vector<Row> rows;
  for (const int64_t score : scores) rows.emplace_back(0, GameUserData()).score = score;
  InsertLeagueDividers(rows, league, expectedLeague, kCutLines);

  std::vector<std::string> words;
  for (const Row& row : rows) {
    const char mark = row.listType == Row::eListType::NextRank ? 'N' : 'P';
    words.push_back(row.listType == Row::eListType::Normal ? std::to_string(row.score)
                                                           : fmt::format("{}{}", mark, row.league));
  }
  return fmt::format("{}", fmt::join(words, " "));
}

TEST(LeagueDividers, StandAboveTheFirstScoreThatMissesThem) {
  // A score equal to the line has made it: 60 stays above N6 and 50 above P5.
  EXPECT_EQ(Ranking({65, 60, 50, 49}, 3, 5), "65 60 N6 50 P5 49");
  EXPECT_EQ(Ranking({45, 35}, 3, 3), "45 N4 35");
  // An expected league below the present one gets no promotion line.
  EXPECT_EQ(Ranking({45, 15}, 3, 1), "45 N4 15");
  EXPECT_EQ(Ranking({65, 61}, 3, 5), "65 61 P5");
}

TEST(LeagueDividers, AreLeftOutAtTheTopAndInAnEmptyList) {
  EXPECT_EQ(Ranking({80, 10}, 7, 7), "80 10");
  EXPECT_EQ(Ranking({65, 10}, 6, 6), "65 10");
  // An expected league past the table counts as the last, 7, whose line at 70 falls between 80 and
  // 10.
  EXPECT_EQ(Ranking({80, 10}, 6, 99), "80 P7 10");
  EXPECT_EQ(Ranking({}, 3, 5), "");
}

}  // namespace
}  // namespace tambrel
