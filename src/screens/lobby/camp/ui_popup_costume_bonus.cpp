/*
 * Runs a popup of two pages that slide sideways: a list of objects with their costume bonuses
 * under four kind tabs, and the page of one costume with its strip, price and buttons. Open stores
 * the costume's id, then RefreshDatas fills one page and AnimationStart moves to it. The id, the
 * current kind, the page flag and the purchase price are shared by these steps and by the click
 * handlers. Buying and enchanting go from a click to a confirmation, then to the server, and their
 * callbacks refresh the lobby and may open the popup again.
 */
#include "screens/lobby/camp/ui_popup_costume_bonus.h"

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/tween.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/texture_image.h"
#include "run/runner/previews/render_texture_manager.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/camp/ui_costume_bonus_row.h"
#include "screens/lobby/camp/ui_costume_bonus_select.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_costume_rarity.h"
#include "screens/shop/ui_global_unlock.h"
#include "ui/interval.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_widget_align_helper.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using State = UIPopupCostumeBonus::State;
using TextDataManager::GetText;

// The order matches kKindTexts, whose entries are also picked by position in Open and in
// RefreshPointBonusText. A new kind must go into all of these places, and into the switches below.
constexpr State kKinds[] = {State::Character, State::Ride, State::Pet, State::Capsule};
constexpr const char* kKindTexts[] = {"POPUP_COSTUME_BONUS_CHARACTER", "POPUP_COSTUME_BONUS_RIDE",
                                      "POPUP_COSTUME_BONUS_PET", "POPUP_COSTUME_BONUS_CAPSULE"};
constexpr char kSelectedName[] = "FFFFFFFF";
constexpr char kSelectedValue[] = "ffee35";
constexpr char kOtherTab[] = "9ca4cf";
// The caption plates reach this far past their labels.
constexpr float kCaptionPadding = 30;
// The tab strip catches up with the pages in a sixth of a second.
constexpr float kStripSpeed = 6;

// The lists hold pointers to different object types; inserting them converts each to a pointer to
// the common base, and ownership stays shared with the game data.
template <class List>
void Append(std::vector<std::shared_ptr<ObjectBaseData>>& objects, const List& list) {
  objects.insert(objects.end(), list.begin(), list.end());
}

// Hundredths, halves up, as the costume's page writes its bonuses: "+7".
std::string PlainBonusText(float value) {
  // Scales to hundredths, rounds to a whole number and scales back: 1.234 becomes 123.4, then 123,
  // then 1.23.
  return Format("+{0}", static_cast<float>(MathDatas::RoundToInt(value * 100)) / 100);
}

// Joins a caption that may be broken over lines, so that it can stand on a single-line plate.
std::string NoLineBreaks(std::string text) {
  std::erase(text, '\n');
  std::erase(text, '\r');
  return text;
}

// Once the lobby has made its camp, the camp reveals the costume; before that the popup reveals it itself.
bool HasCamp(const Ref<Lobby>& lobby) { return lobby && lobby->uiCampPanel; }

}  // namespace

DEFINE_COMPONENT(UIPopupCostumeBonus) {
  FIELDS(lblTitle, lblDesc, tgCharacter, lblCharacter, lblCharacterValue, tgRide, lblRide, lblRideValue, tgPet, lblPet,
         lblPetValue, tgCapsule, lblCapsule, lblCapsuleValue, togglePanel, toggleLine);
  FIELDS(uiScrollView, uiCustomGrid, uiCostumeBonuses, objTweenGroup, uiTexture, uiCostumeRarity, objCostumeLevel,
         lblCostumeLevel, lblCostumeName, enchantModeCharacterSlotScrollView, lblCostumeBonusSelect,
         sprCostumeBonusSelectBackground, uiCostumeBonusSelect, lblPointBonustext, sprPointBonusBackground);
  FIELDS(objPossible, lblCurBonusText, lblCurBonus, lblCurBonusPercent, uiAlignCurBonus, lblNextBonusText, lblNextBonus,
         lblNextBonusPercent, uiAlignNextBonus, objImpossible, lblImpossibleText, lblImpossibleCurBonus,
         lblImpossiblePercent, uiAlignImpossible);
  FIELDS(lblGetPath, lblCostumeDesc, lblPurchasePrice, lblEnchantPrice, lblCondition, lblPurchaseText, lblEnchantText,
         sprPurchasePrice, sprEnchantPrice, btnInviteFriend, btnEnchant, btnPurchase, objCondition);
}

