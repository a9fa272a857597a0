#pragma once

#include <cstddef>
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

  // Of a surface whose first draws are as in an earlier frame: a copy of all of it as some of those draws left it.
  Texture* copy = nullptr;
  // The whole pass is in the copy, which a later pass puts back: it only keeps its pictures as drawn.
  bool isInCopy = false;
  // The copy is put back in place of the clear and the batches before this one.
  std::optional<size_t> putsCopyBackBefore;
  // The copy is taken before this batch is drawn; the count of batches takes it after the last.
  std::optional<size_t> takesCopyBefore;
};

}  // namespace tambrel
