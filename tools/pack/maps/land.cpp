/*
 * Turns the land under a map's columns into the client's comma-separated fields. Neighbouring
 * tiles that agree are gathered into a stretch, and each stretch is cut into fields of the fixed
 * lengths in the table.
 */
#include "pack/maps/land.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"

namespace tambrel::pack {
namespace {

// A type of the client's land fields.
struct FieldKind {
  char sign;
  int length;
  int type;
};

// Of each sign, the longest first.
constexpr FieldKind kFieldKinds[] = {{'=', 4, 1}, {'=', 3, 9},  {'_', 4, 0},  {'/', 6, 7}, {'/', 4, 5},
                                     {'/', 3, 3}, {'\\', 6, 8}, {'\\', 4, 6}, {'\\', 3, 4}};

// The longest field that leaves a rest which further fields can fill. A slope is always one field.
const FieldKind* NextField(char sign, int length) {
  // Nine tiles of = cannot begin with a field of 4, as 5 would be left, so they become 3, 3 and 3.
  // Seven become 4 and 3.
  const auto canFill = [&](int rest) {
    return rest == 0 || (sign == '_' && rest % 4 == 0) || (sign == '=' && rest >= 3 && rest != 5);
  };
  const auto found = std::ranges::find_if(kFieldKinds, [&](const FieldKind& kind) {
    return kind.sign == sign && kind.length <= length && canFill(length - kind.length);
  });
  return found == std::end(kFieldKinds) ? nullptr : found;
}

void AddFields(const LandTile& first, int length, std::vector<std::string>& fields) {
  if (first.sign == ' ') {
    // A gap has one field per column, whatever its length.
    fields.insert(fields.end(), length, "-1");
    return;
  }
  if (first.row == -1) first.drawnAt->Refuse("the client reads land on row -1 as a gap");
  for (int rest = length; rest > 0;) {
    const FieldKind* kind = NextField(first.sign, rest);
    // Fails on the first pass or not at all, since a chosen field leaves a rest that can be
    // filled.
    if (!kind) {
      first.drawnAt->Refuse(
          fmt::format("{} tiles of {} in a row: = takes 3, 4, or 6 and more; _ takes fours; a slope 3, 4 or 6", length,
                      first.sign));
    }
    fields.push_back(fmt::format("{}:{}_{}", first.row, kind->type, first.theme));
    rest -= kind->length;
  }
}

}  // namespace

bool IsLandSign(char sign) { return std::ranges::count(kFieldKinds, sign, &FieldKind::sign) > 0; }

std::string LandLine(const std::vector<LandTile>& tiles) {
  std::vector<std::string> fields;
  for (auto first = tiles.begin(); first != tiles.end();) {
    // Where a tile was drawn is not compared, so equal land of two adjoining patterns is one
    // stretch: two = tiles from each make a valid 4.
    const auto end = std::find_if(first, tiles.end(), [&](const LandTile& tile) {
      return tile.sign != first->sign || tile.row != first->row || tile.theme != first->theme;
    });
    AddFields(*first, static_cast<int>(end - first), fields);
    first = end;
  }
  return Join(fields, ",");
}

}  // namespace tambrel::pack
