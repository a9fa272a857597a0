#pragma once

#include "engine/scene/callback.h"
#include "records/popup_payload.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {

// For a request that the screen cannot do without: shows what went wrong, and tries again on OK.
inline Callback<const P_Popup&> RetryOnOk(Callback<> retry) {
  return [retry](const P_Popup& error) { UISystemPopup::Instance()->Open(UISystemPopupData(error).text, retry); };
}

}  // namespace tambrel
