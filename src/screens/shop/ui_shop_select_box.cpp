/*
 * Shows the select-box offer for one object, with its costumes, abilities or reward ladder, box
 * and price, and carries out the purchase. RefreshData sets eventData and objData, and the other
 * refresh methods read them, so it has to succeed first. Costume and reward rows are made by tasks
 * that run over several frames. A click on a costume goes through OnSelectCostume into
 * selectedCostume, which drives the preview, the name and the trial. A purchase runs from the
 * confirmation popup to SendPurchase and OnCompleteSendEvent, which opens the box and then has the
 * lobby refresh.
 */
#include "screens/shop/ui_shop_select_box.h"

#include <algorithm>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/descriptions.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/state/select_box_event_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "records/shop_records.h"
#include "records/tables/price_data.h"
#include "records/tables/shop_rows.h"
#include "screens/lobby/camp/ui_popup_experience.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/shop_previews.h"
#include "screens/shop/ui_popup_open_box.h"
#include "screens/shop/ui_popup_probability_info.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/widgets/ui_timer.h"
#include "ui/widgets/ui_widget_align_helper.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// Reward rows that exist as nodes; the recycling scroll reuses them for however many rewards the
// offer has.
constexpr int kRewardRows = 5;
constexpr int kAbilitySlots = 4;
// Seconds between the box popup opening and the refresh of the shop behind it.
constexpr float kRefreshPanelDelay = 1;

Color Hex(std::string_view hex) { return Util::HexToColor(hex); }

// Face images are looked up by costume id, so an object's id is first turned into that of its
// default costume.
std::string FaceOf(const std::string& objectId) { return CostumeData::DefaultIdOf(objectId); }

}  // namespace

// ---- A costume row

DEFINE_COMPONENT(UIContentShopSelectBoxCostume) { FIELDS(textureFace); }

void UIContentShopSelectBoxCostume::OnStart() {
  Base::OnStart();
  SetDelegateOnClick({this, &UIContentShopSelectBoxCostume::OnClickCostume});
}

// The row keeps its own copy of the costume and the callback, and both are replaced when the row
// is refilled for another offer.
void UIContentShopSelectBoxCostume::RefreshData(const CostumeData& costume, OnSelectCostume callback) {
  SetActive(true);
  costumeData = costume;
  onSelectCostume = std::move(callback);
  textureFace->texture = ResourceManager::GetFaceImage(costume.id);
}

void UIContentShopSelectBoxCostume::OnClickCostume() {
  // A click before RefreshData has filled the row does nothing.
  if (costumeData && onSelectCostume) onSelectCostume(*costumeData);
}

// ---- A reward row

DEFINE_COMPONENT(UIContentSelectBoxReward) {
  FIELDS(sprBackground, sprDot, sprCheck, lblIndex, sprCard, lblCard, textureFace, lblFace, sprCostume, lblCostume);
}

// Everything follows from where the row stands to the current reward. With current 2, rows 0 and 1
// are received, row 2 is current and row 3 comes later; their labels read 1 to 4.
void UIContentSelectBoxReward::RefreshData(int index, const SelectBoxEventData& offer) {
  const int current = offer.GetNowRewardIndex();
  const bool isReceived = index < current;
  const bool isCurrent = index == current;

  lblIndex->SetText(TextDataManager::GetText("UI_SHOP_SELECT_BOX_REWARD_INDEX", index + 1));
  const std::string cards = Format("x{0}", Util::GetCommaString(offer.GetRewardCardCount(index)));
  lblCard->SetText(cards);
  // The card count stands under both the plain card and the object's face.
  lblFace->SetText(cards);
  textureFace->texture = ResourceManager::GetFaceImage(FaceOf(offer.objectID));
  lblCostume->SetText(Format("{0}%", offer.GetRewardCostumeChance(index)));

  // Received, current, later.
  const auto pick = [&](std::string_view received, std::string_view now, std::string_view later) {
    return Hex(isReceived ? received : isCurrent ? now : later);
  };
  sprBackground->SetActive(isCurrent);
  // Dot and check exclude each other: a received row has the check, the others the dot.
  sprDot->SetActive(!isReceived);
  sprDot->color = Hex(isCurrent ? "45B6FE" : "9DA2C1");
  sprCheck->SetActive(isReceived);
  lblIndex->color = pick("484E5A", "49B7FE", "9DA2C1");
  sprCard->SetGrey(isReceived);
  sprCard->color = pick("ffffffbf", "ffffff", "ffffff");
  lblCard->color = pick("484E5A", "555970", "9DA2C1");
  textureFace->SetGrey(isReceived);
  textureFace->color = pick("ffffffa6", "ffffff", "ffffff");
  lblFace->color = pick("484E5A", "44B4FC", "2B89C5");
  sprCostume->color = pick("56585B", "6481BE", "6481BE");
  lblCostume->color = pick("484E5A", "555970", "9DA2C1");
}

