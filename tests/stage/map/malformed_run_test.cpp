// Maps that a careless hand wrote, played through rather than only read.

#include <gtest/gtest.h>

#include "core/resources/game_map_data.h"
#include "engine/base/random.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/map_data_manager.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

using MalformedMaps = RunTest;

// Real codes with options that mean nothing, codes that mean nothing, and scraps of the syntax.
constexpr std::string_view kEntries[] = {
    "4:MONS_1_1:DX#x;FL#;GD#",
    "2:MONS_9_9",
    "3:RIDE",
    "3:RIDE:CODE#",
    "3:PET",
    "3:PET:CODE#",
    "3:PET:CODE#RAN",
    "0:TRG_REZ",
    "0:TRG_NOPE:X#1",
    "0:TRG_ZN:NM#",
    "2:TRG_DC:COS_ID#",
    "1:PD_",
    "1:PD_nothing",
    "1:DECO_nothing:Z#x",
    "5:SL_1:LNUM#x;LCODE#",
    "5:SL_",
    "5:RL_9:LAND_H#x",
    "2:FB_9",
    "2:BB:DX#;DY#",
    "2:MC",
    "6:S_9",
    "6:C_",
    "6:ST_7",
    "6:WRP:TS#x;C_SIZE#x;C_OFFSET#;C_VPY#Y",
    "6:CB",
    "6:WB",
    "6:RANDOM",
    "2:GHOST",
    "2:PCO_3",
    "2:BMONS_9",
    "2:RINGCANDY:TIX#x",
    "x:S_1",
    "2147483647:S_1",
    "-2147483648:C_1",
    ":",
    "::",
    "|",
    "#",
};

std::string Noise(RandomSource& random, int fields, bool isLand) {
  constexpr std::string_view kLandFields[] = {"0:1", "0:x",    "2:3_x",   "1:8", "-1",  "",          "5",
                                              ":",   "0:1_19", "0:1_999", "x:9", "0:0", "99999999:1"};
  std::string line;
  for (int field = 0; field < fields; ++field) {
    if (field > 0) line += ',';
    if (isLand) {
      line += kLandFields[random.Range(0, int{std::size(kLandFields)})];
      continue;
    }
    for (int entry = random.Range(0, 3); entry > 0; --entry) {
      line += kEntries[random.Range(0, int{std::size(kEntries)})];
      if (entry > 1) line += '|';
    }
  }
  return line;
}

TEST_F(MalformedMaps, AreStreamedAndPlayedWithoutAFault) {
  Start({.course = "0 |====|"});
  RandomSource random(11);
  std::string flat = "0:1";
  for (int field = 1; field < 50; ++field) flat += ",0:1";

  GameMapData chain;
  // No name and no theme, a key given twice, and values that are no numbers.
  chain.AddMap("SPEED:fast,SPEED:40,OPENING:x,DPS:", flat, Noise(random, 200, false));
  chain.AddMap("", "", "");
  chain.AddMap("THEME:999", flat, Noise(random, 150, false));
  chain.AddMap("NAME:,THEME:x", Noise(random, 60, true), Noise(random, 250, false));
  MapDataManager& map = *MapDataManager::Instance();
  const int appendedFrom = map.GetMapEndIndexX() + 1;
  map.AddGameMapData(chain);

  // Picked up after every hurt, the runner goes on until it falls or the land runs out.
  Runner().SetMaxPower(1'000'000);
  for (int second = 0; second < 90 && !Stage().IsGameEndProcessing() && Runner().GetIndexX() < map.GetMapEndIndexX();
       ++second) {
    Runner().SetPower(1'000'000);
    driver->Wait(1);
  }
  EXPECT_GT(Runner().GetIndexX(), appendedFrom + 200) << "the runner is stuck in the first of them";
  // What it did not reach is put on the stage all the same.
  GameObjectManager::Instance()->DrawMap(map.GetMapEndIndexX());
  driver->Wait(1);
}

}  // namespace
}  // namespace tambrel
