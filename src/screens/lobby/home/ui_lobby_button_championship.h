#pragma once

#include "screens/lobby/home/ui_lobby_button_base.h"

namespace tambrel {

class Image;

// The home screen's main button: it leads to the championship, and shows the player's league and place.
class UILobbyButtonChampionship final : public UILobbyButtonBase {
  COMPONENT(UILobbyButtonChampionship, UILobbyButtonBase);

 public:
  void Init(Callback<> onClick);
  void RefreshToEnable();

 private:
  Ref<Label> lblPlay;
  Ref<Node> objBubble;
  Ref<Label> lblBubble;
  Ref<Image> sprChampionship;
};

}  // namespace tambrel
