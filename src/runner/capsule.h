#pragma once

#include <string>
#include "runner/field_character.h"

namespace tambrel {

class Player;

// Follows the runner and carries the pets that it rescues.
class Capsule : public FieldCharacter {
  COMPONENT(Capsule, FieldCharacter);

 public:
  // PENDING: capsules
  void AddEnergy(int /*amount*/) {}
  void Init(const std::string& /*capsuleCode*/) {}
  void Refresh() {}
  void Show() {}
  void SetOwner(Ref<Player>) {}
  void RestorePets() {}
  void AddEnergy(float /*amount*/) {}
};

}  // namespace tambrel
