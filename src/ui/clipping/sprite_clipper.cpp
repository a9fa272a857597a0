#include "ui/clipping/sprite_clipper.h"

#include "engine/render/renderer.h"

namespace tambrel {

DEFINE_COMPONENT(SpriteClipper) {
  FIELDS(clipWorldPosX, clipWorldPosY);
  OPTIONAL_FIELDS(targetRenderer);
}

void SpriteClipper::Update() {
  if (!targetRenderer) return;
  SetClipping(true);
  targetRenderer->shaderValues.SetFloat("_ClipPosX", clipWorldPosX);
  targetRenderer->shaderValues.SetFloat("_ClipPosY", clipWorldPosY);
}

void SpriteClipper::SetClipping(bool on) {
  if (!targetRenderer) return;
  targetRenderer->shaderValues.SetFloat("_IsUseClipPosX", on ? 1 : 0);
  targetRenderer->shaderValues.SetFloat("_IsUseClipPosY", on ? 1 : 0);
}

}  // namespace tambrel
