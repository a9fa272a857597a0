/*
 * Plans drawn maps in memory and compares the planned text with what is expected. `SoundPlanOf`
 * must yield no errors before `Lines` splits an asset into name, land and element lines, while
 * `ExpectRefusals` wants exactly one error for each broken drawing.
 */
#include "engine/base/strings.h"
#include "tools/pack/planning.h"

namespace tambrel::pack {
namespace {

using testing::ElementsAre;

std::vector<std::string> Lines(const Plan& plan, const std::string& name) {
  return Split(plan.assets.at(name + ".txt").bytes, '\n');
}

// Land runs are cut into pieces: seven `=` give a 4-tile `1` and a 3-tile `9`, and each bare
// column gives `-1`. Elements have one field for each of the 26 columns, so both marks in column 2
// share a field, highest row first. In the raw string, four backslashes are four tiles.
TEST(PackMaps, ADrawingBecomesLandFieldsAndOneElementFieldForEachTile) {
  const Plan plan = SoundPlanOf({{"a/a.maps", R"(
legend
  * = S_1
map M THEME=3 SPEED=32
  m = MONS_1_1 DX=0 FL=N & TRG_REZ
  4 | *.*
  3 | m
  2 |          ======
  0 |=======///      \\\\____  |
)"}});
  EXPECT_THAT(Lines(plan, "M"),
              ElementsAre("NAME:M,THEME:3,SPEED:32", "0:1_3,0:9_3,0:3_3,2:9_3,2:9_3,0:6_3,0:0_3,-1,-1",
                          ",4:S_1|3:MONS_1_1:DX#0;FL#N|3:TRG_REZ,,4:S_1" + std::string(22, ',')));
  EXPECT_EQ(plan.assets.at("M.txt").destination.bundle, "map");
}

// Patterns are joined before land is cut, so `half*2` makes one 4-tile piece though two tiles
// alone fit none. `^-2` lifts row 3 to 1 and row 0 to -2. The pattern's `m` comes from its own
// file's legend.
TEST(PackMaps, PatternsAreRepeatedLiftedAndVariedForEveryWorld) {
  const Plan plan = SoundPlanOf({{"a/worlds.maps", R"(
legend
  m = NOT_FOR_OTHER_FILES
map M${w} THEME=${w} for w=1..2
  half*2 foe:kind=GHOST:THEME=19^-2
  foe
group G${w} for w=2
  M1 | M${w}
  M1
)"},
                                 {"b/patterns.maps", R"(
legend shared
  m = ${kind}
pattern half
  0 |==
pattern foe kind=PCO_1
  3 |m
  0 |===
)"}});
  EXPECT_THAT(Lines(plan, "M2"), ElementsAre("NAME:M2,THEME:2", "0:1_2,-2:9_19,0:9_2", ",,,,1:GHOST,,,3:PCO_1,,"));
  EXPECT_THAT(Lines(plan, "G2"), ElementsAre("M1|M2", "M1"));
  EXPECT_EQ(plan.assets.at("G2.txt").destination.bundle, "gmap");
}

TEST(PackMaps, RefusesWhatTheClientWouldMisread) {
  const auto map = [](const std::string& body, int line, const std::string& words) {
    return Refusal{{{"a/a.maps", "map M THEME=1\n" + body}}, "a/a.maps:" + std::to_string(line), words};
  };
  ExpectRefusals({
      map(" 0 |=====", 2, "5 tiles"),
      map(" 0 |///////", 2, "7 tiles"),
      map(" -1 |====", 2, "row -1"),
      map(" 0 |====\n 2 |   ===", 3, "column 4"),
      map(" x |====", 2, "no row"),
      map(" 4 | ?", 2, "column 2"),
      map(" s = S_1 GR=1,2\n 4 |s", 2, "without"),
      map(" s = ${what}\n 4 |s", 2, "what"),
      map(" gone", 2, "gone"),
      map(" p\npattern p\n p", 3, "uses itself"),
      map(" 0 |====\ngroup G\n M | N", 4, "\"N\""),
      map(" 0 |====\ngroup M\n M", 3, "taken"),
      map(" 0 |====\nmap N\n 0 |====", 3, "THEME"),
      map("0 |====", 2, "expected"),
  });
}

}  // namespace
}  // namespace tambrel::pack
