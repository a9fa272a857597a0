#pragma once

#include "runner/field_character.h"

namespace tambrel {

// The danger that chases the runner from behind.
class GameRedZone : public FieldCharacter {
 public:
  // PENDING: red zone
  void Show() {}
  void Hide() {}
  const FieldHitBox& GetHitBox() const { return hitbox; }
};

}  // namespace tambrel
