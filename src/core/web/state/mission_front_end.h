#pragma once

#include <memory>

#include "core/web/state/mission_data.h"
#include "engine/scene/callback.h"
#include "engine/scene/front_end_slot.h"

namespace tambrel {

// All that the mission manager asks of the screens above it. The game's own lives with the screens of missions.
class MissionFrontEnd : public FrontEndSlot<MissionFrontEnd> {
 public:
  virtual ~MissionFrontEnd() = default;

  // Does nothing outside the lobby.
  virtual void RefreshMenus() = 0;
  // The lobby is the current scene, and has room for a toast.
  virtual bool IsLobbyFree() = 0;
  virtual bool IsTutorialOpen() = 0;
  virtual bool IsMissionPopupOpen() = 0;
  virtual void OpenToast(const TextMap<MissionList>& missionsByGroup) = 0;
  virtual void OpenScroll(const std::shared_ptr<MissionData>& scroll, Callback<> onClosed) = 0;
};

}  // namespace tambrel
