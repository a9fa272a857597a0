#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// The overlay that guides a new player through the lobby.
class UIPopupTutorial {
 public:
  // PENDING: guided tutorials
  static UIPopupTutorial* Instance() { return &WorldState<UIPopupTutorial>(); }
  enum class TutorialType { FORCE_0 = 0, FORCE_4 = 4, FORCE_6 = 6, FORCE_10 = 10, PRACTICE_0 = 13, GUILD = 16 };
  static bool IsOpen() { return false; }
  void Open(TutorialType, Callback<> /*onComplete*/) {}
  void NextTutorialText() {}
  // The line that the overlay shows.
  int GetTutorialTextDataIndex() const { return 0; }
  void Close() {}
  // After a level-up in the camp.
  void CheckCharacterLevel() {}
};

}  // namespace tambrel
