/*
 * Answers for the scenes when no other front end is registered, with neutral values such as the
 * normal tip and pitch 1.
 */
#include "core/app/scene_front_end.h"

#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"

namespace tambrel {
namespace {

class NoScenes final : public SceneFrontEnd {
 public:
  void ResetGamePlayProgress() override {}
  std::pair<std::string, std::string> LoadingTipKeysOfReadyRun() override {
    return {SceneManager::LOADING_TIP_NORMAL, SceneManager::LOADING_TIP_NORMAL_DEFAULT};
  }
  void CleanUpScene(const std::string&) override {
    // The popup manager may not exist yet, or any more.
    if (const auto popups = SystemPopupManager::Instance()) popups->CleanUpPopups();
  }
  bool IsLobbyMainShown() override { return false; }
  void RefreshSceneCamera() override {}
  float BgmPitch() override { return 1; }
  // True reports the key as handled, so it does not fall through to the run's handlers.
  bool TakeBackKey() override { return true; }
};

const SceneFrontEnd::StandIn<NoScenes> kNoScenes;

}  // namespace

}  // namespace tambrel
