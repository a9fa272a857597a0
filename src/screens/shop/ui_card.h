#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tambrel {

struct ObjectBaseData;

// A card: an object, costume or piece of equipment on its face, the shop's back behind.
class UICard : public Component {
  COMPONENT(UICard, Component);

 public:
  // PENDING: shop
  void RefreshData(std::shared_ptr<ObjectBaseData> /*objectData*/) {}
  void RefreshDataForTodayShop(const std::string& /*objectID*/) {}
  void RefreshDataForCostume(const std::string& /*costumeID*/) {}
  void RefreshDataForEquipment(const std::string& /*equipmentID*/) {}
  void RefreshCardExp(float /*cardCount*/) {}
  void RefreshEquipmentCount(float /*value*/) {}
  void RefreshCardAcquireCount(int /*n*/) {}
  void SetCoverSide() {}
  void SetInfoSide(bool /*isObjectOnly*/) {}
  bool IsCoverSide() const { return false; }
  void Disable() {}
};

}  // namespace tambrel
