/*
 * Shows an overlay while the game waits, with its spinner either at once or after a delay. On
 * opens and attaches the overlay, then sets the spinner or starts the timed task that shows it;
 * Update turns it and Off hides everything. The instance is loaded from resources and kept in a
 * shared slot.
 */
#include "core/app/loading/ui_loading.h"

#include "core/app/game_shader_effect.h"
#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/time.h"
#include "engine/widgets/widget.h"

namespace tambrel {
namespace {

constexpr float kDegreesPerSecond = 200;

}  // namespace

DEFINE_COMPONENT(UILoading) { FIELDS(sprBackground, objLoading, waitSec); }

Ref<UILoading> UILoading::Instance() {
  Ref<UILoading>& instance = InstanceSlot<UILoading>();
  // Loads again whenever the slot is empty, not just the first time.
  if (!instance) instance = ResourceManager::LoadResource<UILoading>("UISystem/UILoading");
  return instance;
}

void UILoading::Open() {
  // The loading screen covers everything already.
  const Ref<SceneManager> scenes = SceneManager::Instance();
  // With no SceneManager yet, the overlay opens as usual.
  if (scenes && scenes->loadingShaderEffect->IsEnabled()) return;
  GetNode().SetParent(SystemPopupManager::Instance()->globalLoadingCamera);
  GetNode().ResetLocalPose();
  SetActive(true);
  objLoading->SetActive(false);
}

void UILoading::On(bool isShowLoading) {
  Open();
  ShowLoading(isShowLoading);
  // The quiet form starts the wait afresh, so the spinner comes waitSec, 3 by default, after the
  // latest such call.
  if (!isShowLoading) waiting.Restart(ShowAfterWait());
}

// Real time throughout: a request may be sent while the run is paused.
Task UILoading::ShowAfterWait() {
  co_await RealSeconds(waitSec);
  ShowLoading(true);
}

void UILoading::ShowLoading(bool isShowLoading) {
  sprBackground->color = Util::HexToColor(isShowLoading ? "00000066" : "00000000");
  objLoading->SetActive(isShowLoading);
  if (!isShowLoading) return;
  objLoading->SetLocalAngle(0);
  isOn = true;
}

void UILoading::Update() {
  // Subtracting turns the spinner clockwise. At 200 degrees a second, half a second of real time
  // moves it 100 degrees and a full turn takes 1.8 seconds.
  if (isOn) objLoading->SetLocalAngle(objLoading->LocalEuler().z - kDegreesPerSecond * Time::RealDelta());
}

void UILoading::Off() {
  SetActive(false);
  isOn = false;
}

}  // namespace tambrel
