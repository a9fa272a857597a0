#include "ui/windows/ui_popup_base.h"

#include "screens/lobby/lobby.h"
#include "ui/windows/popup_stack.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupBase) {}

PopupStack& UIPopupBase::Stack() const { return *Lobby::Instance()->popupStack; }

}  // namespace tambrel
