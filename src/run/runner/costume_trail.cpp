/*
 * Maps a costume code to the template path and bone of its trail. A table turns known costumes
 * into a lettered name, and the rest get a name made from the code itself.
 */
#include "run/runner/costume_trail.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace tambrel {
namespace {

struct TrailSet {
  std::string_view costumePrefix;
  std::string_view name;
  // The name's last letter, for the costumes from 1 on.
  std::string_view letters;
};

constexpr TrailSet kTrailSets[] = {
    {"C001_C", "A_SuperRareTrail01", "abszcd"}, {"C002_C", "M_SuperRareTrail02", "abscd"},
    {"C003_C", "A_SuperRareTrail03", "abscd"},  {"C004_C", "M_SuperRareTrail04", "abscde"},
    {"C005_C", "A_SuperRareTrail05", "abscd"},  {"C006_C", "A_SuperRareTrail06", "abcdsef"},
    {"C007_C", "A_SuperRareTrail07", "absczd"},
};

std::string NameOf(std::string_view costumeCode) {
  for (const auto& [prefix, name, letters] : kTrailSets) {
    if (!costumeCode.starts_with(prefix)) continue;
    // "C001_C4" gives 4, so the fourth letter, z, makes "A_SuperRareTrail01z". A number that does
    // not parse becomes 0, which, like one past the letters, leads to the fallback name.
    const size_t number = ParseNumber<size_t>(costumeCode.substr(prefix.size())).value_or(0);
    if (number >= 1 && number <= letters.size()) return fmt::format("{}{}", name, letters[number - 1]);
  }
  return fmt::format("M_SuperRareTrail_{}", costumeCode);
}

}  // namespace

CostumeTrail CostumeTrail::Of(std::string_view costumeCode) {
  const bool followsBone = Contains(costumeCode, "C006") || Contains(costumeCode, "C007");
  return {.path = "TrailEffect/" + NameOf(costumeCode), .boneName = followsBone ? "fx_bone" : ""};
}

}  // namespace tambrel
