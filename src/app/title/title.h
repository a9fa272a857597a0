#pragma once

#include "engine/scene/world_state.h"
#include "web/records/popup_payload.h"

namespace tambrel {

struct UISystemPopupData;

// The title scene and its login sequence.
class Title {
 public:
  // PENDING: title scene
  static Title* Instance() { return &WorldState<Title>(); }
  void OnErrorServer(const P_Popup& /*popup*/) {}
  void ExecuteSystemAction(const std::string& /*action*/, const std::string& /*link*/) {}
  void OpenUpdatePopup(const UISystemPopupData& /*data*/) {}
  void LoginFacebook() {}
  void LoginTwitter() {}
};

}  // namespace tambrel