// Reads just the first letter, so an object's id and a costume's id that starts with it give the
// same kind. Any other letter, and an empty id, counts as a character.
UIPopupCostumeBonus::State UIPopupCostumeBonus::KindOf(std::string_view id) {
  if (id.starts_with('R')) return State::Ride;
  if (id.starts_with('P')) return State::Pet;
  if (id.starts_with('K')) return State::Capsule;
  return State::Character;
}

std::vector<std::shared_ptr<ObjectBaseData>> UIPopupCostumeBonus::ObjectsOf(State kind) {
  const GameData& data = GameData::Get();
  std::vector<std::shared_ptr<ObjectBaseData>> objects;
  switch (kind) {
    case State::Character: Append(objects, data.characterDataList); break;
    case State::Ride: Append(objects, data.rideDataList); break;
    case State::Pet: Append(objects, data.petDataList); break;
    case State::Capsule: Append(objects, data.capsuleDataList); break;
  }
  // Null entries are dropped here, which lets the callers use each object without a check.
  std::erase(objects, nullptr);
  return objects;
}

UIPopupCostumeBonus::Tab UIPopupCostumeBonus::TabOf(State kind) {
  switch (kind) {
    // Breaks to the final return, so that the function returns a tab on every path.
    case State::Character: break;
    case State::Ride: return {tgRide, lblRide, lblRideValue};
    case State::Pet: return {tgPet, lblPet, lblPetValue};
    case State::Capsule: return {tgCapsule, lblCapsule, lblCapsuleValue};
  }
  return {tgCharacter, lblCharacter, lblCharacterValue};
}

void UIPopupCostumeBonus::OnStart() {
  Base::OnStart();
  for (const State kind : kKinds) {
    const Tab tab = TabOf(kind);
    // The kind is captured by value, because the loop variable is gone when the click comes.
    tab.toggle->SetDelegateOnClick({this, [this, kind] { OnClickTab(kind); }});
    tab.toggle->SetButtonPressedScale(0);
  }
  btnPurchase->SetDelegateOnClick({this, &UIPopupCostumeBonus::OnClickPurchase});
  btnInviteFriend->SetDelegateOnClick({this, &UIPopupCostumeBonus::OnClickInviteFriend});
  btnEnchant->SetDelegateOnClick({this, &UIPopupCostumeBonus::OnClickEnchant});
}

// Lets go of the rows and of the shared objects before the base class is torn down.
void UIPopupCostumeBonus::OnDestroy() {
  uiCostumeBonuses.clear();
  objectDatas.clear();
  objectData.reset();
  Base::OnDestroy();
}

// Fills the captions, the tab totals and the page asked for, then moves to that page. An empty id
// skips the page's data but still refreshes the totals and moves.
void UIPopupCostumeBonus::Open(const std::string& objectID, bool bEnchantMode, bool bUseTween) {
  Base::Open();
  SetCaptions({{lblTitle, "POPUP_COSTUME_BONUS_TITLE"},
               {lblDesc, "POPUP_COSTUME_BONUS_DESC"},
               {lblCharacter, kKindTexts[0]},
               {lblRide, kKindTexts[1]},
               {lblPet, kKindTexts[2]},
               {lblCapsule, kKindTexts[3]},
               {lblGetPath, "POPUP_COSTUME_BONUS_GET_PATH"},
               {lblCurBonusText, "POPUP_COSTUME_BONUS_CUR_BOUNS"},
               {lblNextBonusText, "POPUP_COSTUME_BONUS_NEXT_BOUNS"}});
  bEnchantMenu = bEnchantMode;
  RefreshTabTotals();
  // Must come before RefreshDatas, which reads the member. The argument may be costumeId itself or
  // a string inside a strip item that is refilled later, so nothing after this line reads the
  // argument.
  costumeId = objectID;
  if (!costumeId.empty()) RefreshDatas(KindOf(costumeId), bEnchantMode);
  AnimationStart(bEnchantMode, bUseTween);
}