// ---- The page

DEFINE_COMPONENT(UIShopSelectBox) {
  FIELDS(objPreview, uiPreview, uiEffectPlatform, uiEffectEquipped, objEmotion, btnHappy, btnConfusion, btnCurious,
         btnSpecial, uiScrollView, uiCustomGrid, uiCostumes, lblLimitText, lblBoxName, btnInfo, sprBox, uiAlignDesc,
         lblBoxDesc, lblBoxDesc2, uiAlignSelectCard, sprSelectCardFace, lblSelecteCardCount, uiTimer, btnPurchase,
         lblPurchaseIndex, sprPrice, lblPrice, objSoldOut, lblSoldOut, lblLimited);
  OPTIONAL_FIELDS(uiEffectBackground, uiEffectBox);
  FIELDS(objName, lblObjecyType, lblCostumeName, objAwaken, lblAwaken, lblLevel, lblObjectName, sldCardCount,
         lblCardCount, objAbility, lblSkillText, lblSkillDesc, lblAbilityText, sprAbilities, lblAbilities, objReward,
         uiRecycleScroll, uiRewards, btnExperience, lblExperience, lblPurchase, objCostumeChance, lblCostumeChance);
}

void UIShopSelectBox::OnStart() {
  btnHappy->SetDelegateOnClick({this, &UIShopSelectBox::OnClickHappy});
  btnConfusion->SetDelegateOnClick({this, &UIShopSelectBox::OnClickConfusion});
  btnCurious->SetDelegateOnClick({this, &UIShopSelectBox::OnClickCurious});
  btnSpecial->SetDelegateOnClick({this, &UIShopSelectBox::OnClickSpecial});
  btnInfo->SetDelegateOnClick({this, &UIShopSelectBox::OnClickInfo});
  btnPurchase->SetDelegateOnClick({this, &UIShopSelectBox::OnClickPurchase});
  btnExperience->SetDelegateOnClick({this, &UIShopSelectBox::OnClickExperience});
}

// Without an offer the page keeps its last look, and eventData is null, which the purchase and
// info handlers test.
void UIShopSelectBox::RefreshData() {
  const GameData& state = GameData::Get();
  eventData = state.GetEventData<SelectBoxEventData>(EventData::EVT_SELECTBOX);
  if (!eventData) return;
  // Looked up into a local first, so that objData is never overwritten with null.
  const auto object = state.GetObjectData(eventData->objectID);
  if (!object) {
    Log::Warning("The select box offers {}, which is no object", eventData->objectID);
    return;
  }
  objData = object;
  costumeDatas = objData->GetSortedCostumeDatas();
  // The offer's own costume is chosen at first; an offer without one starts on the object's
  // default costume.
  selectedCostume = eventData->costumeID.empty() ? FaceOf(objData->id) : eventData->costumeID;

  for (const Ref<UIEffect>& effect : {uiEffectPlatform, uiEffectEquipped}) {
    effect->Init();
    effect->StartEffect(true);
  }
  SetCaptions({{lblSkillText, "UI_CAMP_ABILITY_SKILL"},
               {lblAbilityText, "UI_CAMP_ABILITY_ABILITY"},
               {lblPurchase, "UI_SHOP_IMAGE_PACKAGE_POSSIBLE"},
               {lblExperience, "UI_CAMP_INFO_EXPERIENCE_BUTTON"}});

  RefreshCostumes();
  // This has to come before RefreshName, which places the name relative to the preview that
  // RefreshEmotions moves.
  RefreshEmotions();
  RefreshName();
  lblSkillDesc->SetText(objData->GetActiveSkillDesc());
  RefreshCardCount();

  // The ladder takes the place of the abilities when at least one purchase is left and there are
  // two or more rewards. With five rewards and no purchase left, the abilities show.
  const bool showsRewards = eventData->purchaseCount >= 1 && eventData->GetRewardCount() >= 2;
  objAbility->SetActive(!showsRewards);
  objReward->SetActive(showsRewards);
  if (showsRewards) {
    RefreshRewards();
  } else {
    RefreshAbilities();
  }
  RefreshBox();
}

