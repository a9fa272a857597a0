#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/world_state.h"

namespace tambrel {

struct CostumeData;
struct EquipmentData;
struct OpenBoxResultData;

// Celebrates a new costume, piece of equipment or object, one after another.
class UIGlobalUnLock {
 public:
  // PENDING: shop
  static UIGlobalUnLock* Instance() { return &WorldState<UIGlobalUnLock>(); }
  void OpenNewCostume(const CostumeData& /*costumeData*/, bool /*isQueue*/) {}
  void OpenLevelUpCostume(const CostumeData& /*costumeData*/, bool /*isQueue*/) {}
  void OpenNewEquipment(const EquipmentData& /*equipmentData*/, bool /*isQueue*/) {}
  void OpenLevelUpEquipment(const EquipmentData& /*equipmentData*/, bool /*isQueue*/) {}
  void OpenNewObject(const std::string& /*objectID*/, Callback<> /*onClosePopup*/) {}
  void OpenCostumeFromReward(const OpenBoxResultData& /*result*/) {}
};

}  // namespace tambrel