// A kind's total halves up; a row's halves to even (see UIContentCostumeBonus), so that the two may differ by a
// hundredth.
void UIPopupCostumeBonus::RefreshTabTotals() {
  for (const State kind : kKinds) {
    float sum = 0;
    for (const std::shared_ptr<ObjectBaseData>& object : ObjectsOf(kind)) {
      // Locked objects and those without costumes add nothing to the total.
      if (object->isOpen && !object->costumeDatas.empty()) sum += CostumeBonusOf(*object);
    }
    TabOf(kind).value->SetText(BonusTextHalfUp(sum));
  }
}

// Fills one of the two pages. The list page takes the objects of the kind and restarts the row
// coroutine; the costume's page finds the object that owns costumeId and fills the details, the
// preview and the strip.
void UIPopupCostumeBonus::RefreshDatas(State newState, bool enchantMode) {
  state = newState;
  bEnchantMenu = enchantMode;
  // Reads both members set above, so it cannot run before them.
  RefreshTabs();
  if (!enchantMode) {
    objectDatas = ObjectsOf(state);
    listRoutine.Restart(RefreshCostumeBonusesProcess());
    return;
  }

  // Cleared first, so that when no object matches, the strip gets null and hides its items instead
  // of showing the previous object's costumes.
  objectData.reset();
  for (const std::shared_ptr<ObjectBaseData>& object : ObjectsOf(state)) {
    // A costume's id contains its owner's id, and the first object that fits is taken.
    if (Contains(costumeId, object->id)) {
      objectData = object;
      break;
    }
  }
  stripRoutine.Restart(RefreshCostumeBonusesProcessEnchantMode());
  SetCostumeInfoSetting();
  const Ref<RenderTextureManager> views = RenderTextureManager::Instance();
  // Without a preview manager the texture is cleared, so that no earlier costume stays on screen.
  uiTexture->texture = views ? views->GetRenderTexture(costumeId, "COSTUME", false, false) : nullptr;
  uiCostumeRarity->Reposition(costumeId);
  RefreshPointBonusText();
}

// Marks the tab of the current kind. The names and totals are hidden on the costume's page, where
// the tabs serve as the way back to the list.
void UIPopupCostumeBonus::RefreshTabs() {
  for (const State kind : kKinds) {
    const Tab tab = TabOf(kind);
    const bool isSelected = kind == state;
    tab.toggle->SetToggle(isSelected);
    tab.name->color = Util::HexToColor(isSelected ? kSelectedName : kOtherTab);
    tab.value->color = Util::HexToColor(isSelected ? kSelectedValue : kOtherTab);
    tab.name->SetActive(!bEnchantMenu);
    tab.value->SetActive(!bEnchantMenu);
  }
}

void UIPopupCostumeBonus::RefreshPointBonusText() {
  static constexpr std::pair<char, const char*> kCaptions[] = {
      {'C', kKindTexts[0]}, {'R', kKindTexts[1]}, {'P', kKindTexts[2]}, {'K', kKindTexts[3]}};
  for (const auto& [letter, key] : kCaptions) {
    if (costumeId.starts_with(letter)) lblPointBonustext->SetText(NoLineBreaks(GetText(key)));
  }
  // Measured after the text is set, since the plate follows the label: a label 120 wide gets a
  // plate of 150.
  sprPointBonusBackground->SetWidth(lblPointBonustext->Width() + kCaptionPadding);
}

