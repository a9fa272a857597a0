#pragma once

#include <memory>
#include <vector>

#include "core/web/state/game_data.h"
#include "core/web/state/open_box_result_data.h"

namespace tambrel {

// The user state as an answer that paid these amounts of a box leaves it: the balances and what they changed by.
inline void SetBoxPayout(int gold, int ruby, int crystal) {
  GameData& data = GameData::Get();
  data.ClearChangedDatas();
  data.gold += gold;
  data.ruby += ruby;
  data.crystal += crystal;
  data.changed_Gold = gold;
  data.changed_Ruby = ruby;
  data.changed_Crystal = crystal;
  data.isChangedCurrency = gold > 0 || ruby > 0 || crystal > 0;
}

// One card of a box, which came with these crystals for a spare.
inline std::vector<std::shared_ptr<OpenBoxResultData>> CardWithCrystals(int crystals) {
  auto card = std::make_shared<OpenBoxResultData>();
  card->crystalCount = crystals;
  return {card};
}

}  // namespace tambrel
