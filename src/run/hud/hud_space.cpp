/*
 * Carries stage points into the HUD through viewport coordinates, which tie the two cameras
 * together, and finds the stage camera, empty while there is no camera manager.
 */
#include "run/hud/hud_space.h"

#include "engine/render/camera.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/game_camera_manager.h"

namespace tambrel {

Vec2 StageToHud(const Camera& stageCamera, Vec3 stagePoint) {
  return Vec2(UIGamePlayBase::Instance()->mainCamera->ViewportToWorld(stageCamera.WorldToViewport(stagePoint)));
}

Ref<Camera> StageCamera() {
  const Ref<GameCameraManager> cameras = GameCameraManager::Instance();
  return cameras ? cameras->GetMainGameCamera() : nullptr;
}

}  // namespace tambrel
