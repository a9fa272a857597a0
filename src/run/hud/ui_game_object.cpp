/*
 * Turns points of the stage into places on the HUD for a small widget. The followed coordinates
 * and the camera are kept, and Refresh works out `worldPos` from them anew; a coordinate that is
 * not followed keeps its value. The node itself moves only when a Render operation writes the
 * pose.
 */
#include "run/hud/ui_game_object.h"

#include "engine/render/camera.h"
#include "run/hud/hud_space.h"

namespace tambrel {

DEFINE_COMPONENT(UIGameObject) {}

void UIGameObject::Init() {
  ResetPos();
  worldPos = GetNode().WorldPosition();
  scale = {1, 1, GetNode().LocalScale().z};
  isFallowingWorldX = isFallowingWorldY = false;
  fallowingObjectCamera = nullptr;
  RenderScale();
}

void UIGameObject::Refresh() {
  if (!fallowingObjectCamera) return;
  const Vec2 point = StageToHud(*fallowingObjectCamera, fallowingPos);
  if (isFallowingWorldX) worldPos.x = point.x;
  if (isFallowingWorldY) worldPos.y = point.y;
}

void UIGameObject::SetPosInUIRoot(const Camera& stageCamera, Vec3 stagePoint) {
  worldPos = Vec3(StageToHud(stageCamera, stagePoint), worldPos.z);
}

void UIGameObject::SetFallowingX(float stageX, Ref<Camera> stageCamera) {
  if (stageCamera) fallowingObjectCamera = stageCamera;
  fallowingPos.x = stageX;
  isFallowingWorldX = true;
}

void UIGameObject::SetFallowingY(float stageY, Ref<Camera> stageCamera) {
  if (stageCamera) fallowingObjectCamera = stageCamera;
  fallowingPos.y = stageY;
  isFallowingWorldY = true;
}

void UIGameObject::PlaceOver(const Camera& stageCamera, Vec3 stagePoint) {
  SetPosInUIRoot(stageCamera, stagePoint);
  RenderWorldPos();
  // Writing the world place has changed the node's local one. Without reading it back, the next
  // RenderPos would return the widget to its former place.
  ResetPos();
}

}  // namespace tambrel
