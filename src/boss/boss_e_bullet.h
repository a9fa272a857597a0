#pragma once

#include "boss/boss_e_bullet_type.h"
#include "runner/field_object.h"

namespace tambrel {

class Player;

// A shot in the dragon's stage: the runner's, or one that an ice mirror turned back.
class BossEBullet : public FieldObject {
  COMPONENT(BossEBullet, FieldObject);

 public:
  using Type = BossEBulletType;

  // PENDING: boss stages
  void Init(Type /*type*/, float x, float y, float /*dx*/, float /*power*/) {
    FieldObject::Init();
    SetX(x);
    SetY(y);
  }
  void Refresh(Player& /*player*/) {}
};

}  // namespace tambrel
