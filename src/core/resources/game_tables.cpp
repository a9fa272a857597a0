#include "core/resources/game_tables.h"

#include <utility>

#include "core/resources/box_rows.h"
#include "engine/scene/world_state.h"

namespace tambrel {

const StaticData& Tables() { return WorldState<StaticData>(); }

void AddBoxCostumeProb(std::string_view boxCode, std::string entry) {
  // The tables are the world's own; only their readers see them as constant.
  const BoxInfoData* row = WorldState<StaticData>().GetBoxInfoData(boxCode);
  if (row) const_cast<BoxInfoData*>(row)->AddCostumeProb(std::move(entry));
}

void LoadTables(const StaticData::TextSource& source) { WorldState<StaticData>().Reload(source); }

}  // namespace tambrel
