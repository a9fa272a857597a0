#pragma once

#include <string>
#include <string_view>

namespace tambrel {

// One thing that a box, a purchase or a reward gave: cards, a costume or a piece of equipment.
struct OpenBoxResultData {
  OpenBoxResultData() = default;
  // "2@C007*10=40#NEW". Build it before the rest of its answer is applied: it asks the store whether the card raises a
  // piece of equipment. New equipment is noted in the store's newEquipmentList.
  explicit OpenBoxResultData(std::string_view text);

  // Costumes count as cards of their object.
  bool IsCharacterCard() const { return !isEquipment && id.starts_with('C'); }
  bool IsRideCard() const { return !isEquipment && id.starts_with('R'); }
  bool IsRareCard() const { return IsCharacterCard() || IsRideCard(); }

  std::string id;
  // Cards gained, and cards owned afterwards.
  int acquireCount = 0;
  int totalCount = 0;
  bool isCostume = false;
  bool isNew = false;
  // A duplicate that was turned into crystals.
  bool isCrystal = false;
  int crystalCount = 0;
  bool isCostumeLevelUp = false;
  bool isEquipment = false;
  bool isEquipmentLevelUp = false;
};

}  // namespace tambrel
