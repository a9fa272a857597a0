// Map texts as a map bundle holds them: for each map of the chain, a line of options, one of land, one of elements.

#include <algorithm>
#include <memory>

#include "core/resources/game_map_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "fuzz_target.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// More than any stage chains.
constexpr size_t kMaxMaps = 12;

struct Stage {
  World world;
  Ref<MapDataManager> map = Node::Create("map")->AddComponent<MapDataManager>();
};

GameMapData Chain(std::string_view text) {
  std::vector<std::string> lines = Split(text, '\n');
  lines.resize(std::min((lines.size() + 2) / 3, kMaxMaps) * 3);
  GameMapData chain;
  for (size_t i = 0; i < lines.size(); i += 3) chain.AddMap(lines[i], lines[i + 1], lines[i + 2]);
  return chain;
}

// What a run asks of the map as the runner goes from its start to beyond its end.
void WalkThrough(MapDataManager& map) {
  const int end = map.GetMapEndIndexX();
  for (int x = -2; x <= end + 2; ++x) {
    map.RefreshGameOption(x);
    const float posX = static_cast<float>(x) * MapDataManager::TILE_SIZE;
    map.GetLandingPosY(posX);
    map.IsCliffIndexX(x);
    map.IsTierUpIndexX(x);
    map.IsTierDownIndexX(x);
    map.IsInvisibleLandIndexX(x);
    map.GetGradient(x);
    map.GetDistanceRate(x);
    map.GetSmallStageDistanceRate(x);
    map.GetGameElementDatas(x);
  }
  map.FindResurrectionGameElementData(0);
  map.FindEndTriggerGameElementData(0);
  map.FindGoTriggerGameElementData(0);
  map.FindNotLandHoleLand(0);
}

}  // namespace
}  // namespace tambrel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tambrel::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tambrel;
  static Stage stage;
  GamePlayData::Get().readyMapData = std::make_shared<GameMapData>(Chain(InputText(data, size)));
  MapDataManager& map = *stage.map;
  map.LoadMapData();
  WalkThrough(map);

  // What a stage does to its map in mid-run: a calculation zone comes in, and the chain's last map is laid down again
  // where a boss falls.
  const GameMapData& chain = *GamePlayData::Get().readyMapData;
  if (chain.landDatas.empty()) return 0;
  const int end = map.GetMapEndIndexX();
  map.InsertMapForCalculateZone(end / 3, 2);
  map.SetFinishMapDatas_Land(chain.landDatas.back(), chain.optionDatas.back(), end / 2);
  map.SetFinishMapDatas(chain.elementDatas.back(), end / 2, end);
  WalkThrough(map);
  AbortOnFaults();
  return 0;
}
