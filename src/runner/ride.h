#pragma once

#include "runner/field_character.h"

namespace tambrel {

// A mount, lying in the field or ridden.
class Ride : public FieldCharacter {
 public:
  // PENDING: rides
  int GetRideNumber() const { return 0; }
  void SetReverseEffect(bool /*reversed*/) {}
};

}  // namespace tambrel
