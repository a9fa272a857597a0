#pragma once

#include <string>

#include "run/hud/ui_game_object.h"

namespace tambrel {

class Label;
class Player;

// The name over a runner of a race.
class UIPlayerName final : public UIGameObject {
  COMPONENT(UIPlayerName, UIGameObject);

 public:
  void Init();
  // The local runner's own tag stays blank.
  void SetPlayer(const std::string& playerId, const std::string& nickName);
  // Only while its runner is there.
  void Show();
  void Hide() { SetActive(false); }
  void Refresh();
  // The name darkens as it fades.
  void SetLabelAlphaColor(float alpha);

 private:
  Ref<Label> lblPlayerName;
  Ref<Player> targetPlayer;
  Ref<Camera> sourceCam;
};

}  // namespace tambrel
