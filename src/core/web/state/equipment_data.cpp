#include "core/web/state/equipment_data.h"

#include <algorithm>
#include <array>

namespace tambrel {
namespace {

// The cards at which each awakening is reached. The very first card only opens the piece.
constexpr std::array kCardsAtAwakening = {1, 3, 6, EquipmentData::kMaxCardCount};

}  // namespace

EquipmentData::EquipmentData(const P_Equipment& equipment)
    : id(equipment.id), isOpen(equipment.open == "OPEN"), totalCount(equipment.count) {
  if (totalCount < 1 || totalCount > kMaxCardCount) return;
  awakeCount =
      static_cast<int>(std::ranges::upper_bound(kCardsAtAwakening, totalCount) - kCardsAtAwakening.begin()) - 1;
  count = totalCount - kCardsAtAwakening[awakeCount];
}

bool EquipmentData::IsLevelUp() const {
  return std::any_of(kCardsAtAwakening.begin() + 1, kCardsAtAwakening.end(),
                     [this](int cards) { return totalCount == cards - 1; });
}

}  // namespace tambrel
