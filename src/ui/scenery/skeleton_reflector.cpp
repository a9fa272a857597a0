/*
 * Writes the colour and the fading band to every part of the skeleton on each update, so a change
 * of the node's height or of a field shows at the next one. With the node at y 2, a top of 0 and a
 * bottom of -3 reach the shader as 2 and -1.
 */
#include "ui/scenery/skeleton_reflector.h"

#include "engine/animation/skeleton.h"

namespace tambrel {

DEFINE_COMPONENT(SkeletonReflector) {
  FIELDS(top, bottom, color);
  OPTIONAL_FIELDS(skelAni);
}

void SkeletonReflector::Update() {
  if (!skelAni) return;
  const float floor = GetNode().WorldPosition().y;
  for (const Ref<Renderer>& part : skelAni->Parts()) {
    part->shaderValues.SetFloat("_IsUseReflect", 1);
    part->shaderValues.SetFloat("_ReflectWorldPosYTop", floor + top);
    part->shaderValues.SetFloat("_ReflectWorldPosYBottom", floor + bottom);
    part->shaderValues.SetColor("_Color", color);
  }
}

}  // namespace tambrel
