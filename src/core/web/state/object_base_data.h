#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/state/costume_data.h"
#include "core/web/state/equipment_data.h"
#include "records/object_payloads.h"
#include "records/tables/object_rows.h"

namespace tambrel {

// The player's hold on one character, ride, pet or capsule, whose ids begin with C, R, P and K. Locked objects have a
// record too.
struct ObjectBaseData {
  static constexpr int UNLOCK_REQUIRE_CARD_COUNT = 10;

  static int GetMaxLevel();
  static int GetMaxAwaken();
  // The awakenings that a trial run lends with that level.
  static int GetExperienceAwaken(int level) { return std::min(level / 10, GetMaxAwaken()); }
  static int GetCostumeMaxLevel(int rarity);

  // Stands in for an object that is announced but not yet in the game.
  explicit ObjectBaseData(std::string comingSoonID);
  ObjectBaseData(std::string id, const P_ObjBase& object);

  // ---- Growing it

  bool IsOpenable() const { return !isOpen && cardCount >= UNLOCK_REQUIRE_CARD_COUNT; }
  bool IsCompleteLevelUp() const { return level >= GetMaxLevel(); }
  bool IsNeedAwakening() const;
  int GetLevelUpRequireCardCount() const;
  int GetAwakenRequireCardCount() const;
  // For whichever of the two comes next.
  int GetRequireCardCount() const;
  // The level, not the number of levels, that the gold and cards at hand would reach before an awakening is due.
  int GetPossibleLevelUpCount() const;
  // The cards that all remaining levels and awakenings take.
  int GetAcquirableCardCount() const;

  // ---- Skills and abilities. Empty for an object without an ability row

  std::span<const SkillData> GetSkillDatas() const { return GetSkillDatas(awakenCount); }
  std::span<const SkillData> GetSkillDatas(int atAwakening) const;
  std::span<const AbilityData> GetAbilityDatas() const;
  std::string GetActiveSkillDesc() const;
  // What reaching that level, or that awakening, adds.
  std::string GetIncreasedAbilityDesc(int atLevel) const;
  std::string GetIncreasedAwakeDesc(int atAwakening) const;

  // ---- Costumes

  std::string GetSelectedCostume(int team) const;
  std::string GetCurrentSelectedCostume() const;
  bool IsAvailableCostume(std::string_view costumeID) const;
  // By rarity, then by id.
  std::vector<CostumeData> GetSortedCostumeDatas() const;

  // ---- Equipment

  std::optional<EquipmentData> GetEquipmentData(std::string_view equipmentID) const;
  int GetOpenEquipmentCount() const;
  int GetAllEquipmentAwakeCount() const;
  bool IsOpenAllEquipment() const;

  std::string id;
  int level = 0;
  int awakenCount = 0;
  int cardCount = 0;
  bool isComingSoon = false;
  // One for each open piece and each of its awakenings, and one more a piece once all are open.
  int equipmentLevel = 0;
  // Never at level 0, whatever the server's flag says.
  bool isOpen = false;
  std::vector<CostumeData> costumeDatas;
  std::vector<EquipmentData> equipmentDatas;
  // By team.
  std::vector<std::string> selectedCostumes;
};

struct CharacterData : ObjectBaseData {
  using ObjectBaseData::ObjectBaseData;
};
struct RideData : ObjectBaseData {
  using ObjectBaseData::ObjectBaseData;
};
struct PetData : ObjectBaseData {
  using ObjectBaseData::ObjectBaseData;
};
struct CapsuleData : ObjectBaseData {
  using ObjectBaseData::ObjectBaseData;
};

}  // namespace tambrel
