#pragma once

#include "boss/boss_object_types.h"
#include "runner/field_object.h"

namespace tambrel {

class Player;

// A cloud or an aura of the cloud boss's stage, or its one lightning.
class BossCItem : public FieldObject {
  COMPONENT(BossCItem, FieldObject);

 public:
  using Type = BossCItemType;

  // PENDING: boss stages
  void Init(Type /*type*/, float x, float y, float /*dx*/) {
    FieldObject::Init();
    SetX(x);
    SetY(y);
  }
  void Refresh(Player& /*player*/) {}
  // Switches it off and ends its wait.
  void Disable() { SetActive(false); }
};

}  // namespace tambrel
