/*
 * Adds speed times frame time to an offset on each update and passes it on as the last two parts
 * of _MainTex_ST, with the tiling held at 1.
 */
#include "ui/scenery/texture_offset_mover.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace tambrel {

DEFINE_COMPONENT(TextureOffsetMover) {
  FIELDS(moveXperSec, moveYperSec);
  OPTIONAL_FIELDS(targetRenderer);
}

void TextureOffsetMover::Update() {
  if (!targetRenderer) return;
  // Keeps the offset small so that it loses no precision over time: 0.9 plus 0.2 becomes 0.1. With
  // a negative speed it stays between -1 and 0.
  offsetX = std::fmod(offsetX + moveXperSec * Time::Delta(), 1.0f);
  offsetY = std::fmod(offsetY + moveYperSec * Time::Delta(), 1.0f);
  targetRenderer->shaderValues.SetVector("_MainTex_ST", {1, 1, offsetX, offsetY});
}

}  // namespace tambrel
