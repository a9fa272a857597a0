#include "screens/lobby/lobby.h"

#include "engine/render/camera.h"
#include "ui/windows/popup_stack.h"

namespace tambrel {

DEFINE_COMPONENT(Lobby) { FIELDS(lobbyMainCamera, popupStack); }

}  // namespace tambrel
