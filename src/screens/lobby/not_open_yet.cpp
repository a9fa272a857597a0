#include "screens/lobby/not_open_yet.h"

#include <string_view>

#include "engine/templates/templates.h"
#include "resources/text_data_manager.h"
#include "screens/lobby/lobby.h"
#include "ui/overlays/ui_global_notice.h"

namespace tambrel {

void ShowNotOpenYet() { UIGlobalNotice::Instance()->Open(TextDataManager::GetText("UI_LOBBY_NOT_OPEN_YET")); }

bool IsOpenYet(std::string_view templatePath) {
  if (Templates::Exists(templatePath)) return true;
  // The previous scene may have asked for it, and then nothing is on the screen yet.
  if (Lobby::Instance()->GetMenuState() == Lobby::MenuState::None) Lobby::Instance()->GoLobby();
  ShowNotOpenYet();
  return false;
}

}  // namespace tambrel
