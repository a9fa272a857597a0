/*
 * Fills the costume page from an object and the ID of its selected costume, and handles clicks on
 * costumes and collection rewards. The page's RefreshData stores its input and the sorted costumes
 * first, because the later refresh steps read only those members. It then hands each costume to a
 * face cell and each collection to a collection row, and both keep a copy for their click
 * handlers. Wearing a costume goes up to the parent UICampPanel, while claiming a reward goes to
 * the server and returns through a completion callback.
 */
#include "screens/lobby/camp/ui_camp_costume.h"

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/camp/ui_popup_costume_bonus.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_global_unlock.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// A selected face is drawn at 0.9 of its size and any other at 0.75, so selection shows without a
// separate marker.
constexpr float kFaceScaleOn = 0.9f;
constexpr float kFaceScaleOff = 0.75f;
constexpr float kRowY = 62;

// A collection whose reward waits lights its button; a taken one dims its icon behind the completed mark.
constexpr std::string_view kIconTaken = "3e424a";
constexpr std::string_view kIconOpen = "8a8a8a";
struct ButtonLook {
  std::string_view sprite;
  std::string_view label;
};
constexpr ButtonLook kReceivable{"2fa2fa", "ffffff"};
constexpr ButtonLook kNotYet{"3a3d45", "25262E"};

}  // namespace

// ---- A costume's face

DEFINE_COMPONENT(UIContentCampCostume) { FIELDS(textureFace); }

void UIContentCampCostume::OnStart() {
  UICustomToggle::OnStart();
  SetDelegateOnClick({this, &UIContentCampCostume::OnClickCostume});
}

// Stores the costume before touching the widgets, since OnClickCostume works from this copy.
// Openness sets the grey and the tint, while selection sets only the toggle and scale, so a locked
// face can still be drawn at either size.
void UIContentCampCostume::RefreshData(const CostumeData& costume, bool isSelected) {
  costumeData = costume;
  textureFace->texture = ResourceManager::GetFaceImage(costume.id);
  textureFace->SetGrey(!costume.isOpen);
  textureFace->color = Util::HexToColor(costume.isOpen ? "ffffff" : "969696FF");
  SetToggle(isSelected);
}

void UIContentCampCostume::SetToggle(bool isOn) {
  UICustomToggle::SetToggle(isOn);
  textureFace->GetNode().SetLocalScale(Vec3(isOn ? kFaceScaleOn : kFaceScaleOff));
}

// Does nothing until RefreshData has supplied a costume. A locked costume leaves through the popup
// before ownership is looked up; an open one is worn only if the object is owned, open and accepts
// that costume. The choice is passed to the panel, and this cell does not toggle itself.
void UIContentCampCostume::OnClickCostume() {
  if (!costumeData) return;
  const std::string& id = costumeData->id;
  if (!costumeData->isOpen) return UIPopupCostumeBonus::Instance()->Open(id, true, false);
  const auto owner = GameData::Get().GetObjectData(id);
  if (!owner || !owner->isOpen || !owner->IsAvailableCostume(id)) return;
  if (const Ref<UICampPanel> panel = GetNode().GetComponentInParents<UICampPanel>()) panel->RefreshCostume(id);
}

// ---- A costume collection

DEFINE_COMPONENT(UICampCostumeCollection) {
  FIELDS(sprIcon, lblDesc, sldProgress, lblProgress, btnReceive, sprReceive, lblReceive, objComplete);
}

void UICampCostumeCollection::OnStart() {
  btnReceive->SetDelegateOnClick({this, &UICampCostumeCollection::OnClickReceive});
}

