/*
 * Shows and hides a result screen, switching the resolution mode with it, and controls the cameras
 * that draw its models. A derived screen that overrides Open calls this one first.
 */
#include "run/hud/results/ui_result_base.h"

#include "core/app/essential_object_manager.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/web/state/game_data.h"
#include "engine/render/camera.h"

namespace tambrel {

DEFINE_COMPONENT(UIResultBase) { OPTIONAL_FIELDS(result3DCameras); }

void UIResultBase::Open() {
  SetActive(true);
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_GamePlayPopup();
  AppsFlyerManager::Instance()->SendRunningPartner(GameData::Get().inviteFriendId);
}

void UIResultBase::Close() {
  SetActive(false);
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_GamePlay();
}

void UIResultBase::Refresh3DCamearasFOV(float fieldOfView) {
  for (const Ref<Camera>& camera : result3DCameras) {
    // A UI scale of 1.2 turns the default 60 into 72. The product is computed from the argument,
    // so repeated calls don't add up.
    camera->fieldOfView = fieldOfView * EssentialObjectManager::GetUiScaleFromDefaultRate();
  }
}

void UIResultBase::Set3DCamerasEnabled(bool enabled) {
  for (const Ref<Camera>& camera : result3DCameras) {
    if (camera) camera->SetEnabled(enabled);
  }
}

}  // namespace tambrel
