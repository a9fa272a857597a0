#pragma once

#include "run/hud/ui_object_to_world_pos.h"

namespace tambrel {

class Label;
class Player;

// Counts down the taps that will free the local runner from a ghost.
class UIGhostDebuff final : public UIObjectToWorldPos {
  COMPONENT(UIGhostDebuff, UIObjectToWorldPos);

 public:
  void StartGhostDebuff();

 private:
  Task UIGhostDebuffProcess(Ref<Player> runner);
  void SetlblText(int tapCount);

  Ref<Label> lblGhostDebuffCount;
  TaskSlot counting{this};
};

}  // namespace tambrel
