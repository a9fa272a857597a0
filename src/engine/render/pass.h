#pragma once

#include <optional>
#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace tambrel {

// Where and how one camera's draw list is drawn.
struct Pass {
  Texture* target = nullptr;  // Null is the screen.
  Rect viewport;              // In pixels, y up.
  Mat4 viewProjection;
  std::optional<Color> clearColor;
  std::span<const ShaderUse> effects;
};

}  // namespace tambrel
