/*
 * Supplies sprite collections by theme or deco code, and deco copies by index. A collection is
 * fetched on its first request and kept in a map or a field, so later requests share it.
 * PrepareLand empties the three maps when a stage is set up, but not the fields for the named tile
 * sets.
 */
#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "engine/render/sprite_collection.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

// A theme below 0 has the looks of theme 0.
SpriteCollectionPtr LoadForTheme(std::map<int, SpriteCollectionPtr>& cache, std::string_view prefix, int theme) {
  // The key is the raw theme: -1 and 0 get separate entries, though both load the collection
  // numbered 0. An entry left empty by a failed load is tried again on the next request.
  SpriteCollectionPtr& collection = cache[theme];
  if (!collection) collection = SpriteCollection::Load(fmt::format("{}{}", prefix, std::max(theme, 0)));
  return collection;
}

}  // namespace

SpriteCollectionPtr GameObjectManager::GetTileSpriteCollectionData(int themeCode) {
  return LoadForTheme(sprCollectionDic, "Tile/Tiles_", themeCode);
}

SpriteCollectionPtr GameObjectManager::GetTriggerSpriteCollectionData(int themeCode) {
  // Theme 4 has no gates of its own.
  return LoadForTheme(triggerSprCollectionDic, "Trigger/Triggers_", themeCode == 4 ? 3 : themeCode);
}

SpriteCollectionPtr GameObjectManager::GetDecoSpriteCollectionData(const std::string& decoCode, bool isLoad) {
  // The lookup adds an empty entry even when isLoad is false. That does not block a later call
  // with isLoad true, which still searches.
  SpriteCollectionPtr& collection = decoSprCollectionDic[decoCode];
  if (!collection && isLoad) collection = SpriteCollection::Find("Deco/Decos_" + decoCode);
  return collection;
}

void GameObjectManager::LoadTileSpriteCollectionData_CalculateZone() {
  if (!sprCollections_CalculateZone) sprCollections_CalculateZone = SpriteCollection::Load("Tile/Tiles_CalculateZone");
}

void GameObjectManager::LoadTileSpriteCollectionData_CandyWorld() {
  if (!sprCollections_CandyWorld) sprCollections_CandyWorld = SpriteCollection::Load("Tile/Tiles_CandyWorld");
}

SpriteCollectionPtr GameObjectManager::GetTileSpriteCollectionData_Rainbow() {
  if (!sprCollections_Rainbow) sprCollections_Rainbow = SpriteCollection::Load("Tile/Tiles_Rainbow");
  return sprCollections_Rainbow;
}

Ref<Node> GameObjectManager::GetDecoPrefabObject(int index) const {
  // An index out of range, negative or past the end, yields a new node instead of reading outside
  // the list.
  if (index < 0 || std::cmp_greater_equal(index, decoPrefabSources.size())) return Node::Create("deco");
  return decoPrefabSources[index]->Clone({}, true);
}

}  // namespace tambrel
