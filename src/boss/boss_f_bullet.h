#pragma once

#include "runner/field_object.h"

namespace tambrel {

// The ride's bubble in the sixth boss's stage.
class BossFBullet : public FieldObject {
 public:
  // PENDING: boss stages
  void StartBubbleScaling() {}
};

}  // namespace tambrel
