#pragma once

#include "boss/boss_object_types.h"
#include "engine/animation/skeleton.h"
#include "runner/field_object.h"

namespace tambrel {

class Player;

// A water or ice attack of the dragon.
class BossEItem : public FieldObject {
  COMPONENT(BossEItem, FieldObject);

 public:
  using Type = BossEItemType;

  // PENDING: boss stages
  void Init(Type /*type*/, float /*power*/, float x, float y, float /*dx*/, float /*dy*/, float /*angle*/,
            float /*delay*/, Bone /*delayFollowBone*/) {
    FieldObject::Init();
    SetX(x);
    SetY(y);
  }
  void Refresh(Player& /*player*/) {}
};

}  // namespace tambrel