Task UIPopupCostumeBonus::RefreshCostumeBonusesProcess() {
  // The first row is the template for the others; without it nothing can be built.
  if (uiCostumeBonuses.empty()) co_return;
  const Node& source = uiCostumeBonuses.front()->GetNode();
  while (uiCostumeBonuses.size() < objectDatas.size()) {
    const Ref<Node> copy = source.Clone(source.Parent());
    // Copies start at the origin because the grid gives them their places further down.
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    copy->SetName(Format("UIContentCostumeBonus: {0}", uiCostumeBonuses.size()));
    uiCostumeBonuses.push_back(copy->GetComponent<UIContentCostumeBonus>());
  }
  co_await NextFrame();

  // Runs over the rows and not over the objects, so that rows left from a longer list of another
  // kind are hidden.
  for (size_t i = 0; i < uiCostumeBonuses.size(); ++i) {
    if (i < objectDatas.size()) {
      uiCostumeBonuses[i]->RefreshData(objectDatas[i]);
    } else {
      uiCostumeBonuses[i]->SetActive(false);
    }
  }
  // The grid places the rows before the scroll view is reset, so that the reset works on the final
  // layout.
  uiCustomGrid->Reposition();
  uiScrollView->ResetPosition();
}

Task UIPopupCostumeBonus::RefreshCostumeBonusesProcessEnchantMode() {
  // The strip is filled a frame after the rest of the page, and it reads objectData and costumeId
  // as they stand then.
  co_await NextFrame();
  uiCostumeBonusSelect->RefreshData(objectData, costumeId);
}

