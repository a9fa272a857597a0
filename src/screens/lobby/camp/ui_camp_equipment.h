#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "screens/lobby/camp/ui_camp_detail_base.h"

namespace tambrel {

class Label;
class UIContentEquipment;
struct ObjectBaseData;

// The camp's equipment page: how the object's equipment level is made up, and a slot for each of its pieces.
class UICampEquipment final : public UICampDetailBase {
  COMPONENT(UICampEquipment, UICampDetailBase);

 public:
  // Sets the object and refreshes both halves of the page.
  void RefreshData(std::shared_ptr<ObjectBaseData> object);
  void RefreshTextDatas();
  // Slots past the object's pieces are hidden.
  void RefreshEquipments();
  // The costume bonus button of the other pages; this page has none.
  void OnClickCostumeBonus() {}

  void RefreshPage(const std::shared_ptr<ObjectBaseData>& data, const std::string& selectedCostume) override;
  void OnCreate() override;

  std::shared_ptr<ObjectBaseData> objectData;

 private:
  Ref<Label> lblEquipmentOpenInfoText, lblEquipmentAwakeInfoText, lblEquipmentBounsInfoText, lblEquipmentAllText;
  Ref<Label> lblEquipmentOpenInfoValue, lblEquipmentAwakeInfoValue, lblEquipmentBounsInfoValue, lblEquipmentAllValue;
  std::vector<Ref<UIContentEquipment>> uiContentEquipmentList;

  // A working position for the value labels.
  Vec3 vec{0, 0, 0};
  // The total's gradient, as the template gives it; off is white on white.
  Color allGradientTop, allGradientBottom;
};

}  // namespace tambrel