// Adds one row per frame until there are enough, which spreads the cost of cloning: one row and
// four costumes take three frames. Rows are never removed, so after an offer with more costumes
// the surplus is hidden. The list must hold at least the first row, as it is the template.
Task UIShopSelectBox::RefreshCostumesProcess() {
  while (uiCostumes.size() < costumeDatas.size()) {
    // Taken anew on each pass, because push_back may move the vector's storage and leave the
    // reference dangling.
    const Ref<UIContentShopSelectBoxCostume>& first = uiCostumes.front();
    const Ref<Node> row = first->GetNode().Clone(first->GetNode().Parent(), true);
    row->SetLocalPosition(0, 0);
    row->SetLocalScale(Vec3(1));
    row->SetName(Format("UIContentShopObjectBoxCostume: {0}", uiCostumes.size()));
    uiCostumes.push_back(row->GetComponent<UIContentShopSelectBoxCostume>());
    co_await NextFrame();
  }
  for (size_t index = 0; index < uiCostumes.size(); ++index) {
    if (index < costumeDatas.size()) {
      uiCostumes[index]->RefreshData(costumeDatas[index], {this, &UIShopSelectBox::OnSelectCostume});
    } else {
      uiCostumes[index]->Disable();
    }
  }
  // Comes after the rows are filled, since the toggles compare each row's costume with the
  // selected one.
  RefreshSelectedCostume();
  co_await NextFrame();
  // The grid is laid out a frame after rows were shown or hidden, and the scroll is reset once
  // they are in place.
  uiCustomGrid->Reposition();
  uiScrollView->ResetPosition();
}

// The name is refreshed too, as the costume's prefix and the chance mark depend on the selection.
// What SendPurchase sends does not.
void UIShopSelectBox::OnSelectCostume(const CostumeData& costume) {
  selectedCostume = costume.id;
  RefreshSelectedCostume();
  RefreshName();
}

void UIShopSelectBox::RefreshSelectedCostume() {
  for (const Ref<UIContentShopSelectBoxCostume>& row : uiCostumes) {
    // Rows without a costume have no id to compare and are passed over.
    if (row->HasCostume()) row->SetToggle(row->CostumeId() == selectedCostume);
  }
  StartTask(RefreshPreviewProcess());
}

// The equipped effect stands partly before the object and partly behind it.
Task UIShopSelectBox::RefreshPreviewProcess() {
  uiPreview->LoadPreview(selectedCostume);
  uiPreview->SetSortingOrder(2, false);
  // The preview's sorting range is read a frame after loading, not at once.
  co_await NextFrame();
  for (const Ref<Renderer>& renderer : uiEffectEquipped->GetNode().GetComponentsInChildren<Renderer>()) {
    const bool isFront = renderer->GetNode().Name().find("Front") != std::string::npos;
    // Parts with "Front" in their node's name go just above the preview and the rest just below.
    // If the preview spans orders 2 to 9, they get 10 and 1.
    renderer->sortingOrder = isFront ? uiPreview->maxOrder + 1 : uiPreview->minOrder - 1;
  }
}

// Emotions exist for characters, whose ids begin with C. Their preview stands further left than
// that of other objects.
void UIShopSelectBox::RefreshEmotions() {
  const bool isCharacter = objData->id.starts_with('C');
  objEmotion->SetActive(isCharacter);
  objPreview->SetLocalPosition(isCharacter ? -162 : -117, 40);
}

