#pragma once

#include "runner/field_object.h"

namespace tambrel {

class Player;

// The ride's bubble in the sixth boss's stage.
class BossFBullet : public FieldObject {
  COMPONENT(BossFBullet, FieldObject);

 public:
  // PENDING: boss stages
  void Init(float x, float y, float /*dx*/) {
    FieldObject::Init();
    SetX(x);
    SetY(y);
  }
  void Refresh(Player& /*player*/) {}
  void StartBubbleScaling() {}
};

}  // namespace tambrel
