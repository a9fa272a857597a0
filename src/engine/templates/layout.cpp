// Rows and columns, which are laid out once, in the blueprint.

#include "engine/templates/blueprint.h"

namespace tambrel {
namespace {

// The order matters: the values 0, 1 and 2 are used as a factor when the children are shifted.
enum class Align { Start, Center, End };
BOOST_DESCRIBE_ENUM(Align, Start, Center, End)

template <class T>
std::optional<T> TakeValue(Blueprint& blueprint, std::string_view name) {
  const Blueprint::Setting* setting = blueprint.Find(name);
  if (!setting) return std::nullopt;
  const T value = ValueOf<T>(*setting);
  // Removed once read, or BuildShape would look for a component field of that name.
  std::erase_if(blueprint.settings, [&](const Blueprint::Setting& other) { return other.name == name; });
  return value;
}

std::optional<Vec2> StatedExtent(const Blueprint& blueprint) {
  // "extent" goes before "size", so a node can take up a different room than its size says. Both
  // settings stay in place.
  const Blueprint::Setting* setting = blueprint.Find("extent");
  if (!setting) setting = blueprint.Find("size");
  return setting ? std::optional(ValueOf<Vec2>(*setting)) : std::nullopt;
}

// Returns the room that a row or column takes; nothing for any other node.
std::optional<Vec2> Arrange(Blueprint& blueprint) {
  std::vector<std::optional<Vec2>> measured;
  // Children first, because a row needs the room of the rows inside it. Plain nodes are walked
  // too, to reach layouts further down.
  for (Blueprint& child : blueprint.children) measured.push_back(Arrange(child));
  if (blueprint.layout == Blueprint::Layout::None) return std::nullopt;

  const int along = blueprint.layout == Blueprint::Layout::Row ? 0 : 1;
  // Rows grow towards positive x, columns towards negative y.
  const float direction = along == 0 ? 1.0f : -1.0f;
  const float gap = TakeValue<float>(blueprint, "gap").value_or(0.0f);
  const auto cell = TakeValue<float>(blueprint, "cell");
  const Align align = TakeValue<Align>(blueprint, "align").value_or(Align::Center);

  Vec2 room;
  for (size_t i = 0; i < blueprint.children.size(); ++i) {
    Blueprint& child = blueprint.children[i];
    std::optional<Vec2> extent = StatedExtent(child);
    if (!extent) extent = measured[i];
    if (!extent && !cell) FailAt(child.where, "a child of a row or column needs a 'size' or an 'extent'");
    const float length = cell ? *cell : (*extent)[along];
    if (i > 0) room[along] += gap;
    // Places the child's centre. Lengths 2 and 4 with a gap of 1 give centres 1 and 5 and a room
    // of 7.
    child.offset[along] += direction * (room[along] + length / 2);
    room[along] += length;
    // Across, the widest child decides; one placed by "cell" without an extent counts as 0.
    room[1 - along] = std::max(room[1 - along], extent.value_or(Vec2())[1 - along]);
  }
  // Start shifts by nothing, Center by half the room and End by all of it. For a room of 7, Center
  // shifts by 3.5, and the centres 1 and 5 of a row become -2.5 and 1.5.
  const float shift = room[along] * static_cast<float>(align) / 2;
  for (Blueprint& child : blueprint.children) child.offset[along] -= direction * shift;
  return room;
}

}  // namespace

void ArrangeLayouts(Blueprint& blueprint) { Arrange(blueprint); }

}  // namespace tambrel