// Needs an object id that is not empty, since its first letter completes the text key: an id
// beginning with C asks for UI_CAMP_DETAIL_OBJECT_TYPE_C. All texts and the font style are set
// before the placing below, which measures the labels.
void UIShopSelectBox::RefreshName() {
  lblObjecyType->SetText(TextDataManager::GetText(std::string("UI_CAMP_DETAIL_OBJECT_TYPE_") + objData->id.front()));
  lblCostumeName->SetText(UIUtil::GetCostumePrefix(selectedCostume));
  lblAwaken->SetText(std::to_string(objData->awakenCount));
  lblLevel->SetText(Format("Lv.{0}", objData->level));
  lblObjectName->SetText(UIUtil::GetObjectNameText(objData->id));
  const FontStyle style =
      GameOptions::GetLanguageCode() == GameOptions::kJapanese ? FontStyle::Italic : FontStyle::Normal;
  lblCostumeName->fontStyle = lblObjectName->fontStyle = style;

  const Vec3 name = lblObjectName->GetNode().LocalPosition();
  // The row is built leftwards from the name. With the name at x 0 and 100 wide, the level goes to
  // -105; if the level is 40 wide, the awakening mark goes to -105 - 65 = -170.
  const float levelX = name.x - (lblObjectName->Width() + 5);
  lblLevel->GetNode().SetLocalPosition(levelX, name.y, name.z);
  objAwaken->SetLocalPosition(levelX - (lblLevel->Width() + 25), 3, name.z);
  const Vec3 costume = lblCostumeName->GetNode().LocalPosition();
  lblObjecyType->GetNode().SetLocalPosition(costume.x - (lblCostumeName->Width() + 5), 39);
  const float scale = objName->LocalScale().x;
  // Since the row grows to the left, it is moved right by half its width to sit centred under the
  // preview. The 30 is the sum of the gaps 5 and 25 above: widths 100 and 40 at scale 1 give a
  // shift of 85.
  objName->SetLocalPosition(
      objPreview->LocalPosition().x + (lblObjectName->Width() + lblLevel->Width() + 30) * 0.5f * scale, -33);

  // The chance belongs to the offer's own costume and disappears while another is selected.
  const bool showsChance = !eventData->costumeID.empty() && eventData->costumeID == selectedCostume;
  objCostumeChance->SetActive(showsChance);
  if (showsChance) lblCostumeChance->SetText(Format("{0}%", eventData->costumeChance));
}

// The target depends on the object's stage: the unlock count while it is not open, then the cards
// for awakening if that is due, otherwise those for the next level.
void UIShopSelectBox::RefreshCardCount() {
  int need = ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT;
  if (objData->isOpen) {
    need = objData->IsNeedAwakening() ? objData->GetAwakenRequireCardCount() : objData->GetLevelUpRequireCardCount();
  }
  // A need of zero counts as a full gauge, which also avoids the division. With 30 of 40 cards the
  // gauge is 0.75; 50 of 40 gives 1.25 and takes the full colour as well.
  const float gauge = need > 0 ? static_cast<float>(objData->cardCount) / static_cast<float>(need) : 1;
  sldCardCount->SetValue(gauge);
  lblCardCount->SetText(Format("{0}/{1}", objData->cardCount, need));
  if (sldCardCount->foreground) sldCardCount->foreground->color = Hex(gauge >= 1 ? "7f53efff" : "6289E4FF");
}

void UIShopSelectBox::RefreshAbilities() {
  const auto abilities = objData->GetAbilityDatas();
  if (abilities.empty()) return;
  // Equipment levels count towards the abilities: level 3 with equipment level 2 acts as 5.
  const int level = objData->level + objData->equipmentLevel;
  // The smallest of the three bounds keeps the loop inside both widget lists.
  const int slots =
      std::min({kAbilitySlots, static_cast<int>(sprAbilities.size()), static_cast<int>(lblAbilities.size())});
  for (int slot = 0; slot < slots; ++slot) {
    if (slot < std::ssize(abilities)) {
      sprAbilities[slot]->SetSprite(UIUtil::GetAbilityIconSpriteName(abilities[slot].key));
      lblAbilities[slot]->SetText(GetDesc(abilities[slot], level, objData->GetSkillDatas()));
    }
    // The first two slots open at level 1, the third at level 5 and the fourth at five awakenings,
    // whatever the level.
    const bool isReached = slot < 2 ? level >= 1 : slot == 2 ? level >= 5 : objData->awakenCount >= 5;
    const Color color = Hex(isReached ? ABILITY_ENABLE_COLOR : ABILITY_DISABLE_COLOR);
    sprAbilities[slot]->color = color;
    lblAbilities[slot]->color = color;
  }
}

