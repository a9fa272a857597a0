#include "core/web/state/game_data.h"
#include "engine/base/format.h"
#include "run/runner/player.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

constexpr int kMaxEntries = 20;

}  // namespace

// Tells the server where runs go wrong: the map, what happened, and how far through the map.
void Player::LogHit(std::string_view kind) {
  if (hitCount >= kMaxEntries || !IsFirstRunner()) return;
  MapDataManager& map = *MapDataManager::Instance();
  if (hitCount++ > 0) hitLog += ',';
  hitLog += Format("{0}@{1}@{2}", map.GetNowStageName(), kind, map.GetSmallStageDistanceRate(TileOf(GetX())));
}

void Player::SetLogDataDictionary() const { GameData::Get().logDatas["DEAD"] = hitLog; }

}  // namespace tambrel
