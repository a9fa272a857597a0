#pragma once

#include <memory>
#include <string_view>

namespace tambrel {

struct GameMapData;

// Where a course's drawing begins. The runner gets there about two seconds after setting off.
inline constexpr int kCourseStartColumn = 68;

// Makes a stage of one drawing, written like the inside of a pattern (docs/content/maps.md) at any indentation. Before
// it lie a run-up and the start line, and behind it some ten seconds of flat land. These signs need no legend:
//   * star   o coin   z revival point   G start line   E finish line   C and N the ends of a calculate zone
// Throws StepFailure for a drawing that the packer would refuse.
std::shared_ptr<GameMapData> BuildCourse(std::string_view drawing);

}  // namespace tambrel
