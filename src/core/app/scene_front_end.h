#pragma once

#include <string>
#include <utility>

#include "engine/scene/front_end_slot.h"

namespace tambrel {

// All that the scene changer, the essentials, the audio and the back key of this layer ask of the scenes made above
// them: the title, the lobby, the run and the windows over them. The game registers its own as the program starts;
// without it, scenes are absent and the changer lets go only of what this layer holds.
class SceneFrontEnd : public FrontEndSlot<SceneFrontEnd> {
 public:
  virtual ~SceneFrontEnd() = default;

  // Before the game-play scene loads: the count of its loaded objects starts again.
  virtual void ResetGamePlayProgress() = 0;
  // The loading tip's mode and key, for the run that is ready to start.
  virtual std::pair<std::string, std::string> LoadingTipKeysOfReadyRun() = 0;
  // Lets go of what the scene that leaves holds, in its order, before `targetScene` loads.
  virtual void CleanUpScene(const std::string& targetScene) = 0;
  // Whether the lobby is up at its main menu.
  virtual bool IsLobbyMainShown() = 0;
  // The window's size has changed, and the camera of the scene follows it.
  virtual void RefreshSceneCamera() = 0;
  // The pitch of the music: the run's, or 1 outside a run.
  virtual float BgmPitch() = 0;
  // The back key. False when it falls to the one-shot handlers of the run.
  virtual bool TakeBackKey() = 0;
};

}  // namespace tambrel
