#pragma once

#include "runner/field_object.h"

namespace tambrel {

// What a block sends to heal the cube boss.
class BossDItem : public FieldObject {
 public:
  // PENDING: boss stages
  void StartBossAttackProcess() {}
};

}  // namespace tambrel
