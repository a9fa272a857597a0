/*
 * Fills one card template with an object, a costume or a piece of equipment. Each way in activates
 * the card, switches between the object and equipment nodes, and then sets colours, picture and
 * texts. A card can be filled again with another kind, so the helpers undo what the other kind
 * leaves on shared widgets such as the name label. RefreshWidgetColor also turns the cover off, so
 * a card that should lie face down needs SetCoverSide after the refresh, not before.
 */
#include "screens/shop/ui_card.h"

#include <utility>

#include "core/resources/resource_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "run/runner/previews/render_texture_manager.h"

namespace tambrel {
namespace {

// A card view's texture, and an equipment picture, in the picture's own units.
constexpr Vec2 kRenderTextureSize{400, 400};
constexpr Vec2 kEquipmentTextureSize{170, 170};
constexpr Vec2 kEquipmentNameSize{145, 50};
constexpr uint32_t kEquipmentNameOutline = 0xFE2C4D;
constexpr float kEquipmentNameOutlineWidth = 3;

struct CardLook {
  std::string_view face, back, nameColor;
};

constexpr CardLook kEquipmentLook{"Card_Acc_Front", "Card_Acc_Back", "FFFFFF"};

// By the first character of an object's id.
constexpr std::pair<char, CardLook> kObjectLooks[] = {
    {'C', {"Card_C_Front", "Card_C_Back", UICard::CHARACTER_NAME_COLOR}},
    {'R', {"Card_RP_Front", "Card_RP_Back", UICard::RIDE_NAME_COLOR}},
    {'P', {"Card_P_Front", "Card_P_Back", UICard::PET_NAME_COLOR}},
    {'K', {"Card_RL_Front", "Card_RL_Back", UICard::CAPSULE_NAME_COLOR}},
};

const CardLook* LookOf(std::string_view id) {
  // Comes before the first-letter test, so an id that contains ACC gets the equipment look even if
  // it begins with C, R, P or K.
  if (Contains(id, "ACC")) return &kEquipmentLook;
  // front() must not be called on an empty id.
  if (id.empty()) return nullptr;
  for (const auto& [first, look] : kObjectLooks) {
    // The binding refers to the table's own element, so this address stays valid after the return.
    // Binding by value would leave the pointer dangling.
    if (id.front() == first) return &look;
  }
  return nullptr;
}

void SetActiveIf(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

DEFINE_COMPONENT(UICard) {
  FIELDS(sprBackground, sprCover, lblName, uiTexture, sprLock, lblLevel, sldExp, lblExp, lblAcquireCount);
  OPTIONAL_FIELDS(body, infoBody, objObject, objEquipment);
  OPTIONAL_FIELDS(lblEquipmentMax, lblEquipmentLevel, sprEquipmentGauge, sprEquipmentGaugeBg);
}

// Takes a shared record and keeps it, since later calls such as RefreshCardLevel and
// RefreshCardExp read it again. With a null record the card is still shown, but its widgets keep
// what they had.
void UICard::RefreshData(std::shared_ptr<ObjectBaseData> data) {
  SetActive(true);
  SetActiveIf(objObject, true);
  SetActiveIf(objEquipment, false);
  objectData = std::move(data);
  if (!objectData) {
    Log::Warning("A card without an object record");
    return;
  }
  RefreshWidgetColor(objectData->id);
  RefreshCardName();
  RefreshCardRenderTexture(UIUtil::GetCardPreviewID(objectData->id));
  RefreshCardLevel();
  RefreshCardExp(static_cast<float>(objectData->cardCount));
}

void UICard::RefreshDataForTodayShop(const std::string& objectID) {
  RefreshData(GameData::Get().GetObjectData(objectID));
}

// objectData is not touched, so GetObjectData still answers with the record of the last
// RefreshData, not with the costume.
void UICard::RefreshDataForCostume(const std::string& costumeID) {
  SetActive(true);
  SetActiveIf(objObject, true);
  SetActiveIf(objEquipment, false);
  RefreshWidgetColor(costumeID);
  RefreshCardRenderTexture(costumeID);
}

void UICard::RefreshDataForEquipment(const std::string& equipmentID) {
  SetActive(true);
  SetActiveIf(objObject, false);
  SetActiveIf(objEquipment, true);
  RefreshWidgetColor(equipmentID);
  RefreshCardEquipmentInfo(equipmentID);
  RefreshEquipmentTexture(equipmentID);
  RefreshCardAcquireCount(1);
}

void UICard::RefreshWidgetColor(std::string_view id) {
  // An id with no known look keeps the present sprites and name colour, yet the cover is hidden
  // all the same.
  if (const CardLook* look = LookOf(id)) {
    sprBackground->SetSprite(look->face);
    sprCover->SetSprite(look->back);
    lblName->color = Color::FromHex(look->nameColor).value_or(Color::White());
  }
  sprCover->SetActive(false);
}

void UICard::RefreshCardName() {
  if (!objectData) return;
  // Takes back the outline and the shrinking that RefreshCardEquipmentInfo sets on this same
  // label.
  lblName->outlineWidth = 0;
  lblName->overflow = Overflow::Resize;
  lblName->SetText(UIUtil::GetObjectNameText(objectData->id));
}

void UICard::RefreshCardRenderTexture(const std::string& id) {
  uiTexture->SetActive(true);
  uiTexture->SetSize(kRenderTextureSize);
  const Ref<RenderTextureManager> manager = RenderTextureManager::Instance();
  // Without a manager the texture is cleared, so the picture of an earlier card does not remain.
  uiTexture->texture = manager ? manager->GetRenderTexture(id, "CARD", false, false) : nullptr;
}

void UICard::RefreshEquipmentTexture(const std::string& id) {
  uiTexture->SetActive(true);
  uiTexture->SetSize(kEquipmentTextureSize);
  uiTexture->texture = ResourceManager::GetEquipmentImage(id);
}

void UICard::RefreshCardLevel() {
  if (!objectData) return;
  sprLock->SetActive(!objectData->isOpen);
  // The number is a sum: level 5 with equipment level 3 reads 8. A locked object leaves the
  // label's text unchanged.
  if (objectData->isOpen) lblLevel->SetText(std::to_string(objectData->level + objectData->equipmentLevel));
}

void UICard::RefreshCardExp(float cardCount) {
  // A missing record counts as not owned, so the gauge then runs towards the unlock count.
  const bool owned = objectData && objectData->isOpen;
  const int need = owned ? objectData->GetRequireCardCount() : ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT;
  lblExp->SetText(Format("{0}/{1}", static_cast<int>(cardCount), need));
  // The label drops the fraction but the gauge keeps it: 12.5 cards of 20 read "12/20" and fill
  // 0.625. A need of 0 gives a full gauge and avoids the division.
  sldExp->SetValue(need > 0 ? cardCount / static_cast<float>(need) : 1);
}

void UICard::RefreshEquipmentCount(float value) {
  if (sprEquipmentGauge) sprEquipmentGauge->fillAmount = value;
}

void UICard::RefreshCardAcquireCount(int n) { lblAcquireCount->SetText(Format("x{0}", n)); }

void UICard::RefreshCardEquipmentInfo(const std::string& id) {
  // The name is set before the record is looked up, so it appears even for a piece without one.
  lblName->outlineWidth = kEquipmentNameOutlineWidth;
  lblName->outlineColor = Color::FromRgb(kEquipmentNameOutline);
  lblName->overflow = Overflow::Shrink;
  lblName->SetSize(kEquipmentNameSize);
  lblName->SetText(UIUtil::GetEquipmentNameText(id));

  const std::optional<EquipmentData> equipment = GameData::Get().GetEquipmentData(id);
  if (!equipment) return;
  // Hides all the parts that exist, so that the branches below have only to turn on what this
  // state shows.
  for (const Ref<Widget> part : {Ref<Widget>(lblEquipmentLevel), Ref<Widget>(lblEquipmentMax),
                                 Ref<Widget>(sprEquipmentGauge), Ref<Widget>(sprEquipmentGaugeBg)}) {
    if (part) part->SetActive(false);
  }
  // The parts are optional, but the code below uses them untested; a template lacking one of the
  // four shows none of them.
  if (!sprEquipmentGauge || !sprEquipmentGaugeBg || !lblEquipmentLevel || !lblEquipmentMax) return;

  if (!equipment->isOpen) {
    sprEquipmentGaugeBg->SetActive(true);
    // The gauge's background doubles as the lock icon, in black. An open piece has to set it back
    // to white below.
    sprEquipmentGaugeBg->color = Color::Black();
    sprEquipmentGaugeBg->SetSprite("Common_Icon_Lock07");
    return;
  }

  const int awake = equipment->awakeCount;
  if (awake > 0) {
    lblEquipmentLevel->SetActive(true);
    lblEquipmentLevel->SetText(std::to_string(awake));
  }
  // The gauge starts further left on a longer background.
  constexpr float kGaugeX[] = {-32.5f, -50, -67};
  // The bounds also guard the index into kGaugeX. Awakening 1 puts the gauge at -50 and shows the
  // background; 3 shows the maximum label instead.
  if (awake >= 0 && awake <= 2) {
    sprEquipmentGauge->GetNode().SetLocalPosition(kGaugeX[awake], 0);
    sprEquipmentGaugeBg->SetActive(true);
  } else if (awake == 3) {
    lblEquipmentMax->SetActive(true);
  }
  sprEquipmentGaugeBg->color = Color::White();
  // The sprite's number is the awakening plus 2, so awakening 0 uses Common_Bg_Equipment_2.
  sprEquipmentGaugeBg->SetSprite(Format("Common_Bg_Equipment_{0}", awake + 2));

  // With no cards the gauge stays hidden, and no sprite name ending in 0 is asked for.
  if (equipment->count >= 1) {
    sprEquipmentGauge->SetActive(true);
    sprEquipmentGauge->SetSprite(Format("Common_Gauge_Equipment_{0}", equipment->count));
  }
}

void UICard::SetCoverSide() {
  SetActiveIf(body, false);
  sprCover->SetActive(true);
}

void UICard::SetInfoSide(bool isObjectOnly) {
  // The background's alpha is restored only in a template with a body; others keep the alpha they
  // have.
  if (body) {
    body->SetActive(true);
    sprBackground->SetAlpha(1);
  }
  SetActiveIf(infoBody, !isObjectOnly);
  // Puts the picture back at its parent's origin, whatever moved it before.
  uiTexture->GetNode().SetLocalPosition(Vec3(0));
  sprCover->SetActive(false);
}

// The cover's active state is the sole record of the side shown, so code that toggles the cover
// directly changes this answer too.
bool UICard::IsCoverSide() const { return sprCover->IsActiveSelf(); }

}  // namespace tambrel
