/*
 * Builds the results of an opened box, with the best card brought to the front, and draws an index
 * by percentage weights.
 */
#include "core/app/util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "core/web/state/open_box_result_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace tambrel {

void GameData::ParseOpenBoxResultDatas(const WireList<std::string>& results, bool shuffle) {
  std::vector<std::string> texts = OrEmpty(results);
  if (shuffle) Util::ShuffleList(texts);
  openBoxResultDatas = MakeRecords<OpenBoxResultData>(texts);

  auto& cards = openBoxResultDatas;
  auto best = std::ranges::find_if(cards, &OpenBoxResultData::IsCharacterCard);
  if (best == cards.end()) best = std::ranges::find_if(cards, &OpenBoxResultData::IsRideCard);
  // Moves the best card to the front and shifts those before it back by one, so a, b, C, d becomes
  // C, a, b, d.
  if (best != cards.end()) std::rotate(cards.begin(), best, best + 1);
}

std::optional<size_t> GameData::DrawByPercent(std::span<const int> percents) {
  const int draw = Random::Range(1, 101);
  int sum = 0;
  for (size_t index = 0; index < percents.size(); ++index) {
    sum += percents[index];
    // Weights 30, 50 and 20 give running sums 30, 80 and 100, so a draw of 31 picks index 1.
    if (sum >= draw) return index;
  }
  Log::Error("Random ItemType : Item.TYPE.NONE");
  return std::nullopt;
}

}  // namespace tambrel
