/*
 * Registers the scene's camera and popup stack, and hides the loading screen at the start.
 */
#include "screens/lobby/lobby.h"

#include "app/scene_manager.h"
#include "engine/render/camera.h"
#include "ui/windows/popup_stack.h"

namespace tambrel {

DEFINE_COMPONENT(Lobby) { FIELDS(lobbyMainCamera, popupStack); }

void Lobby::OnStart() { SceneManager::Instance()->HideLoading(); }

}  // namespace tambrel
