/*
 * Finds where cut lines fall in a ranking and inserts a divider row at each place. It relies on
 * rows sorted from the highest score down.
 */
#include "screens/championship/league_dividers.h"

#include <algorithm>

namespace tambrel {

void InsertLeagueDividers(std::vector<ChampionshipRankingListData>& rows, int league, int expectedLeague,
                          std::span<const int64_t> cutLines) {
  using Row = ChampionshipRankingListData;
  const int topLeague = std::ssize(cutLines) - 1;
  if (rows.empty() || league < 0 || league >= topLeague) return;
  // Keeps the index inside cutLines.
  expectedLeague = std::min(expectedLeague, topLeague);

  const auto firstBelow = [&](int line) {
    // Looks at player rows alone, so a divider already inserted is passed over.
    return std::ranges::find_if(
        rows, [&](const Row& row) { return row.listType == Row::eListType::Normal && row.score < cutLines[line]; });
  };
  // The higher line goes in first, to stand above the other when no player is between them.
  const int nextLeague = std::max(league, expectedLeague) + 1;
  if (nextLeague < topLeague) {
    const auto place = firstBelow(nextLeague);
    if (place != rows.end()) rows.emplace(place, Row::eListType::NextRank, nextLeague);
  }
  // Searches afresh, since the insertion above invalidates iterators. Unlike the next line, this
  // one is added even at the very end.
  if (expectedLeague > league) rows.emplace(firstBelow(expectedLeague), Row::eListType::PromotionRank, expectedLeague);
}

}  // namespace tambrel
