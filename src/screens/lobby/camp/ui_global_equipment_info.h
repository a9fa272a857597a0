#pragma once

#include <optional>
#include <string>

#include "core/web/state/equipment_data.h"
#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Image;
class Label;
class UIContentEquipment;
class UICustomButton;

// One piece of an object's equipment: what it is, how far it has come, and arrows through the object's five pieces.
// It can lead to the shop's equipment page.
class UIGlobalEquipmentInfo final : public UIGlobalBase {
  COMPONENT(UIGlobalEquipmentInfo, UIGlobalBase);

 public:
  static constexpr int kPieceCount = 5;

  static Ref<UIGlobalEquipmentInfo> Instance() { return WindowInstance<UIGlobalEquipmentInfo>(); }

  // `isActivePurchaseBtn` shows the shop button, and is kept while the arrows step through the pieces.
  void Open(const EquipmentData& equipmentData, bool isActivePurchaseBtn);
  // The piece at equipmentIndex of the object objCode; none when the store lacks either.
  std::optional<EquipmentData> GetObjectData() const;

  void OnStart() override;

 private:
  void ShowProgress(const EquipmentData& equipment);
  // Wraps from the first piece to the fifth and back. Without a piece there, the window stays as it is.
  void Step(int delta);
  void OnClickPurchase();

  Ref<UICustomButton> btnPurchase, btnArrowLeft, btnArrowRight;
  Ref<UIContentEquipment> uiContentEquipment;
  Ref<Label> lblTitle, lblName, lblDesc1, lblDesc2, lblPurchaseText;
  Ref<Image> sprBackground;

  std::string objCode;
  // From 0; -1 for an id without a piece number.
  int equipmentIndex = 0;
  bool isActivePurchaseBtn = false;
};

}  // namespace tambrel
