#include "core/resources/game_tables.h"

#include "engine/scene/world_state.h"

namespace tambrel {

const StaticData& Tables() { return WorldState<StaticData>(); }

void LoadTables(const StaticData::TextSource& source) { WorldState<StaticData>() = StaticData::Load(source); }

}  // namespace tambrel