// Chooses what the costume's page shows. Everything optional is switched off first, and then each
// branch turns on what its case needs, so an early return leaves nothing from the costume shown
// before.
void UIPopupCostumeBonus::SetCostumeInfoSetting() {
  for (const Ref<UICustomButton>& button : {btnInviteFriend, btnEnchant, btnPurchase}) button->SetActive(false);
  objCondition->SetActive(false);
  objCostumeLevel->SetActive(false);
  objPossible->SetActive(false);
  objImpossible->SetActive(false);

  lblCostumeBonusSelect->SetText(GetText("POPUP_COSTUME_INFO_TITLE"));
  sprCostumeBonusSelectBackground->SetWidth(lblCostumeBonusSelect->Width() + kCaptionPadding);
  lblCostumeName->SetText(UIUtil::GetCostumeNameText(costumeId));
  const CostumeDetailData* row = Tables().GetCostumeDetailData(costumeId);
  // Kept for OnClickPurchase and Purchase. A costume without a table row clears it, so the price
  // of the previous costume cannot be charged.
  priceData = row ? row->priceData : std::nullopt;

  // A costume of an object that the player's lists lack, or that its object does not list, is only named.
  const std::shared_ptr<ObjectBaseData> owner = GameData::Get().GetObjectData(costumeId);
  std::optional<CostumeData> costume;
  if (owner) {
    for (CostumeData& each : owner->GetSortedCostumeDatas()) {
      if (each.id == costumeId) costume = std::move(each);
    }
  }
  lblCostumeDesc->SetText(costume ? costume->GetCostumeDesc() : "");
  if (!costume) return;

  // The table's bonus, used where the player's own level gives none; 0 without a row.
  const float base = row ? row->abilityValue : 0;
  // While the object itself is locked its costumes can be neither bought nor enchanted here. The
  // page explains why in words, and the invite button is the one button that may appear.
  if (!owner->isOpen) {
    ShowOtherGroup(base, false);
    if (costume->isOpen) {
      ShowCondition(GetText("POPUP_COSTUME_INFO_NOT_OPEN_OBJECT", UIUtil::GetObjectNameText(owner->id)));
    } else if (costume->IsInviteFriendCostume()) {
      btnInviteFriend->SetActive(true);
    } else {
      // A price changes just the wording here; the purchase button stays off until the object is
      // open.
      ShowCondition(
          GetText(priceData ? "POPUP_COSTUME_INFO_POSSIBLE_TO_PURCHASE" : "POPUP_COSTUME_INFO_IMPOSSIBLE_TO_PURCHASE"));
    }
    return;
  }

  if (costume->isOpen) {
    const int level = costume->level;
    const int rarity = costume->GetSortValue();
    // The highest level depends on the rarity. At that level the page shows the level, the final
    // bonus and a note instead of a price.
    if (level >= ObjectBaseData::GetCostumeMaxLevel(rarity)) {
      objCostumeLevel->SetActive(true);
      lblCostumeLevel->SetText(std::to_string(level));
      // Rounded to hundredths like PlainBonusText but passed as a number, because ShowOtherGroup
      // adds the plus sign itself.
      ShowOtherGroup(static_cast<float>(MathDatas::RoundToInt(costume->GetAbilityValue(level) * 100)) / 100, true);
      ShowCondition(GetText("UIPOPUP_COSTUME_INFO_ENCHANTCOMPLETE"));
      return;
    }
    const PriceData* price = Tables().GetCostumeLevelUpPriceData(rarity, level);
    // A level below the highest may still have no price in the table; then the costume counts as
    // one that cannot be enchanted.
    if (!price) {
      ShowOtherGroup(base, false);
      ShowCondition(GetText("POPUP_COSTUME_INFO_IMPOSSIBLE_TO_ENCHANT"));
      return;
    }
    objPossible->SetActive(true);
    // Level 0 has no badge, though its label is set all the same.
    objCostumeLevel->SetActive(level > 0);
    lblCostumeLevel->SetText(std::to_string(level));
    lblCurBonus->SetText(PlainBonusText(costume->GetAbilityValue(level)));
    // The next level exists, because a costume at its highest level has returned above.
    lblNextBonus->SetText(PlainBonusText(costume->GetAbilityValue(level + 1)));
    // The helpers line up the number with its neighbours, so they run after the texts are set.
    uiAlignCurBonus->Reposition();
    uiAlignNextBonus->Reposition();
    lblEnchantText->SetText(GetText("UIPOPUP_COSTUME_INFO_ENCHANT"));
    lblEnchantPrice->SetText(Util::GetCommaString(price->priceValue));
    sprEnchantPrice->SetSprite("Icon_Crystal");
    btnEnchant->SetActive(true);
    return;
  }

  // From here the object is open and the costume is not. An invitation costume comes before a
  // price: if it has both, the invite button is shown and not the purchase button.
  ShowOtherGroup(base, false);
  if (costume->IsInviteFriendCostume()) {
    btnInviteFriend->SetActive(true);
  } else if (priceData) {
    sprPurchasePrice->SetSprite(UIUtil::GetCurrencyIconSpriteName(priceData->priceType, false));
    lblPurchasePrice->SetText(Util::GetCommaString(priceData->priceValue));
    lblPurchaseText->SetText(GetText("POPUP_COSTUME_INFO_PURCHASE"));
    btnPurchase->SetActive(true);
  } else {
    ShowCondition(GetText("POPUP_COSTUME_INFO_IMPOSSIBLE_TO_PURCHASE"));
  }
}

// Shows a single bonus in place of the current and next pair, for costumes that cannot be
// enchanted now. The flag picks the colour and the caption of a finished costume or of one that is
// not available.
void UIPopupCostumeBonus::ShowOtherGroup(float value, bool isMaximum) {
  objImpossible->SetActive(true);
  lblImpossibleCurBonus->SetText(Format("+{0}", value));
  const Color color = isMaximum ? maxEnchantColor : imPossibleEnchantColor;
  lblImpossibleCurBonus->color = color;
  lblImpossiblePercent->color = color;
  lblImpossibleText->SetText(
      GetText(isMaximum ? "UIPOPUP_COSTUME_INFO_LAST_BONUS" : "UIPOPUP_COSTUME_INFO_CURRENT_BONUS"));
  uiAlignImpossible->Reposition();
}

// Stands in the place of a button: the branches that call it turn no button on.
void UIPopupCostumeBonus::ShowCondition(const std::string& text) {
  objCondition->SetActive(true);
  lblCondition->SetText(text);
}

void UIPopupCostumeBonus::ControlSpringPanel(Vec3 target) {
  enchantModeCharacterSlotScrollView->SpringTo(Vec2(target), SPRING_STRENGTH);
}

