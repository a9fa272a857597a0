#pragma once

#include <string>

#include "engine/scene/world_state.h"

namespace tambrel {

// Changes scenes behind the loading screen.
class SceneManager {
 public:
  // PENDING: scene changes
  static SceneManager* Instance() { return &WorldState<SceneManager>(); }
  std::string GetSceneName() const { return {}; }
  bool IsLoading() const { return false; }
  void LoadTitleScene() {}
  void LoadLobbyScene() {}
};

}  // namespace tambrel
