/*
 * Shows how an object's equipment adds levels, as four captioned values above a list of equipment
 * slots. RefreshPage passes the object to RefreshData, which stores it before the texts and slots
 * are refreshed from it. Colours tell values in effect from ones not yet earned. OnCreate must run
 * before the first refresh, because that refresh can overwrite the gradient it saves.
 */
#include "screens/lobby/camp/ui_camp_equipment.h"

#include "core/app/util.h"
#include "core/web/state/object_base_data.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "screens/shop/ui_content_equipment.h"
#include "ui/widgets/captions.h"

namespace tambrel {
namespace {

constexpr std::string_view kLitColor = "77CEEE";
constexpr std::string_view kDimColor = "4B5264";
constexpr std::string_view kTotalColor = "FFFFFF";

// Each value stands this far right of its caption, on its own line.
constexpr float kValueGap = 10;
// Heights of the four values from top to bottom; only their x depends on the caption.
constexpr float kOpenY = 57, kAwakeY = 26, kBonusY = -6, kAllY = -56;

void ShowValue(Label& label, std::string text, std::string_view color) {
  label.SetText(std::move(text));
  label.color = Util::HexToColor(color);
}

}  // namespace

DEFINE_COMPONENT(UICampEquipment) {
  FIELDS(lblEquipmentOpenInfoText, lblEquipmentAwakeInfoText, lblEquipmentBounsInfoText, lblEquipmentAllText,
         lblEquipmentOpenInfoValue, lblEquipmentAwakeInfoValue, lblEquipmentBounsInfoValue, lblEquipmentAllValue,
         uiContentEquipmentList);
}

// Keeps the total label's own gradient, which RefreshTextDatas replaces with white at level 0 and
// could not restore otherwise.
void UICampEquipment::OnCreate() {
  allGradientTop = lblEquipmentAllValue->gradientTop;
  allGradientBottom = lblEquipmentAllValue->gradientBottom;
}

void UICampEquipment::RefreshPage(const std::shared_ptr<ObjectBaseData>& data, const std::string& /*selectedCostume*/) {
  RefreshData(data);
}

void UICampEquipment::RefreshData(std::shared_ptr<ObjectBaseData> object) {
  objectData = std::move(object);
  RefreshTextDatas();
  RefreshEquipments();
}

void UICampEquipment::RefreshTextDatas() {
  SetCaptions({{lblEquipmentOpenInfoText, "UI_CAMP_EQUIPMENT_OPEN"},
               {lblEquipmentAwakeInfoText, "UI_CAMP_EQUIPMENT_AWAKE"},
               {lblEquipmentBounsInfoText, "UI_CAMP_EQUIPMENT_BOUNS"},
               {lblEquipmentAllText, "UI_CAMP_EQUIPMENT_ALL_VALUE"}});
  if (!objectData) return;

  // With nothing open the first two read what the first piece would bring, in grey.
  const int open = objectData->GetOpenEquipmentCount();
  // With two pieces open this reads +2Lv lit; with none it reads +1Lv dimmed, so the number alone
  // does not show that a bonus is active.
  ShowValue(*lblEquipmentOpenInfoValue, Format("+{0}Lv", open >= 1 ? open : 1), open >= 1 ? kLitColor : kDimColor);
  const int awake = objectData->GetAllEquipmentAwakeCount();
  ShowValue(*lblEquipmentAwakeInfoValue, Format("+{0}Lv", awake >= 1 ? awake : 1), awake >= 1 ? kLitColor : kDimColor);
  // The bonus equals the number of pieces, so a set of four reads BONUS +4Lv. The number shows
  // from the start, but lights only when every piece is open.
  ShowValue(*lblEquipmentBounsInfoValue, Format("BONUS +{0}Lv", objectData->equipmentDatas.size()),
            objectData->IsOpenAllEquipment() ? kLitColor : kDimColor);
  const int level = objectData->equipmentLevel;
  ShowValue(*lblEquipmentAllValue, Format("+{0}Lv", level), level >= 1 ? kTotalColor : kDimColor);
  const bool gradient = level >= 1;
  lblEquipmentAllValue->gradientTop = gradient ? allGradientTop : Color::White();
  lblEquipmentAllValue->gradientBottom = gradient ? allGradientBottom : Color::White();

  const auto place = [this](const Ref<Label>& caption, const Ref<Label>& value, float y) {
    // A caption at x 20 that is 80 wide puts its value at 20 + 80 + 10 = 110. The captions must
    // already be set, since their width depends on the language.
    vec = Vec3(caption->GetNode().LocalPosition().x + caption->Size().x + kValueGap, y,
               value->GetNode().LocalPosition().z);
    value->GetNode().SetLocalPosition(vec);
  };
  place(lblEquipmentOpenInfoText, lblEquipmentOpenInfoValue, kOpenY);
  place(lblEquipmentAwakeInfoText, lblEquipmentAwakeInfoValue, kAwakeY);
  place(lblEquipmentBounsInfoText, lblEquipmentBounsInfoValue, kBonusY);
  place(lblEquipmentAllText, lblEquipmentAllValue, kAllY);
}

void UICampEquipment::RefreshEquipments() {
  // Without an object the count is 0, so every slot is hidden and objectData is not dereferenced
  // in the loop. Pieces beyond the number of slots are not shown.
  const size_t pieces = objectData ? objectData->equipmentDatas.size() : 0;
  for (size_t i = 0; i < uiContentEquipmentList.size(); ++i) {
    const Ref<UIContentEquipment>& slot = uiContentEquipmentList[i];
    slot->SetActive(i < pieces);
    if (i < pieces) slot->RefeshData(objectData->equipmentDatas[i], true, true);
  }
}

}  // namespace tambrel