// Moves to the costume's page or to the list. Both routines are stopped first, so that an
// unfinished slide cannot overwrite the new position; without animation the end places are set at
// once.
void UIPopupCostumeBonus::AnimationStart(bool toInfoPage, bool animated) {
  tweenRoutine.Stop();
  tweenCustomRoutine.Stop();
  if (!animated) {
    Node& group = objTweenGroup->GetNode();
    const Vec3 at = group.LocalPosition();
    // Just x tells the pages apart; y and z keep the values they have in the scene.
    group.SetLocalPosition(Vec3(toInfoPage ? INFO_PAGE_X : 0, at.y, at.z));
    PlaceTabStrip(toInfoPage ? 1 : 0);
    return;
  }
  tweenRoutine.Restart(PlayPageTween(toInfoPage));
  tweenCustomRoutine.Restart(MoveTabStrip(toInfoPage));
}

// Slides the page group between x = 0 and INFO_PAGE_X. The start is set outright, so a slide that
// was cut short begins again from the full distance.
Task UIPopupCostumeBonus::PlayPageTween(bool toInfoPage) {
  TweenPosition& tween = *objTweenGroup;
  const Vec3 at = tween.GetNode().LocalPosition();
  const Vec3 list(0, at.y, at.z);
  const Vec3 info(INFO_PAGE_X, at.y, at.z);
  tween.from = toInfoPage ? list : info;
  tween.to = toInfoPage ? info : list;
  tween.ResetToBeginning();
  tween.PlayForward();
  while (objTweenGroup && objTweenGroup->IsEnabled()) co_await NextFrame();
  // The group may be destroyed during a wait, hence the second check. The end place is then set
  // exactly, whatever the tween's last step was.
  if (objTweenGroup) objTweenGroup->GetNode().SetLocalPosition(toInfoPage ? info : list);
}

// Moves the tab strip by elapsed time and not by frames, so its speed does not depend on the frame
// rate.
Task UIPopupCostumeBonus::MoveTabStrip(bool toInfoPage) {
  co_await NextFrame();
  // Starts from the page being left: 0 is the list, 1 the costume's page.
  PlaceTabStrip(toInfoPage ? 0 : 1);
  for (const Interval span(1 / kStripSpeed);; co_await NextFrame()) {
    const float t = span.Elapsed() * kStripSpeed;
    // Clamped so that the last step lands on the end: at 0.05 seconds t is 0.3, and at 0.2 seconds
    // t is 1.2, which places the strip at 1 and then ends the loop.
    const float rate = std::min(t, 1.0f);
    PlaceTabStrip(toInfoPage ? rate : 1 - rate);
    if (t > 1) break;
  }
}

// 0 is the list page's place of the tab strip and its underline, 1 the costume page's.
void UIPopupCostumeBonus::PlaceTabStrip(float rate) {
  // A straight blend: 0 gives the normal value, 1 the enchant value and 0.5 the middle. The line
  // below blends the underline the same way, so the two move together.
  togglePanel->clipOffset.x = CLIP_OFFSET_NORMAL + (CLIP_OFFSET_ENCHANT - CLIP_OFFSET_NORMAL) * rate;
  toggleLine->SetLocalPosition(
      Vec3(TOGGLE_LINE_NORMAL + (TOGGLE_LINE_ENCHANT - TOGGLE_LINE_NORMAL) * rate, TOGGLE_LINE_Y, 0));
}

void UIPopupCostumeBonus::OnClickTab(State kind) {
  // On the costume's page a tab leads back to the list, even the tab of the current kind. The flag
  // is tested before RefreshDatas, which clears it.
  if (bEnchantMenu) {
    RefreshDatas(kind, false);
    AnimationStart(false, true);
    return;
  }
  // On the list a click on the current tab is ignored, which keeps the scroll position.
  if (kind != state) RefreshDatas(kind, false);
}

