#pragma once

#include "objects/item/item_type.h"
#include "runner/field_object.h"

namespace tambrel {

// What a block sends to heal the cube boss.
class BossDItem : public FieldObject {
  COMPONENT(BossDItem, FieldObject);

 public:
  // PENDING: boss stages
  void Init(float x, float y, float /*dx*/, ItemType /*itemType*/) {
    FieldObject::Init();
    SetX(x);
    SetY(y);
  }
  void StartBossAttackProcess() {}
};

}  // namespace tambrel
