#pragma once

#include <string>
#include <vector>

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"
#include "web/state/play_setting.h"

namespace tambrel {

// A trial run with an object that the player may not own.
class UIPopupExperience {
 public:
  // PENDING: camp
  static UIPopupExperience* Instance() { return &WorldState<UIPopupExperience>(); }
  void Open(const std::string& /*experienceID*/, const PlaySetting& /*playSetting*/,
            const std::vector<std::string>& /*costumeFaces*/, bool /*isSelectBox*/) {
    ShowNotOpenYet();
  }
};

}  // namespace tambrel
