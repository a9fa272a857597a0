#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/world_state.h"
#include "web/records/popup_payload.h"

namespace tambrel {

class AudioManager;
class UISystemPopup;

// Keeps the topmost layers: the queue of system popups and the waiting overlay.
class SystemPopupManager {
 public:
  // PENDING: system popup queue
  static SystemPopupManager* Instance() { return &WorldState<SystemPopupManager>(); }
  void ShowLoading(bool /*isShowLoading*/) {}
  void HideLoading() {}
  void ParsePopupData(const std::vector<P_Popup>& /*popups*/) {}
  void CheckNextPopup() {}

  Ref<AudioManager> audioManager;
  Ref<Node> systemPopupCamera;
  Ref<UISystemPopup> systemPopup;
};

}  // namespace tambrel
