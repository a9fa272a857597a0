/*
 * Reads an anchor as the name of a line followed by an optional signed offset.
 */
#include "engine/widgets/edge_anchor.h"

#include <utility>

#include "engine/base/strings.h"

namespace tambrel {

bool ParseField(std::string_view text, std::optional<EdgeAnchor>& anchor) {
  static constexpr std::pair<std::string_view, float> kLines[] = {
      {"left", 0}, {"bottom", 0}, {"center", 0.5f}, {"right", 1}, {"top", 1}};
  for (const auto& [name, fraction] : kLines) {
    if (!text.starts_with(name)) continue;
    std::string_view rest = text.substr(name.size());
    // A minus stays, as the number's sign: "left+8" gives 0 and 8, "top-12" gives 1 and -12. If
    // the number cannot be read, `anchor` keeps its value.
    if (rest.starts_with('+')) rest.remove_prefix(1);
    const std::optional<float> offset = rest.empty() ? 0.0f : ParseNumber<float>(rest);
    if (offset) anchor = EdgeAnchor{fraction, *offset};
    return offset.has_value();
  }
  return false;
}

}  // namespace tambrel
