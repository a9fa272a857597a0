/*
 * Draws an equipment slot and keeps a copy of its data for the info button. RefeshData starts from
 * a blank slot, with the labels and gauge hidden and the icon's scale reset, and then takes the
 * locked or the open branch. That lets one slot show different pieces in turn.
 */
#include "screens/shop/ui_content_equipment.h"

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "engine/animation/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/camp/ui_global_equipment_info.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// Where the gauge begins over a background of two, three and four steps: the cards from one awakening to the next.
constexpr float kGaugeLeftOfAwakening[] = {-32, -50, -68};
constexpr int kMaxAwakening = 3;

void ShowSprite(Image& image, const std::string& sprite, std::string_view color) {
  image.SetSprite(sprite);
  // Sprites can differ in size, so the widget is fitted after the new one is set.
  image.FitToContent();
  image.color = Util::HexToColor(color);
}

}  // namespace

DEFINE_COMPONENT(UIContentEquipment) {
  FIELDS(btnInfo, textureIcon, lblAwake, lblMax, sprGauge, sprGaugeBg);
  OPTIONAL_FIELDS(tweenScale);
}

void UIContentEquipment::OnStart() { btnInfo->SetDelegateOnClick({this, &UIContentEquipment::OnClickInfo}); }

void UIContentEquipment::RefeshData(const EquipmentData& equipment, bool isTextureAlhpa, bool isActivePurchase) {
  // A copy, so a later click does not depend on the caller's object still existing.
  equipmentData = equipment;
  isActivePurchaseBtn = isActivePurchase;
  for (const Ref<Widget>& part :
       {Ref<Widget>(lblAwake), Ref<Widget>(lblMax), Ref<Widget>(sprGauge), Ref<Widget>(sprGaugeBg)}) {
    part->SetActive(false);
  }
  // Stops a pop that may still be running before the icon's scale is put back to 1.
  if (tweenScale) tweenScale->SetEnabled(false);
  textureIcon->texture = ResourceManager::GetEquipmentImage(equipment.id);
  textureIcon->GetNode().SetLocalScale(Vec3(1));

  // The gauge's background serves as the lock here. With isTextureAlhpa the icon fades and the
  // lock is white; without it the icon is opaque and the lock black.
  if (!equipment.isOpen) {
    textureIcon->SetGrey(true);
    textureIcon->color = Util::HexToColor(isTextureAlhpa ? "FFFFFF99" : "FFFFFFFF");
    sprGaugeBg->SetActive(true);
    ShowSprite(*sprGaugeBg, "Common_Icon_Lock07", isTextureAlhpa ? "FFFFFFFF" : "000000FF");
    return;
  }

  textureIcon->SetGrey(false);
  textureIcon->color = Util::HexToColor("FFFFFFFF");
  const int awake = equipment.awakeCount;
  if (awake > 0) {
    lblAwake->SetActive(true);
    lblAwake->SetText(std::to_string(awake));
  }
  // Keeps the index inside the three gauge positions. Awakening 2 reads "2", starts the gauge at
  // -68 and uses background 4; awakening 3 shows lblMax and leaves the background hidden.
  if (awake >= 0 && awake < kMaxAwakening) {
    sprGauge->GetNode().SetLocalPosition(Vec3(kGaugeLeftOfAwakening[awake], 0, 0));
    sprGaugeBg->SetActive(true);
  } else if (awake == kMaxAwakening) {
    lblMax->SetActive(true);
  }
  ShowSprite(*sprGaugeBg, Format("Common_Bg_Equipment_{0}", awake + 2), "FFFFFFFF");
  if (equipment.count >= 1) {
    sprGauge->SetActive(true);
    ShowSprite(*sprGauge, Format("Common_Gauge_Equipment_{0}", equipment.count), "FFFFFFFF");
  }
}

void UIContentEquipment::StartScaleing() {
  if (!tweenScale) return;
  tweenScale->SetEnabled(true);
  // Rewinds first, so that a second call plays the pop from its start again.
  tweenScale->ResetToBeginning();
  tweenScale->PlayForward();
}

void UIContentEquipment::OnClickInfo() {
  // Until the first RefeshData there is no piece to show, and a click does nothing.
  if (equipmentData) UIGlobalEquipmentInfo::Instance()->Open(*equipmentData, isActivePurchaseBtn);
}

}  // namespace tambrel
