// The runner's links to its pet and its capsule.

#include "run/runner/capsule.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"

namespace tambrel {

void Player::SetPet(Ref<Pet> newPet) {
  pet = newPet;
  pet->SetOwner(this);
}

void Player::RemovePet() {
  if (pet) pet->SetOwner({});
  pet = {};
}

void Player::SetCapsule(Ref<Capsule> newCapsule) {
  capsule = newCapsule;
  capsule->SetOwner(this);
}

void Player::RemoveCapsule() {
  if (capsule) capsule->SetOwner({});
  capsule = {};
}

}  // namespace tambrel
