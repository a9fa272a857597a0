/*
 * Turns a drawing into a playable map in memory: the text is wrapped in a run-up and a run-out,
 * put through the content packer, and the packed lines are loaded into a GameMapData.
 */
#include "drive/course.h"

#include "core/resources/game_map_data.h"
#include "drive/driver.h"
#include "engine/base/strings.h"
#include "pack/maps/maps.h"
#include "pack/plan.h"
#include "pack/source.h"

namespace tambrel {
namespace {

// Each pattern is four columns wide, so the drawing begins at 10*4 + 4 + 6*4 = 68, which
// kCourseStartColumn must match.
constexpr std::string_view kSurroundings = R"(
legend
  * = S_1
  o = C_1
  z = TRG_REZ
  G = TRG_GO
  E = TRG_END
  C = TRG_ZN NM=CL
  N = TRG_ZN NM=N
pattern flat
  0 |====|
pattern startLine
  2 |G   |
  0 |====|
pattern revival
  4 |z   |
  0 |====|
map Course THEME=1
  flat*10 startLine flat*6 drawing flat*2 revival flat*45
)";

}  // namespace

std::shared_ptr<GameMapData> BuildCourse(std::string_view drawing) {
  std::string text = "pattern drawing";
  for (const std::string& line : Split(Trim(drawing), '\n')) {
    // A drawing may add patterns of its own: their headings stay at the margin, and other lines
    // are indented beneath them.
    const bool isHeading = Trim(line).starts_with("pattern ");
    text += fmt::format("\n{}{}", isHeading ? "" : "  ", Trim(line));
  }
  text += kSurroundings;

  const pack::Source source("content/course.maps", text);
  pack::Plan plan;
  pack::PlanMaps({&source}, plan);
  if (!plan.errors.empty()) throw StepFailure(Join(plan.errors, "\n"));

  const std::vector<std::string> lines = Split(plan.assets.at("Course.txt").bytes, '\n');
  const auto maps = std::make_shared<GameMapData>();
  maps->AddMap(lines.at(0), lines.at(1), lines.at(2));
  return maps;
}

}  // namespace tambrel
