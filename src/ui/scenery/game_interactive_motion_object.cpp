/*
 * Copies the target's world x and y to the renderer's shader values on every update, so the shader
 * follows a target that moves. Nothing is written while either reference is missing.
 */
#include "ui/scenery/game_interactive_motion_object.h"

#include "engine/render/renderer.h"

namespace tambrel {

DEFINE_COMPONENT(GameInteractiveMotionObject) { OPTIONAL_FIELDS(targetObject, interactiveMotionRanderer); }

void GameInteractiveMotionObject::Update() {
  if (!targetObject || !interactiveMotionRanderer) return;
  const Vec3 target = targetObject->WorldPosition();
  interactiveMotionRanderer->shaderValues.SetFloat("_TargetX", target.x);
  interactiveMotionRanderer->shaderValues.SetFloat("_TargetY", target.y);
}

}  // namespace tambrel
