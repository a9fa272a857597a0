#pragma once

#include "engine/scene/component.h"
#include "engine/scene/front_end_slot.h"

namespace tambrel {

class AudioManager;
class Camera;
class PopupStack;

// What the kit's lobby windows ask of the lobby that shows them: the stack its popups open on, the camera its panels
// hang under, its sounds, and its way back. The lobby registers its own as the program starts; without it these act
// as if no lobby were up.
class LobbyHost : public FrontEndSlot<LobbyHost> {
 public:
  virtual ~LobbyHost() = default;

  virtual PopupStack& Popups() = 0;
  virtual Ref<Camera> MainCamera() = 0;
  // Empty while no lobby is up.
  virtual Ref<AudioManager> Audio() = 0;
  virtual void GoBack() = 0;
  virtual void SetTouchable(bool value) = 0;
};

}  // namespace tambrel
