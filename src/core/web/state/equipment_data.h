#pragma once

#include <string>

#include "records/object_payloads.h"

namespace tambrel {

// One piece of an object's equipment. Its cards awaken it, three times in all.
struct EquipmentData {
  static constexpr int kMaxCardCount = 10;

  explicit EquipmentData(const P_Equipment& equipment);

  // Whether one more card awakens it.
  bool IsLevelUp() const;

  std::string id;
  bool isOpen;
  // Cards towards the next awakening.
  int count = 0;
  int awakeCount = 0;
  int totalCount;
};

}  // namespace tambrel
