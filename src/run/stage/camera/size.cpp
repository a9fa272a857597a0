/*
 * Changes the camera's size over time and passes it on to the other cameras and the background. A
 * change sets the target first, and a task then eases towards it through SetSize, which applies
 * the scale of the UI. The target size itself is kept without that scale.
 */
#include "core/app/essential_object_manager.h"
#include "core/app/math_datas.h"
#include "engine/render/camera.h"
#include "run/runner/player.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The 3-D camera's, in degrees, at the background's smallest and largest size.
constexpr float kNearFieldOfView = 26;
constexpr float kFarFieldOfView = 40;

bool IsRunnerDying() {
  const Ref<GamePlay> game = GamePlay::Instance();
  // Without a game nobody counts as dying, so size changes still run.
  return game && game->LocalRunner().IsDying();
}

}  // namespace

// The global zoom is applied here; ChangeSize takes its size as final.
void GameCameraManager::SetCameraSize(float size, float totalSec) { ChangeSize(globalCameraZoom * size, totalSec); }

void GameCameraManager::ChangeSize(float size, float totalSec) {
  // The task eases from this former target, not from the size the camera may have reached on the
  // way to it.
  lastCameraSize = cameraSize;
  cameraSize = size;
  sizeChange.Restart(ChangeCameraSizePorcess(totalSec));
}

Task GameCameraManager::ChangeCameraSizePorcess(float totalSec) {
  const StageClock& clock = StageClock::Get();
  const float startLead = offSet.x;
  const float endLead = GetCameraSizeRate() * kNormalLead;
  for (float start = clock.time; clock.time < start + totalSec; co_await NextFrame()) {
    if (IsRunnerDying()) {
      // The start moves along with the clock, so the change stands still while the runner dies and
      // then goes on from the same progress.
      start += clock.deltaTime;
      continue;
    }
    const float progress = MathDatas::easeIn(clock.time - start, 0, 1, 1, totalSec);
    offSet.x = std::lerp(startLead, endLead, progress);
    SetSize(std::lerp(lastCameraSize, cameraSize, progress));
  }
  // The loop stops short of the full size, and with a time of 0 it does not run at all, so the
  // target is set here.
  SetSize(cameraSize);
}

void GameCameraManager::SetSize(float size) {
  realTimeSize = size;
  cam->orthographicSize = cameraSizeRateFromUI * size;
  if (stageStartEffectCam) stageStartEffectCam->orthographicSize = cam->orthographicSize * cameraSizeRateFromUI;
  if (sub3dCam) {
    // This rate leaves the UI scale out, since the field of view is multiplied by it below. A rate
    // of 0.5 gives 33 degrees before scaling. The background's rate further down is taken from the
    // scaled size.
    const float rate = GameBackgroundManager::SizeRateOf(size);
    sub3dCam->fieldOfView = std::lerp(kNearFieldOfView, kFarFieldOfView, rate) * cameraSizeRateFromUI;
  }
  if (const auto backgrounds = GameBackgroundManager::Instance()) {
    backgrounds->SetCameraSize(GameBackgroundManager::SizeRateOf(cam->orthographicSize));
  }
}

void GameCameraManager::RefreshCameraSizeRateFromUI() {
  cameraSizeRateFromUI = EssentialObjectManager::GetUiScaleFromDefaultRate();
  // Sets the target size again so that the new scale shows at once.
  SetSize(cameraSize);
}

float GameCameraManager::GetRealTimeCameraSize() const { return realTimeSize; }

void GameCameraManager::ShowSub3DCam() {
  if (sub3dCam) sub3dCam->SetActive(true);
}

void GameCameraManager::HideSub3DCam() {
  if (sub3dCam) sub3dCam->SetActive(false);
}

}  // namespace tambrel
