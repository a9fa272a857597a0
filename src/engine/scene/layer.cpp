/*
 * Numbers layer names in order of first use and builds masks from them.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/strings.h"

namespace tambrel {

Layer Layer::Named(std::string_view name) {
  constexpr size_t kMostLayers = 32;
  static std::vector<std::string> names{"Default"};
  const size_t index = std::ranges::find(names, name) - names.begin();
  // Reached only by a new name once 32 are held; index 32 would not fit the mask's 32 bits.
  if (index == kMostLayers) throw std::length_error("there are too many layers");
  if (index == names.size()) names.emplace_back(name);
  return {static_cast<uint8_t>(index)};
}

bool ParseField(std::string_view text, LayerMask& mask) {
  mask = {};
  // Names add up, and "all" sets every bit whatever came before.
  for (const std::string_view name : Words(text))
    mask = name == "all" ? LayerMask::All() : mask.With(Layer::Named(name));
  return true;
}

}  // namespace tambrel
