/*
 * Changes scenes by way of an empty one, so that the old scene's assets are released before the
 * new scene loads. The public loaders choose the loading tip, then LoadScene stores the target,
 * sets the loading screen and restarts the coroutine that does the work. targetSceneName ties the
 * parts together: the coroutine, the cleanup, the progress value and HideLoading all read it. The
 * coroutine ends once the target's load has begun, and the loading screen stays up until
 * HideLoading is called.
 */
#include "core/app/scene_manager.h"

#include "core/app/essential_object_manager.h"
#include "core/app/game_options.h"
#include "core/app/game_shader_effect.h"
#include "core/app/loading/ui_scene_loading_normal.h"
#include "core/app/scene_front_end.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/scene/scenes.h"
#include "engine/scene/single_instance.h"

namespace tambrel {
namespace {

// Strictly above medium: the medium level itself gets no transitions.
bool AreTransitionsShown() { return GameOptions::GetGamePerformanceLevel() > GameOptions::GAME_PERFORMANCE_MEDIUM; }

}  // namespace

DEFINE_COMPONENT(SceneManager) { FIELDS(loadingCamera, uiNormalLoading, loadingShaderEffect); }

Ref<SceneManager> SceneManager::Instance() { return InstanceSlot<SceneManager>(); }

void SceneManager::OnCreate() { ClaimInstance(*this); }

const std::string& SceneManager::GetSceneName() { return Scenes::CurrentName(); }

void SceneManager::SetLoadingTipKeys(std::string modeId, std::string key) {
  loadingModeId = std::move(modeId);
  loadingTipKey = std::move(key);
}

void SceneManager::LoadTitleScene() {
  SetLoadingTipKeys(LOADING_TIP_NORMAL, LOADING_TIP_NORMAL_DEFAULT);
  LoadScene(TITLE);
}

void SceneManager::LoadLobbyScene() {
  SetLoadingTipKeys(LOADING_TIP_NORMAL, LOADING_TIP_NORMAL_DEFAULT);
  LoadScene(LOBBY);
}

void SceneManager::LoadGamePlayScene() {
  SceneFrontEnd::Current().ResetGamePlayProgress();
  // Behind a cube transition, the screen that started it has chosen the tip.
  if (!IsLoading()) ChooseTipKeysByPlayMode();
  LoadScene(GAME_PLAY);
}

void SceneManager::ChooseTipKeysByPlayMode() {
  auto [modeId, key] = SceneFrontEnd::Current().LoadingTipKeysOfReadyRun();
  SetLoadingTipKeys(std::move(modeId), std::move(key));
}

void SceneManager::LoadScene(std::string name) {
  // The name must be stored first, since HideLoading on the next line and the coroutine later both
  // read it.
  targetSceneName = std::move(name);
  // The title loads without a loading screen. With TITLE as the target, HideLoading leaves the
  // resolution mode alone.
  targetSceneName == TITLE ? HideLoading() : ViewLoading();
  GameData::Get().ClearChangedDatas();
  sceneLoad.Restart(LoadSceneProcess());
}

Task SceneManager::LoadSceneProcess() {
  // While this is set the progress reads 0. Without it, a progress bar would fill for the clear
  // scene and then jump back for the real one.
  isLoadingClearScene = true;
  Scenes::Load(CLEAR);
  // Cleanup starts only when no scene is loading any more, so it does not overlap the change to
  // the clear scene.
  co_await Until([] { return !Scenes::IsLoading(); });
  CleanUp();
  // The views and popups are gone by the next frame, and their assets can follow.
  co_await NextFrame();
  ResourceManager::Instance()->UnloadAllAssets(true);
  // Lowered before the last load, so that the progress now follows the target scene.
  isLoadingClearScene = false;
  Scenes::Load(targetSceneName);
}

void SceneManager::CleanUp() { SceneFrontEnd::Current().CleanUpScene(targetSceneName); }

float SceneManager::GetLoadingProgressValue() const {
  return isLoadingClearScene || targetSceneName.empty() ? 0.0f : Scenes::LoadProgress();
}

void SceneManager::ViewLoading() {
  // This camera is also the state behind IsLoading, so switching it on marks loading as begun.
  loadingCamera->SetActive(true);
  uiNormalLoading->StartLoading();
  EssentialObjectManager::Instance()->frameCamShader->SetEnabled(false);
}

// Also runs from OnStart, when no target has been set; then it only hides things. The resolution
// mode follows the scene last requested through LoadScene.
void SceneManager::HideLoading() {
  loadingCamera->SetActive(false);
  uiNormalLoading->FinishLoading();
  loadingShaderEffect->SetEnabled(false);

  if (targetSceneName == LOBBY && SceneFrontEnd::Current().IsLobbyMainShown()) {
    EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_LobbyMain();
  } else if (targetSceneName == GAME_PLAY) {
    EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_GamePlay();
  }
}

void SceneManager::ShowCubeTransition(Callback<> onComplete, TransitionColorType colorType) {
  // The camera stays untouched here, so IsLoading does not become true, and a following
  // LoadGamePlayScene chooses the tip itself. With a transition the camera is on, and the tip
  // already set is kept.
  if (!AreTransitionsShown()) return onComplete();
  loadingCamera->SetActive(true);
  uiNormalLoading->ShowCubeTransition(std::move(onComplete), colorType);
}

void SceneManager::HideCubeTransition() {
  // Without transitions the ordinary loading screen is what covers the change, so that is what
  // must be taken down.
  AreTransitionsShown() ? uiNormalLoading->HideCubeTransition() : HideLoading();
}

}  // namespace tambrel
