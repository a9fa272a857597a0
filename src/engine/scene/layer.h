#pragma once

#include <cstdint>
#include <string_view>

namespace tambrel {

// One of up to 32 groups of nodes that cameras can tell apart. A name becomes a layer when it is first used.
struct Layer {
  // The layer "Default" is the one that `Layer{}` stands for.
  static Layer Named(std::string_view name);

  bool operator==(const Layer&) const = default;

  uint8_t index = 0;
};

struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }

  constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
  constexpr LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }
  bool operator==(const LayerMask&) const = default;

  uint32_t bits = 0;
};

// In a template a mask is a list of layer names, or "all".
bool ParseField(std::string_view text, LayerMask& mask);

}  // namespace tambrel
