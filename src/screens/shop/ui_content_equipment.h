#pragma once

#include <optional>
#include <string>

#include "core/web/state/equipment_data.h"
#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class TextureImage;
class TweenScale;
class UICustomButton;

// One slot of an object's equipment: the piece's picture, its awakenings and the cards towards the next.
class UIContentEquipment final : public Component {
  COMPONENT(UIContentEquipment, Component);

 public:
  // A locked piece is grey, and with `isTextureAlhpa` also faded. `isActivePurchaseBtn` lets its info window sell
  // cards.
  void RefeshData(const EquipmentData& equipment, bool isTextureAlhpa, bool isActivePurchaseBtn);
  // Empty when the slot shows none.
  std::string GetEqupmentID() const { return equipmentData ? equipmentData->id : std::string(); }
  // Pops the slot once, where its template has a scale tween.
  void StartScaleing();

  void OnStart() override;

 private:
  void OnClickInfo();

  Ref<UICustomButton> btnInfo;
  Ref<TextureImage> textureIcon;
  Ref<Label> lblAwake;
  Ref<Label> lblMax;
  Ref<Image> sprGauge;
  Ref<Image> sprGaugeBg;
  Ref<TweenScale> tweenScale;

  std::optional<EquipmentData> equipmentData;
  bool isActivePurchaseBtn = false;
};

}  // namespace tambrel
