#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "engine/scene/world.h"

namespace tambrel {

// A world whose real-time clock reads 10.5 s, so that a deadline is 10 more than the seconds sent.
class RecordTest : public testing::Test {
 protected:
  RecordTest() { world.Run(10.5f); }

  // By their short names; all other tables are empty.
  static void UseTables(const std::map<std::string, std::string>& tables) {
    LoadTables([&](const std::string& assetName) -> std::optional<std::string> {
      for (const auto& [name, text] : tables) {
        if (assetName == "data_" + name + "_client") return text;
      }
      return R"({"name": ["ID"]})";
    });
  }

  World world;
  GameData& store = GameData::Get();
};

}  // namespace tambrel
