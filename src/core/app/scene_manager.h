#pragma once

#include <string>
#include <string_view>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class GameShaderEffect;
class UISceneLoadingNormal;

// The colour of the cube transition: for episodes, practice, the championship, and bosses and challenges.
enum class TransitionColorType { GREEN, YELLOW, BLUE, PUPPLE };

// Changes scenes behind the loading screen, which the new scene's controller takes down when it is ready.
class SceneManager final : public Component {
  COMPONENT(SceneManager, Component);

 public:
  static constexpr char SPLASH[] = "Splash";
  static constexpr char TITLE[] = "Title";
  static constexpr char LOBBY[] = "Lobby";
  static constexpr char GAME_PLAY[] = "GamePlay";
  // Stands between any two others, so that their assets are never held at once.
  static constexpr char CLEAR[] = "ClearScene";

  // A tip is chosen by a mode and a key. For battles the key is the battle's type, and for bosses the boss's id.
  static constexpr char LOADING_TIP_NORMAL[] = "NORMAL";
  static constexpr char LOADING_TIP_NORMAL_DEFAULT[] = "NONE";
  static constexpr char LOADING_TIP_CHAMP[] = "CHAMP";
  static constexpr char LOADING_TIP_CHAMP_SINGLE[] = "SINGLE";
  static constexpr char LOADING_TIP_BATTLE[] = "BATTLE";
  static constexpr char LOADING_TIP_BOSS[] = "BOSS";

  static Ref<SceneManager> Instance();
  void OnCreate() override;
  void OnStart() override { HideLoading(); }

  void LoadTitleScene();
  void LoadLobbyScene();
  void LoadGamePlayScene();
  void LoadScene(std::string name);
  static const std::string& GetSceneName();
  float GetLoadingProgressValue() const;

  void ViewLoading();
  void HideLoading();
  // Whether the loading screen is up, or on its way in or out.
  bool IsLoading() const { return loadingCamera->IsActiveSelf(); }
  // `onComplete` runs once the screen is covered; at once where the performance level allows no transition.
  void ShowCubeTransition(Callback<> onComplete, TransitionColorType colorType);
  void HideCubeTransition();

  void SetLoadingTipKeys(std::string modeId, std::string key);
  const std::string& GetLoadingTipModeId() const { return loadingModeId; }
  const std::string& GetLoadingTipKey() const { return loadingTipKey; }

  Ref<GameShaderEffect> loadingShaderEffect;

 private:
  void ChooseTipKeysByPlayMode();
  Task LoadSceneProcess();
  void CleanUp();

  Ref<Node> loadingCamera;
  Ref<UISceneLoadingNormal> uiNormalLoading;
  std::string targetSceneName;
  bool isLoadingClearScene = false;
  std::string loadingModeId;
  std::string loadingTipKey;
  TaskSlot sceneLoad{this};
};

}  // namespace tambrel