// The pool is filled in one go from the first row, which must exist. The scroll is started a frame
// later and asks for each row's content through OnRefreshContent.
Task UIShopSelectBox::RefreshRewardsProcess() {
  while (uiRewards.size() < kRewardRows) {
    const Ref<UIContentSelectBoxReward>& first = uiRewards.front();
    const Ref<Node> row = first->GetNode().Clone(first->GetNode().Parent(), true);
    row->SetLocalPosition(0, 0);
    row->SetLocalScale(Vec3(1));
    uiRewards.push_back(row->GetComponent<UIContentSelectBoxReward>());
  }
  co_await NextFrame();
  uiRecycleScroll->Init(eventData->GetRewardCount(), {this, &UIShopSelectBox::OnRefreshContent});
}

// uiIndex names the reused row and dataIndex the reward it shows now, so the same row is refilled
// with other rewards as the list scrolls.
void UIShopSelectBox::OnRefreshContent(int uiIndex, int dataIndex) {
  if (!eventData) return;
  if (const auto row = uiRecycleScroll->GetContent<UIContentSelectBoxReward>(uiIndex)) {
    row->RefreshData(dataIndex, *eventData);
  }
}

void UIShopSelectBox::RefreshBox() {
  lblLimitText->SetText(TextDataManager::GetText("UI_SHOP_SELECT_BOX_LIMIT"));
  lblBoxName->SetText(TextDataManager::GetText("UI_SHOP_SELECT_BOX_NAME", UIUtil::GetObjectNameText(objData->id)));
  const std::string cards = "x" + Util::GetCommaString(eventData->cardCount);
  lblBoxDesc->SetText(cards);
  lblSelecteCardCount->SetText(cards);

  const BoxInfoData* box = Tables().GetBoxInfoData(eventData->GetBoxID());
  // costumeslot1 counts tenths of a percent and is added to the offer's chance: 3 and a slot value
  // of 25 give 5.5%. A box missing from the table leaves the text empty.
  lblBoxDesc2->SetText(box ? Format("{0}%", eventData->costumeChance + static_cast<float>(box->costumeslot1) * 0.1f)
                           : "");
  uiAlignDesc->Reposition();
  sprSelectCardFace->texture = ResourceManager::GetFaceImage(FaceOf(objData->id));
  uiAlignSelectCard->Reposition();
  uiTimer->Init(eventData->leftSec);

  // No purchases left is tested first, so it wins over the card limit. The button shows if a
  // purchase is left and the player holds fewer cards than can still be used: at 100 of 100 the
  // limit text appears. Both closed cases share objSoldOut, so each blanks the other's label.
  if (eventData->purchaseCount < 1) {
    btnPurchase->SetActive(false);
    objSoldOut->SetActive(true);
    lblSoldOut->SetText(TextDataManager::GetText("UI_SHOP_SELECT_BOX_SOLD_OUT"));
    lblLimited->SetText("");
  } else if (objData->cardCount < objData->GetAcquirableCardCount()) {
    btnPurchase->SetActive(true);
    objSoldOut->SetActive(false);
    lblPurchaseIndex->SetText(TextDataManager::GetText("UI_SHOP_SELECT_BOX_PURCHASE", eventData->purchaseCount));
    sprPrice->SetSprite(UIUtil::GetCurrencyIconSpriteName(eventData->priceType, false));
    lblPrice->SetText(Util::GetCommaString(eventData->priceValue));
  } else {
    btnPurchase->SetActive(false);
    objSoldOut->SetActive(true);
    lblSoldOut->SetText("");
    lblLimited->SetText(TextDataManager::GetText("UI_SHOP_SELECT_BOX_LIMITED"));
  }

  for (const Ref<UIEffect>& effect : {uiEffectBox, uiEffectBackground}) {
    // Both effects are optional fields and may be empty.
    if (!effect) continue;
    effect->Init();
    effect->StartEffect(true);
  }
}

void UIShopSelectBox::OnClickHappy() { uiPreview->StartEmoticonAnimation("front_emotion_happy"); }
void UIShopSelectBox::OnClickConfusion() { uiPreview->StartEmoticonAnimation("front_emotion_confusion"); }
void UIShopSelectBox::OnClickCurious() { uiPreview->StartEmoticonAnimation("front_emotion_curious"); }
void UIShopSelectBox::OnClickSpecial() { uiPreview->StartEmoticonAnimation("front_emotion_special"); }

