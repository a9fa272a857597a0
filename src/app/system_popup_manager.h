#pragma once

#include <vector>

#include "engine/scene/world_state.h"
#include "web/records/popup_payload.h"

namespace tambrel {

// Keeps the topmost layers: the queue of system popups and the waiting overlay.
class SystemPopupManager {
 public:
  // PENDING: system popup queue
  static SystemPopupManager* Instance() { return &WorldState<SystemPopupManager>(); }
  void ShowLoading(bool /*isShowLoading*/) {}
  void HideLoading() {}
  void ParsePopupData(const std::vector<P_Popup>& /*popups*/) {}
};

}  // namespace tambrel
