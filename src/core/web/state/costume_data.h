#pragma once

#include <string>
#include <string_view>

#include "records/object_payloads.h"

namespace tambrel {

// One costume of an owned object. What it does comes from its table row; without one the answers are 0 or empty.
struct CostumeData {
  // The costume that an object wears when none is chosen.
  static std::string DefaultIdOf(std::string_view objectCode) { return std::string(objectCode) + "_C1"; }

  explicit CostumeData(const P_Costume& costume);

  const std::string& GetObjID() const { return objID; }
  std::string GetAbilityKey() const;
  float GetAbilityValue() const { return GetAbilityValue(level); }
  float GetAbilityValue(int atLevel) const;
  // How it is earned, and what it adds at its level.
  std::string GetCostumeDesc() const;
  std::string GetCostumeAbilityDesc() const;
  // The rarity.
  int GetSortValue() const;
  bool IsInviteFriendCostume() const;

  std::string id;
  bool isOpen;
  // Empty when the id names no owner.
  std::string objID;
  int level;
};

}  // namespace tambrel
