#pragma once

#include "objects/bullet_type.h"
#include "runner/field_object.h"

namespace tambrel {

class Player;

// One of the runner's shots.
class Bullet : public FieldObject {
  COMPONENT(Bullet, FieldObject);

 public:
  // PENDING: shots
  using Type = BulletType;
  void Init(Type, float /*x*/, float /*y*/, float /*dx*/, bool /*isGoldBubble*/) {}
  void Refresh(Player&) {}
  void StartBubbleScaling() {}
};

}  // namespace tambrel
