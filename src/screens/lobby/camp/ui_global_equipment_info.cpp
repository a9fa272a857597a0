/*
 * Shows one equipment piece with its name, texts and progress, and steps through the pieces of the
 * same object. Open splits the piece's id into an object code and an index from 0, and these two
 * members are what GetObjectData uses to find the piece in the game data. The arrows change the
 * index, look the piece up and call Open again with the result, so a step follows the same path as
 * a first opening.
 */
#include "screens/lobby/camp/ui_global_equipment_info.h"

#include <algorithm>
#include <cctype>

#include "core/app/system_popup_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/parsing.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_content_equipment.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/window_instance.h"

namespace tambrel {
namespace {

// A piece is open at its first card; after that it takes two, three and four cards to each awakening.
constexpr int kCardsForAwakening[] = {2, 3, 4};
// Equals the length of kCardsForAwakening, which ShowProgress indexes with counts below it. Change
// the two together.
constexpr int kMaxAwakening = 3;

// "C001_ACC3" is the third piece of C001. An id whose second part has no digits names no piece.
int PieceIndexOf(std::string_view equipmentID) {
  const size_t bar = equipmentID.find('_');
  if (bar == std::string_view::npos) return -1;
  std::string digits;
  for (const char c : equipmentID.substr(bar + 1)) {
    // The cast matters: isdigit is undefined for a negative char. Letters are skipped, so "ACC3"
    // leaves "3", and ParseInt gives 3 - 1 = 2.
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  return digits.empty() ? -1 : Util::ParseInt(digits) - 1;
}

// Finds an object by its id in one typed list and returns it as the common base. Null entries are
// passed over, and no match gives null.
template <class Record>
std::shared_ptr<ObjectBaseData> FindIn(const SharedList<Record>& list, std::string_view code) {
  const auto found = std::ranges::find_if(list, [&](const auto& object) { return object && object->id == code; });
  return found == list.end() ? nullptr : *found;
}

}  // namespace

DEFINE_COMPONENT(UIGlobalEquipmentInfo) {
  FIELDS(btnPurchase, btnArrowLeft, btnArrowRight, uiContentEquipment, lblTitle, lblName, lblDesc1, lblDesc2,
         lblPurchaseText, sprBackground);
}

void UIGlobalEquipmentInfo::OnStart() {
  UIGlobalBase::OnStart();
  btnPurchase->SetDelegateOnClick({this, &UIGlobalEquipmentInfo::OnClickPurchase});
  btnArrowLeft->SetDelegateOnClick({this, [this] { Step(-1); }});
  btnArrowRight->SetDelegateOnClick({this, [this] { Step(1); }});
}

void UIGlobalEquipmentInfo::Open(const EquipmentData& equipment, bool isActivePurchase) {
  UIGlobalBase::Open();
  // The stack has put it under a camera of its own; it stands under the system popup's, above every other window.
  Node& camera = *SystemPopupManager::Instance()->systemPopupCamera;
  camera.SetActive(true);
  ShowUnder(GetNode(), camera);
  SetCaptions({{lblTitle, "POPUP_EQUIPMENT_INFO_TITLE"}, {lblPurchaseText, "POPUP_EQUIPMENT_INFO_PURCHASE"}});
  // Both members must be set before GetObjectData is called below, since it reads them and not the
  // argument.
  objCode = GameData::GetCode(equipment.id);
  equipmentIndex = PieceIndexOf(equipment.id);

  // A piece that the store cannot place may have no texts; one that it can must have them.
  const bool isKnown = GetObjectData().has_value();
  const auto text = [isKnown](const std::string& key) {
    return isKnown || TextDataManager::HasText(key) ? TextDataManager::GetText(key) : std::string();
  };
  lblName->SetText(text("TEXT_EQUIP_NAME_" + equipment.id));
  lblDesc1->SetText(text("TEXT_EQUIP_DESC_" + equipment.id));
  ShowProgress(equipment);
  uiContentEquipment->RefeshData(equipment, false, true);

  // Kept so that Step can hand the same choice to the next Open.
  isActivePurchaseBtn = isActivePurchase;
  btnPurchase->SetActive(isActivePurchaseBtn);
}

// Writes the second description and sets the background's look. A locked piece returns early with
// a grey, half-transparent background; an open one must undo that look, because the window is
// reused from piece to piece.
void UIGlobalEquipmentInfo::ShowProgress(const EquipmentData& equipment) {
  const std::string owner = UIUtil::GetObjectNameText(equipment.id);
  const auto twoLines = [&](std::string first, std::string second) {
    lblDesc2->SetText(Format("{0}\n{1}", first, second));
  };
  if (!equipment.isOpen) {
    twoLines(TextDataManager::GetText("POPUP_EQUIPMENT_INFO_LOCK", 1),
             TextDataManager::GetText("POPUP_EQUIPMENT_INFO_OPEN_LEVEL", owner));
    sprBackground->SetGrey(true);
    sprBackground->SetAlpha(0.5f);
    return;
  }
  const int awake = equipment.awakeCount;
  // The range check guards the array index. With one awakening and one card held, the text says
  // kCardsForAwakening[1] - 1 = 2 cards are still needed.
  if (awake >= 0 && awake < kMaxAwakening) {
    twoLines(TextDataManager::GetText("POPUP_EQUIPMENT_INFO_NEED_LEVEL", kCardsForAwakening[awake] - equipment.count),
             TextDataManager::GetText("POPUP_EQUIPMENT_INFO_NEXT_LEVEL", owner));
  } else if (awake == kMaxAwakening) {
    lblDesc2->SetText(TextDataManager::GetText("POPUP_EQUIPMENT_INFO_MAX_LEVEL"));
  }
  sprBackground->SetGrey(false);
  sprBackground->SetAlpha(1);
}

std::optional<EquipmentData> UIGlobalEquipmentInfo::GetObjectData() const {
  const GameData& store = GameData::Get();
  std::shared_ptr<ObjectBaseData> owner;
  // front() on an empty string is undefined, so an empty code becomes '\0' and falls to the
  // default, which leaves the owner null.
  switch (objCode.empty() ? '\0' : objCode.front()) {
    case 'C': owner = FindIn(store.characterDataList, objCode); break;
    case 'R': owner = FindIn(store.rideDataList, objCode); break;
    case 'P': owner = FindIn(store.petDataList, objCode); break;
    case 'K': owner = FindIn(store.capsuleDataList, objCode); break;
    default: break;
  }
  // ssize is signed, so the comparison with an int index is sound; the test for a negative index
  // catches the -1 of an id without a number.
  if (!owner || equipmentIndex < 0 || equipmentIndex >= std::ssize(owner->equipmentDatas)) return std::nullopt;
  return owner->equipmentDatas[equipmentIndex];
}

void UIGlobalEquipmentInfo::Step(int delta) {
  // An id without a piece number, or with one above five, leaves the arrows without effect.
  if (equipmentIndex < 0 || equipmentIndex >= kPieceCount) return;
  const int shown = equipmentIndex;
  // Adding kPieceCount keeps the remainder from going negative: from index 0 a step of -1 gives (0
  // - 1 + 5) % 5 = 4, and from 4 a step of 1 gives 10 % 5 = 0.
  equipmentIndex = (equipmentIndex + delta + kPieceCount) % kPieceCount;
  // The index is changed before the lookup because GetObjectData reads the member. If nothing is
  // found there, the line below puts the old index back, so it still matches the piece on screen.
  if (const std::optional<EquipmentData> piece = GetObjectData()) return Open(*piece, isActivePurchaseBtn);
  equipmentIndex = shown;
}

// Without a lobby there is no shop to go to, and the window just closes.
void UIGlobalEquipmentInfo::OnClickPurchase() {
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->GoShop("EQUIPMENT");
  Close();
}

}  // namespace tambrel
