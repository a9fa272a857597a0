#pragma once

#include "runner/field_object.h"

namespace tambrel {

// A runner's shadow on the ground.
class Shadow : public FieldObject {
 public:
  // PENDING: shadows
  void Refresh(float /*posX*/, float /*posY*/, float /*landY*/, float /*gradient*/, bool /*isRide*/) {}
  void SetShadowAlphaColor(float /*alpha*/) {}
};

}  // namespace tambrel
