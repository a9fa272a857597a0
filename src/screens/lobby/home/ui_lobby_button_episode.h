#pragma once

#include "screens/lobby/home/ui_lobby_button_base.h"

namespace tambrel {

// Leads to the story, and tells in turn how far each episode has been played.
class UILobbyButtonEpisode final : public UILobbyButtonBase {
  COMPONENT(UILobbyButtonEpisode, UILobbyButtonBase);

 public:
  void Init(Callback<> onClick);

 private:
  Task RefreshInfoProcess();

  TaskSlot rotation{this};
};

}  // namespace tambrel