// Switches the row between two looks: a taken collection shows only its icon and completed mark,
// an untaken one its text, progress and button. The early return for a taken one skips the texts
// because those widgets have just been hidden.
void UICampCostumeCollection::RefreshData(const CostumeCollectionData& collection, const std::string& objID,
                                          int index) {
  collectionData = collection;
  const bool taken = collection.isCompleted;
  sprIcon->color = Util::HexToColor(taken ? kIconTaken : kIconOpen);
  lblDesc->SetActive(!taken);
  sldProgress->SetActive(!taken);
  lblProgress->SetActive(!taken);
  btnReceive->SetActive(!taken);
  objComplete->SetActive(taken);
  if (taken) return;

  // The index is zero-based, so the third collection reads UI_CAMP_COSTUME_COLLECTION_DESC_2.
  const std::string goalKey = Format("UI_CAMP_COSTUME_COLLECTION_DESC_{0}", index);
  lblDesc->SetText(TextDataManager::GetText(goalKey, UIUtil::GetObjectNameText(objID), collection.goal));
  // The cast comes before the division, so progress 3 of goal 10 gives 0.3 rather than an integer
  // 0. A goal of 0 gives an empty bar instead of a division by zero.
  sldProgress->SetValue(collection.goal > 0 ? static_cast<float>(collection.progress) / collection.goal : 0);
  lblProgress->SetText(Format("{0} / {1}", collection.progress, collection.goal));
  lblReceive->SetText(TextDataManager::GetText("UI_CAMP_COSTUME_COLLECTION_RECEIVE"));

  const auto owner = GameData::Get().GetObjectData(objID);
  // A reachable goal is not enough: the object itself must also be owned and open before the
  // button lights.
  const bool receivable = owner && owner->isOpen && collection.IsReceptible();
  btnReceive->SetButtonEnabled(receivable);
  const ButtonLook& look = receivable ? kReceivable : kNotYet;
  sprReceive->color = Util::HexToColor(look.sprite);
  lblReceive->color = Util::HexToColor(look.label);
}

void UICampCostumeCollection::OnClickReceive() {
  if (!collectionData) return;
  WebServer::Instance()->SendReceiveCostumeCollection(
      collectionData->id, {this, &UICampCostumeCollection::OnCompleteReceiveCostumeCollection});
}

// Refreshes the lobby menus whatever the result, then announces the reward only when the store
// holds exactly one result and it is a costume. The costume is read again from the store, so the
// reveal shows its state after the claim. A new costume takes precedence over a level-up, so at
// most one reveal opens.
void UICampCostumeCollection::OnCompleteReceiveCostumeCollection() {
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
  GameData& store = GameData::Get();
  if (store.openBoxResultDatas.size() != 1 || !store.openBoxResultDatas.front()) return;
  const OpenBoxResultData& result = *store.openBoxResultDatas.front();
  if (!result.isCostume) return;
  const std::optional<CostumeData> costume = store.GetCostumeData(result.id);
  if (!costume || !costume->isOpen) return;
  if (result.isNew) {
    UIGlobalUnLock::Instance()->OpenNewCostume(*costume, false);
  } else if (result.isCostumeLevelUp) {
    UIGlobalUnLock::Instance()->OpenLevelUpCostume(*costume, false);
  }
}

// ---- The page

DEFINE_COMPONENT(UICampCostume) {
  FIELDS(uiCostumes, lblCostumeCollection, lblRewardText, lblReward, uiCostumeCollections, objLock, lblLock,
         btnCostumeBonus, uiEffectCostume);
}

void UICampCostume::OnStart() { btnCostumeBonus->SetDelegateOnClick({this, &UICampCostume::OnClickCostumeBonus}); }

void UICampCostume::RefreshPage(const std::shared_ptr<ObjectBaseData>& data, const std::string& selected) {
  RefreshData(data, selected);
}

void UICampCostume::RefreshData(std::shared_ptr<ObjectBaseData> object, std::string selected) {
  objectData = std::move(object);
  selectedCostume = std::move(selected);
  // Without an object the list becomes empty, which makes the cell refresh hide every face.
  costumeDatas = objectData ? objectData->GetSortedCostumeDatas() : std::vector<CostumeData>{};
  RefreshTextDatas();
  RefreshCostumes();
  RefreshCostumeCollection();
  uiEffectCostume->Init();
  uiEffectCostume->StartEffect(false);
}

