#pragma once

#include "engine/scene/world_state.h"
#include "screens/lobby/not_open_yet.h"
#include "web/state/equipment_data.h"

namespace tambrel {

// What a piece of equipment does at each of its steps, with a way to buy its cards.
class UIGlobalEquipmentInfo {
 public:
  // PENDING: camp
  static UIGlobalEquipmentInfo* Instance() { return &WorldState<UIGlobalEquipmentInfo>(); }
  void Open(const EquipmentData& /*equipmentData*/, bool /*isPurchaseEnabled*/) { ShowNotOpenYet(); }
};

}  // namespace tambrel
