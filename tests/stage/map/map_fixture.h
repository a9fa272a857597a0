#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/web/state/game_play_data.h"
#include "engine/scene/world.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {

// A map manager alone in the world, without a stage driver.
class MapTest : public testing::Test {
 protected:
  struct MapText {
    std::string lands;
    std::string elements = {};
    std::string options = "NAME:Test,THEME:0";
  };

  static GameMapData Chain(const std::vector<MapText>& maps) {
    GameMapData chain;
    for (const MapText& text : maps) chain.AddMap(text.options, text.lands, text.elements);
    return chain;
  }
  void LoadChain(const std::vector<MapText>& maps) {
    GamePlayData::Get().readyMapData = std::make_shared<GameMapData>(Chain(maps));
    map->LoadMapData();
  }
  void Load(std::string lands, std::string elements = {}) { LoadChain({{std::move(lands), std::move(elements)}}); }

  // So many flat fields of four tiles on row 0.
  static std::string Flat(int fields) {
    std::string line = "0:1";
    for (int i = 1; i < fields; ++i) line += ",0:1";
    return line;
  }
  // An element line with these fields at these columns, which must be in order.
  static std::string At(const std::vector<std::pair<int, std::string>>& fields) {
    std::string line;
    int last = 0;
    for (const auto& [column, field] : fields) line += std::string(column - std::exchange(last, column), ',') + field;
    return line;
  }
  // A sign for each tile: '=' drawn, '_' invisible, ' ' cliff.
  std::string Picture(int from, int to) const {
    std::string signs;
    for (int i = from; i <= to; ++i) signs += map->IsCliffIndexX(i) ? ' ' : map->IsInvisibleLandIndexX(i) ? '_' : '=';
    return signs;
  }
  GameElementData& Element(int column, size_t place = 0) {
    const std::span<GameElementData> elements = map->GetGameElementDatas(column);
    if (place >= elements.size()) throw std::out_of_range("no element in column " + std::to_string(column));
    return elements[place];
  }

  World world;
  Ref<MapDataManager> map = Node::Create("map")->AddComponent<MapDataManager>();
};

}  // namespace tambrel
