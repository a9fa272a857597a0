#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/render/shader.h"

namespace tambrel {

// What a program has to do. Each feature is compiled in only where it is used, which a software rasteriser repays.
struct ShaderVariant {
  const Shader* content = nullptr;
  uint8_t switches = 0;  // Of the content shader: see ShaderUse::SwitchesOn.
  bool effect = false;   // Covers the viewport; takes none of the features below.
  bool distanceField = false;
  bool tone = false;
  bool blur = false;
  bool dissolve = false;
  int clips = 0;

  auto operator<=>(const ShaderVariant&) const = default;
};

std::string VertexSource(const ShaderVariant& variant);
std::string FragmentSource(const ShaderVariant& variant);

}  // namespace tambrel
