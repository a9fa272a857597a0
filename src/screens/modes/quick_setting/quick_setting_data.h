#pragma once

#include <string>

#include "core/web/state/object_base_data.h"

namespace tambrel {

// One choice in the list of a team's place: an object in its selected costume, or a costume.
struct QuickSettingData {
  explicit QuickSettingData(const ObjectBaseData& object)
      : code(object.GetCurrentSelectedCostume()),
        isOpen(object.isOpen),
        level(object.level),
        awakenCount(object.awakenCount),
        equipmentLevel(object.equipmentLevel) {}
  explicit QuickSettingData(const CostumeData& costume) : code(costume.id), isOpen(costume.isOpen) {}

  int TotalLevel() const { return level + equipmentLevel; }

  std::string code;
  bool isOpen;
  int level = 0;
  int awakenCount = 0;
  int equipmentLevel = 0;
};

}  // namespace tambrel
