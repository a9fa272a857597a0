/*
 * Puts popups on the current lobby's stack, asked for at each use.
 */
#include "ui/windows/ui_popup_base.h"

#include "ui/windows/lobby_host.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupBase) {}

PopupStack& UIPopupBase::Stack() const { return LobbyHost::Current().Popups(); }

}  // namespace tambrel
