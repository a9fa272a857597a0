#pragma once

#include "runner/field_character.h"

namespace tambrel {

// A creature that the runner stomps or avoids.
class Monster : public FieldCharacter {
 public:
  // PENDING: monsters
  static void InitComboDatas() {}
};

}  // namespace tambrel
