#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"
#include "web/records/popup_payload.h"

namespace tambrel {

// One message of the system popup.
struct UISystemPopupData {
  // PENDING: system popup
  explicit UISystemPopupData(const P_Popup& /*popup*/) {}
};

// The client's one modal message box.
class UISystemPopup {
 public:
  // PENDING: system popup
  static UISystemPopup* Instance() { return &WorldState<UISystemPopup>(); }
  void Open(const UISystemPopupData& /*data*/) {}
  void Open(const std::string& /*text*/, Callback<> /*methodOK*/) {}
};

}  // namespace tambrel