// Asks for confirmation of the next level. The costume is read from the game data at the click, so
// the price fits its present level; a missing costume, a missing price or too little currency ends
// here.
void UIPopupCostumeBonus::OnClickEnchant() {
  const std::optional<CostumeData> costume = GameData::Get().GetCostumeData(costumeId);
  if (!costume) return;
  const PriceData* price = Tables().GetCostumeLevelUpPriceData(costume->GetSortValue(), costume->level);
  if (!price || !GameData::Get().IsEnoughPrice(*price)) return;
  UISystemPopup::Instance()->Open(
      GetText("UIPOPUP_COSTUME_INFO_ENCHANT_CONFIRM", price->priceValue, UIUtil::GetCurrencyText(price->priceType),
              UIUtil::GetCostumeNameText(costumeId)),
      {}, {this, &UIPopupCostumeBonus::Enchant});
}

// Runs after the confirmation and looks the costume and price up again, since they may have
// changed while the question was open. The request names the level to reach: a costume at level 2
// asks for 3.
void UIPopupCostumeBonus::Enchant() {
  const std::optional<CostumeData> costume = GameData::Get().GetCostumeData(costumeId);
  if (!costume) return;
  const PriceData* price = Tables().GetCostumeLevelUpPriceData(costume->GetSortValue(), costume->level);
  if (!price) return;
  WebServer::Instance()->SendCostumeLvUp(costumeId, price->priceData, costume->level + 1,
                                         {this, &UIPopupCostumeBonus::OnEnchanted});
}

// The lobby and the camp are refreshed before the popup opens again. Open then recounts the tab
// totals, so the raised bonus shows there too, and it stays on the costume's page without a slide.
void UIPopupCostumeBonus::OnEnchanted() {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (lobby) lobby->RefreshMenuDatas();
  PlayLockSound();
  if (HasCamp(lobby)) lobby->uiCampPanel->RefreshDatasAfterPurchaseCostume(costumeId, true);
  Open(costumeId, true, false);
}

void UIPopupCostumeBonus::OnClickPurchase() {
  // The price was stored when the page was filled; a costume without one cannot be bought.
  if (!priceData || !GameData::Get().IsEnoughPrice(*priceData)) return;
  UISystemPopup::Instance()->Open(
      GetText("UI_CAMP_PURCHASE_COSTUME_CONFIRM", priceData->priceValue, UIUtil::GetCurrencyText(priceData->priceType),
              UIUtil::GetCostumeNameText(costumeId)),
      {}, {this, &UIPopupCostumeBonus::Purchase});
}

void UIPopupCostumeBonus::Purchase() {
  // Checked again because the page may have been refilled, and the price cleared, since the
  // question was asked.
  if (!priceData) return;
  WebServer::Instance()->SendOpenCostume(costumeId, priceData->priceData, {this, &UIPopupCostumeBonus::OnPurchased});
}

// Plays the sound and has the costume revealed by the camp, or by the unlock window when there is
// no camp. Afterwards the popup goes to the list and not back to the costume's page.
void UIPopupCostumeBonus::OnPurchased() {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (lobby) lobby->RefreshMenuDatas();
  PlayLockSound();
  if (HasCamp(lobby)) {
    lobby->uiCampPanel->RefreshDatasAfterPurchaseCostume(costumeId, false);
  } else if (const std::optional<CostumeData> costume = GameData::Get().GetCostumeData(costumeId);
             costume && costume->isOpen) {
    UIGlobalUnLock::Instance()->OpenNewCostume(*costume, false);
  }
  // The player may have closed the popup before the server answered; then it stays closed.
  if (IsActivated()) Open(costumeId, false, false);
}

void UIPopupCostumeBonus::OnClickInviteFriend() { Close(); }

void UIPopupCostumeBonus::PlayLockSound() {
  // Without a lobby or its audio manager the sound is skipped and the caller goes on.
  if (const Ref<Lobby> lobby = Lobby::Instance(); lobby && lobby->audioManager) {
    lobby->audioManager->PlaySound("SFX_COMMON_LOCK");
  }
}

}  // namespace tambrel
