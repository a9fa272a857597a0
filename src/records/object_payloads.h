#pragma once

#include <string>

#include "records/wire_types.h"

namespace tambrel {

// A team, as object ids.
struct P_PlaySetting {
  std::string character;
  std::string ride;
  std::string pet;
  std::string capsule;
  std::string relayChar;
  JSON_FIELDS(character, ride, pet, capsule, relayChar);
};

// The costumes chosen for a team.
struct P_CostumeSetting {
  WireMap<std::string> charCostume;
  WireMap<std::string> rideCostume;
  WireMap<std::string> petCostume;
  WireMap<std::string> capsuleCostume;
  JSON_FIELDS(charCostume, rideCostume, petCostume, capsuleCostume);
};

// One costume of an object.
struct P_Costume {
  std::string id;    // The owner's id, "_" and the costume's own part.
  std::string open;  // "OPEN" when owned.
  int level = 0;
  JSON_FIELDS(id, open, level);
};

// One piece of an object's equipment.
struct P_Equipment {
  std::string id;
  std::string open;  // "OPEN" when owned.
  int count = 0;     // Pieces collected in all.
  JSON_FIELDS(id, open, count);
};

// The player's hold on a character, ride, pet or capsule.
struct P_ObjBase {
  std::string open;  // "OPEN" when owned.
  int level = 0;
  int objCount = 0;  // Cards held.
  int awakenCount = 0;
  WireList<P_Costume> costume;
  WireList<P_Equipment> equipment;
  WireList<std::string> selectCostume;  // One costume id for each team.
  JSON_FIELDS(open, level, objCount, awakenCount, costume, equipment, selectCostume);
};

struct P_Character : P_ObjBase {};
struct P_Ride : P_ObjBase {};
struct P_Pet : P_ObjBase {};
struct P_Capsule : P_ObjBase {};

}  // namespace tambrel
