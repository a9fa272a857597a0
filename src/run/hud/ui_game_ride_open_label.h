#pragma once

#include "run/hud/ui_game_object.h"

namespace tambrel {

class Label;
class Ride;

// A speech bubble over a ride that the player does not own, which says how to get it.
class UIGameRideOpenLabel final : public UIGameObject {
  COMPONENT(UIGameRideOpenLabel, UIGameObject);

 public:
  void Init();
  void Refresh();
  void SetRide(Ref<Ride> newRide);
  bool IsSetRide() const { return static_cast<bool>(ride); }
  void Show() { SetActive(true); }
  void Hide();

 private:
  Ref<Label> lblOpenCondition;
  Ref<Label> lblNeedOpen;

  Ref<Ride> ride;
};

}  // namespace tambrel