void UIShopSelectBox::OnClickInfo() {
  if (eventData) UIPopupProbabilityInfo::Instance()->Open("SELECTBOX", *eventData);
}

void UIShopSelectBox::OnClickPurchase() {
  if (!eventData) return;
  const PriceData price = PriceData::FromText(eventData->priceData);
  // A price the player can't pay ends the purchase here, before the confirmation opens.
  if (!GameData::Get().IsEnoughPrice(price, false)) return;
  const std::string text =
      TextDataManager::GetText("UI_SHOP_SELECT_BOX_PURCHASE_CONFIRM", eventData->priceValue,
                               UIUtil::GetCurrencyText(eventData->priceType), lblBoxName->PlainText());
  UISystemPopup::Instance()->Open(text, {}, {this, &UIShopSelectBox::SendPurchase}, "SFX_COMMON_BUY");
}

void UIShopSelectBox::SendPurchase() {
  // Tested again because the popup answers later, and a refresh in between may have cleared the
  // offer. What is sent is the offer held at that moment.
  if (!eventData) return;
  WebServer::Instance()->SendEvent(eventData->CreateSendEventPacket(), {this, &UIShopSelectBox::OnCompleteSendEvent},
                                   false);
}

void UIShopSelectBox::OnCompleteSendEvent() {
  // The server answers a refused purchase with the offer as it stands and no results. Without this the box popup would
  // open on an empty box, or count the balances that the answer brought as if the box had paid them: a refusal shown as
  // a purchase. The page shows the offer as it stands instead.
  if (GameData::Get().openBoxResultDatas.empty()) return RefreshShopPanel();
  UIPopupOpenBox::Instance()->Open(BoxType::Special, GameData::Get().openBoxResultDatas, nullptr);
  CallAfter(kRefreshPanelDelay, {this, &UIShopSelectBox::RefreshShopPanel});
}

void UIShopSelectBox::RefreshShopPanel() { Lobby::Instance()->RefreshMenuDatas(); }

// Starts from the objects that the trial names, each in the costume the player has chosen for it,
// then puts the costume selected on this page in its place. Without a trial for the object nothing
// opens.
void UIShopSelectBox::OnClickExperience() {
  if (!objData) return;
  const ExperienceData* trial = Tables().GetExperienceData(objData->id);
  if (!trial) return;

  const GameData& state = GameData::Get();
  const auto costumeOf = [&](const std::string& id) {
    const auto object = state.GetObjectData(id);
    // An object that is not found yields an empty costume id.
    return object ? object->GetCurrentSelectedCostume() : std::string();
  };
  PlaySetting setting;
  setting.character = costumeOf(trial->characterID);
  setting.ride = costumeOf(trial->rideID);
  setting.pet = costumeOf(trial->petID);
  setting.capsule = costumeOf(trial->capsuleID);
  // Has to follow the four assignments above, which would otherwise overwrite the selected
  // costume. Its first letter tells which part it replaces.
  if (!selectedCostume.empty()) {
    switch (selectedCostume.front()) {
      case 'C': setting.character = selectedCostume; break;
      case 'R': setting.ride = selectedCostume; break;
      case 'P': setting.pet = selectedCostume; break;
      case 'K': setting.capsule = selectedCostume; break;
      default: break;
    }
  }

  // Built after the replacement, because the list copies the ids. The offered object's kind comes
  // first and the others keep their order: for a pet it is pet, character, ride, capsule.
  std::vector<std::string> faces;
  switch (objData->id.front()) {
    case 'C': faces = {setting.character, setting.ride, setting.pet, setting.capsule}; break;
    case 'R': faces = {setting.ride, setting.character, setting.pet, setting.capsule}; break;
    case 'P': faces = {setting.pet, setting.character, setting.ride, setting.capsule}; break;
    case 'K': faces = {setting.capsule, setting.character, setting.ride, setting.pet}; break;
    default: break;
  }
  UIPopupExperience::Instance()->Open(trial->id, setting, faces, true);
}

}  // namespace tambrel