void UICampCostume::RefreshTextDatas() {
  SetCaptions({{lblRewardText, "UI_CAMP_COSTUME_COLLECTION_REWARD_TEXT"}});
  btnCostumeBonus->SetBtnText(TextDataManager::GetText("UI_CAMP_COSTUME_BUTTON_BONUS"));
}

// Restarting the slot replaces a fill that is still pending, so two fills do not work on the same
// cells.
void UICampCostume::RefreshCostumes() { costumeFilling.Restart(RefreshCostumesProcess()); }

// Cells are copied from the first as the costumes need them, and never destroyed.
Task UICampCostume::RefreshCostumesProcess() {
  // The template must supply at least one cell, since front() on an empty vector is undefined.
  // This reference is to the node and not to the vector's element, so push_back below cannot
  // invalidate it.
  const Node& first = uiCostumes.front()->GetNode();
  while (uiCostumes.size() < costumeDatas.size()) {
    const Ref<Node> copy = first.Clone(first.Parent());
    // The size before push_back is the new cell's index: with one cell present, the copy goes to x
    // 90, and the next to 180.
    copy->SetLocalPosition(std::ssize(uiCostumes) * kCellStep, 0, 0);
    copy->SetLocalScale(Vec3(1));
    copy->SetName(Format("UIContentCampCostume: {0}", uiCostumes.size()));
    uiCostumes.push_back(copy->GetComponent<UIContentCampCostume>());
  }
  // Cells left over from an object with more costumes are hidden here and used again later.
  for (size_t i = 0; i < uiCostumes.size(); ++i) {
    uiCostumes[i]->SetActive(i < costumeDatas.size());
    if (i < costumeDatas.size()) uiCostumes[i]->RefreshData(costumeDatas[i], costumeDatas[i].id == selectedCostume);
  }
  const auto count = static_cast<float>(costumeDatas.size());
  // Centres the row by moving the parent back half the span between the first and last cells.
  // Three costumes give (270 - 90) * -0.5 = -90, so cells at 0, 90 and 180 appear at -90, 0 and
  // 90.
  first.Parent()->SetLocalPosition((count * kCellStep - kCellStep) * -0.5f, kRowY, 0);
  // All the work is done by now; the await makes this function a coroutine, as its Task return
  // type needs.
  co_await NextFrame();
}

void UICampCostume::RefreshCostumeCollection() {
  if (!objectData) return;
  const std::string& id = objectData->id;
  const std::string name = UIUtil::GetObjectNameText(id);
  lblCostumeCollection->SetText(TextDataManager::GetText("UI_CAMP_COSTUME_COLLECTION", name));
  lblReward->SetText(
      TextDataManager::GetText("UI_CAMP_COSTUME_COLLECTION_REWARD", UIUtil::GetCostumeNameText(id + "_C1")));

  const bool owned = objectData->isOpen;
  objLock->SetActive(!owned);
  if (!owned) lblLock->SetText(TextDataManager::GetText("UI_CAMP_COSTUME_COLLECTION_LOCK", name));
  // An object that is not open gets an empty list, so the loop below hides all its rows behind the
  // lock notice.
  const std::vector<CostumeCollectionData> collections =
      owned ? GameData::Get().GetCostumeCollectionDatas(id) : std::vector<CostumeCollectionData>{};
  for (size_t i = 0; i < uiCostumeCollections.size(); ++i) {
    uiCostumeCollections[i]->SetActive(i < collections.size());
    if (i < collections.size()) uiCostumeCollections[i]->RefreshData(collections[i], id, static_cast<int>(i));
  }
}

void UICampCostume::OnClickCostumeBonus() {
  if (objectData) UIPopupCostumeBonus::Instance()->Open(objectData->id, false, false);
}

}  // namespace tambrel
