/*
 * Fills the camp's page for one object and takes the next step with it: unlocking, awakening or
 * levelling up. RefreshData keeps the object's record and redraws the page from it, part by part.
 * A press of the action button checks the price and the cards and then sends the request;
 * unlocking asks the player first. The completion handlers refresh the lobby and the camp panel
 * before they start their effects. The drawing and the clicks share objData and priceData, and an
 * empty priceData means that there is no step to pay for.
 */
#include "screens/lobby/camp/ui_camp_ability.h"

#include <array>

#include "core/app/audio/audio_manager.h"
#include "core/app/util.h"
#include "core/resources/descriptions.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "screens/shop/ui_global_unlock.h"
#include "screens/shop/ui_popup_card_trade.h"
#include "screens/shop/ui_popup_not_enough_card.h"
#include "ui/effects/gradation_text.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_popup_tooltip.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// One price for every kind of object. RefreshPrice makes priceData from it, and that same value is
// shown, asked about and sent.
constexpr int kUnlockPrice = 1000;
constexpr std::string_view kUnlockCurrency = "GOLD";
// The level at which each of the first three ability lines starts to count.
constexpr std::array kLineOpensAt{1, 2, 5};
constexpr std::string_view kPetGradientColor = "59CFE1";
constexpr float kGradientSweepSec = 1;
constexpr float kTooltipSec = 5;
// Where the bubbles open, about the screen's middle: at the top of each caption's button.
constexpr Vec3 kSkillTooltipAt{-445, -106, 0};
constexpr Vec3 kAbilityTooltipAt{-445, -176, 0};

// The action button, as it can be pressed and as it waits for cards.
struct ButtonLook {
  // Hex colours, with two more digits for alpha where there are eight. The label's goes to the
  // button's text, the glow's to sprLevelUp and the body's to sprLevelUp2.
  std::string_view label;
  std::string_view glow;
  std::string_view body;
};
constexpr ButtonLook kButtonEnabled{"ffffff", "ffffff33", "7F53EF"};
constexpr ButtonLook kButtonDisabled{"25262E", "5457674C", "3b3d48"};

// Null while there is no lobby, so each caller has to test it.
Ref<UICampPanel> CampPanel() {
  const Ref<Lobby> lobby = Lobby::Instance();
  return lobby ? lobby->uiCampPanel : nullptr;
}

// The action button and the card purchase ignore presses while this is true, as the carousel is
// then on its way to another slot.
bool IsCarouselScrolling() {
  const Ref<UICampPanel> panel = CampPanel();
  return panel && panel->IsScrolling();
}

void RefreshMenuDatas() {
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
}

// The word that names an object's kind in tooltip keys; empty for an id of no kind.
std::string_view KindWord(std::string_view id) {
  if (id.empty()) return {};
  switch (id.front()) {
    case 'C': return "CHAR";
    case 'R': return "RIDE";
    case 'P': return "PET";
    case 'K': return "CAPSULE";
    default: return {};
  }
}

// Goes by the same letters as KindWord, so a new kind needs a case in both: here for the unlock
// request, there for the tooltips.
ObjType ObjTypeOf(std::string_view id) {
  if (id.empty()) return ObjType::NONE;
  switch (id.front()) {
    case 'C': return ObjType::CHAR;
    case 'R': return ObjType::RIDE;
    case 'P': return ObjType::PET;
    case 'K': return ObjType::CAPSULE;
    default: return ObjType::NONE;
  }
}

// A locked object has to be unlocked first, so it does not count as waiting for an awakening
// whatever its level says.
bool IsNextAwakening(const ObjectBaseData& object) { return object.isOpen && object.IsNeedAwakening(); }

void Paint(Widget& widget, std::string_view color) { widget.color = Util::HexToColor(color); }

}  // namespace

DEFINE_COMPONENT(UICampAbility) {
  FIELDS(lblSkillText, lblSkillDesc, btnSkill, lblAbilityText, sprAbility1, lblAbility1, sprAbility2, lblAbility2,
         sprAbility3, lblAbility3, sprAbility4, lblAbility4, btnAbility, uiGradationText, sldCardCount, lblCardCount,
         objCardIcon, btnPurchaseCard, uiEffectCardCount, objBonus, lblBonusText, lblBonus, objNextAbility,
         lblNextAbilityText, lblNextAbility, objPrice, sprPrice, lblPrice, btnLevelUp, sprLevelUp, sprLevelUp2,
         objLevelUpBadge, lblLevelUpBadge, uiEffectLevelUp, uiEffectLevelUpLoop, objComplete, lblComplete, lblComplete2,
         uiEffectAbilityUnlock, uiEffectAbilityLevelUp);
}

void UICampAbility::OnStart() {
  btnPurchaseCard->SetDelegateOnClick({this, &UICampAbility::OnClickPurchaseCard});
  btnLevelUp->SetDelegateOnClick({this, &UICampAbility::OnClickLevelUp});
  btnSkill->SetDelegateOnClick({this, &UICampAbility::OnClickSkill});
  btnAbility->SetDelegateOnClick({this, &UICampAbility::OnClickAbility});
}

// A null record leaves the page as it was last drawn, but the buttons then do nothing, since their
// handlers test objData.
void UICampAbility::RefreshData(std::shared_ptr<ObjectBaseData> data) {
  objData = std::move(data);
  if (!objData) return;
  RefreshTextDatas();
  RefreshEffects();
  RefreshSkills();
  RefreshAbilities();
  // Has to come before RefreshPrice, which reads the gauge's value to decide how the action button
  // looks.
  RefreshCardCount();
  RefreshNextAbility();
  RefreshPrice();
}

void UICampAbility::RefreshTextDatas() {
  lblSkillText->SetText(TextDataManager::GetText("UI_CAMP_ABILITY_SKILL"));
  lblAbilityText->SetText(TextDataManager::GetText("UI_CAMP_ABILITY_ABILITY"));
  btnPurchaseCard->SetBtnText(TextDataManager::GetText("UI_CAMP_ABILITY_PURCHASE_CARD"));
  lblComplete->SetText(TextDataManager::GetText("UI_CAMP_ABILITY_COMPLETE"));
  lblComplete2->SetText(TextDataManager::GetText("UI_CAMP_ABILITY_COMPLETE2"));
}

// These are initialised on every refresh, so an effect meant to be seen must be started after the
// refresh, as the completion handlers do.
void UICampAbility::RefreshEffects() {
  for (const Ref<UIEffect>& effect : uiEffectAbilityUnlock) effect->Init();
  uiEffectAbilityLevelUp->Init();
}

// A locked object's skill is written in the same colour at about half alpha, 80 of FF in hex.
void UICampAbility::RefreshSkills() {
  lblSkillDesc->SetText(objData->GetActiveSkillDesc());
  Paint(*lblSkillDesc, objData->isOpen ? "6289E4" : "6289E480");
}

void UICampAbility::RefreshAbilities() {
  const std::span<const AbilityData> abilities = objData->GetAbilityDatas();
  const std::array<std::pair<Ref<Image>, Ref<Label>>, 3> lines{
      {{sprAbility1, lblAbility1}, {sprAbility2, lblAbility2}, {sprAbility3, lblAbility3}}};
  // Reset before the list is read: without it an object after an owned pet would keep the pet's sweeping third line.
  lblAbility3->SetActive(true);
  uiGradationText->SetActive(false);
  if (abilities.empty()) return;

  // Equipment counts towards the abilities: level 4 with 1 from equipment is treated as 5. Prices,
  // by contrast, go by the object's own level.
  const int level = objData->level + objData->equipmentLevel;
  const std::span<const SkillData> skills = objData->GetSkillDatas();
  for (size_t k = 0; k < lines.size() && k < abilities.size(); ++k) {
    const AbilityData& ability = abilities[k];
    const auto& [icon, label] = lines[k];
    icon->SetSprite(UIUtil::GetAbilityIconSpriteName(ability.key));
    // A line counts once its value is above zero. Until then its text tells what it will give at
    // the level where it opens: at level 3 a third line without a value yet is described as at
    // level 5, in the disabled colour. A line that counts still keeps that colour while the object
    // is locked.
    const bool isActive = ability.GetCalculatedValue(level, skills) > 0;
    const std::string_view color =
        isActive && objData->isOpen ? UICampAbility::ABILITY_ENABLE_COLOR : UICampAbility::ABILITY_DISABLE_COLOR;
    label->SetText(GetDesc(ability, isActive ? level : kLineOpensAt[k], skills));
    Paint(*icon, color);
    Paint(*label, color);
    // An owned pet's third ability shines.
    if (k == 2 && isActive && objData->isOpen && objData->id.starts_with('P')) {
      // The sweeping text takes the label's place, so the label goes off or both would be drawn.
      lblAbility3->SetActive(false);
      Paint(*icon, kPetGradientColor);
      uiGradationText->SetActive(true);
      uiGradationText->SetText(GetDesc(ability, level, skills), true);
      uiGradationText->StartGradationEffect(true, kGradientSweepSec);
    }
  }
}

// The cards needed depend on the step ahead: a fixed number to unlock, otherwise the record's
// number for an awakening or for a level. With 15 cards of 10 the label reads "15/10" and the
// gauge is 1.5; the tests ask for 1 or more, so a surplus counts as full.
void UICampAbility::RefreshCardCount() {
  const int cards = objData->cardCount;
  int required = ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT;
  if (objData->isOpen) {
    required = IsNextAwakening(*objData) ? objData->GetAwakenRequireCardCount() : objData->GetLevelUpRequireCardCount();
  }
  // A step that takes no cards would divide by zero; it counts as full.
  const float gauge = required > 0 ? static_cast<float>(cards) / static_cast<float>(required) : 1.0f;
  sldCardCount->SetValue(gauge);
  lblCardCount->SetText(Format("{0}/{1}", cards, required));
  uiEffectCardCount->Init();
  if (gauge >= 1) uiEffectCardCount->StartEffect(false);
  if (sldCardCount->foreground) Paint(*sldCardCount->foreground, gauge >= 1 ? "7f53efff" : "6289E4FF");
}

// Both groups start hidden, and the step ahead decides which return. A locked object shows only
// the bonus, an awakening shows both, an ordinary level only the next ability, and a finished
// object neither.
void UICampAbility::RefreshNextAbility() {
  objBonus->SetActive(false);
  objNextAbility->SetActive(false);
  if (objData->IsCompleteLevelUp()) return;
  const std::string& id = objData->id;
  if (!objData->isOpen) {
    objBonus->SetActive(true);
    lblBonusText->SetText(TextDataManager::GetText("UI_CAMP_ABILITY_BONUS_UNLOCK"));
    lblBonus->SetText(
        TextDataManager::GetText("UI_CAMP_ABILITY_BONUS_DESC_ACQUIRE", UIUtil::GetCostumeNameText(id + "_C1")));
    // Alone, the bonus sits lower than it does below, where the next ability is shown along with
    // it.
    objBonus->SetLocalPosition(Vec3(143, -11, 0));
    return;
  }
  objNextAbility->SetActive(true);
  // Counts the awakenings already done, so the texts take one more: after 2 the page speaks of the
  // third.
  const int awakenings = objData->awakenCount;
  if (IsNextAwakening(*objData)) {
    objBonus->SetActive(true);
    lblBonusText->SetText(TextDataManager::GetText("UI_CAMP_ABILITY_BONUS_AWAKEN", awakenings + 1));
    // The first awakening brings the awakening costume; each later one raises it.
    const std::string_view bonusKey =
        awakenings == 0 ? "UI_CAMP_ABILITY_BONUS_DESC_ACQUIRE" : "UI_CAMP_ABILITY_BONUS_DESC_LEVELUP";
    lblBonus->SetText(TextDataManager::GetText(bonusKey, UIUtil::GetCostumeNameText(id + "_C3")));
    lblNextAbilityText->SetText(TextDataManager::GetText("UI_CAMP_ABILITY_NEXT_AWAKEN"));
    lblNextAbility->SetText(objData->GetIncreasedAwakeDesc(awakenings + 1));
  } else {
    lblNextAbilityText->SetText(TextDataManager::GetText("UI_CAMP_ABILITY_NEXT_ABILITY"));
    // Describes the level after the present one, equipment included: level 4 with 1 from equipment
    // asks for level 6.
    lblNextAbility->SetText(objData->GetIncreasedAbilityDesc(objData->level + objData->equipmentLevel + 1));
  }
  objBonus->SetLocalPosition(Vec3(143, 19, 0));
}

void UICampAbility::RefreshPrice() {
  objPrice->SetActive(false);
  objLevelUpBadge->SetActive(false);
  objComplete->SetActive(false);
  // Cleared before any return, so a finished object, or a step whose table row has no price,
  // cannot be paid with the last object's price: OnClickLevelUp stops when this is empty.
  priceData.reset();
  uiEffectLevelUp->Init();
  uiEffectLevelUpLoop->Init();
  if (objData->IsCompleteLevelUp()) {
    objComplete->SetActive(true);
    return;
  }

  const StaticData& tables = Tables();
  if (!objData->isOpen) {
    priceData = PriceData::Of(kUnlockCurrency, kUnlockPrice);
    btnLevelUp->SetBtnText(TextDataManager::GetText("UI_CAMP_ABILITY_BUTTON_UNOCK"));
  } else if (IsNextAwakening(*objData)) {
    // The row is found by the awakenings already done, so the first awakening reads row 0. The
    // level's row below is likewise found by the level the object has now.
    const ObjectAwakenData* row = tables.GetObjectAwakenData(objData->awakenCount);
    if (row && row->priceData) priceData = row->priceData;
    btnLevelUp->SetBtnText(TextDataManager::GetText("UI_CAMP_ABILITY_BUTTON_AWAKEN"));
  } else {
    const ObjectLevelUpData* row = tables.GetObjectLevelUpData(objData->level);
    if (row && row->priceData) priceData = row->priceData;
    btnLevelUp->SetBtnText(TextDataManager::GetText("UI_CAMP_ABILITY_BUTTON_LEVELUP"));
    RefreshLevelUpBadge();
  }

  objPrice->SetActive(true);
  // Without a price the group would show the last object's price for a step that cannot be paid.
  sprPrice->SetActive(priceData.has_value());
  lblPrice->SetActive(priceData.has_value());
  if (priceData) {
    sprPrice->SetSprite(UIUtil::GetCurrencyIconSpriteName(priceData->priceType, false));
    lblPrice->SetText(Util::GetCommaString(priceData->priceValue));
  }

  // A step without a price cannot be taken, whatever the cards.
  const bool isEnabled = priceData && (!objData->isOpen || sldCardCount->Value() >= 1);
  const ButtonLook& look = isEnabled ? kButtonEnabled : kButtonDisabled;
  if (btnLevelUp->btnText) Paint(*btnLevelUp->btnText, look.label);
  Paint(*sprLevelUp, look.glow);
  Paint(*sprLevelUp2, look.body);
  // The button stays enabled without enough cards as long as there is a price, so a press can
  // still open the popup that tells the player cards are short.
  btnLevelUp->SetButtonEnabled(priceData.has_value());
  if (isEnabled) uiEffectLevelUpLoop->StartEffect(false);
}

// The record's number is used as the level that can be reached, so the difference is the count of
// steps: 7 at level 4 shows 3. Nothing to gain hides the badge.
void UICampAbility::RefreshLevelUpBadge() {
  const int count = objData->GetPossibleLevelUpCount() - objData->level;
  objLevelUpBadge->SetActive(count >= 1);
  if (count >= 1) lblLevelUpBadge->SetText(std::to_string(count));
}

// The price is tested before the cards, so a player short of both does not get the card popup.
// After that the branches follow those of RefreshPrice, and the two must agree, because priceData
// holds the price of the step chosen there.
void UICampAbility::OnClickLevelUp() {
  if (IsCarouselScrolling() || !objData || !priceData) return;
  if (!GameData::Get().IsEnoughPrice(*priceData, false)) return;
  // This copy keeps the record alive to the end of the handler, even if objData is replaced
  // meanwhile; `id` below is a reference into it.
  const std::shared_ptr<ObjectBaseData> object = objData;
  const std::string& id = object->id;
  const auto notEnoughCards = [&](std::string_view key) {
    UIPopupNotEnoughCard::Instance()->Open(TextDataManager::GetText(key), object);
  };

  if (!object->isOpen) {
    if (object->cardCount < ObjectBaseData::UNLOCK_REQUIRE_CARD_COUNT)
      return notEnoughCards("UI_CAMP_ABILITY_NOT_ENOUGH_CARD_UNLOCK");
    const std::string question =
        TextDataManager::GetText("UI_CAMP_UNLOCK_CONFIRM", priceData->priceValue,
                                 UIUtil::GetCurrencyText(priceData->priceType), UIUtil::GetObjectNameText(id));
    // Only unlocking asks for consent. The request goes out from UnlockObject once the player
    // agrees; awakening and levelling up are sent straight away.
    UISystemPopup::Instance()->Open(question, {}, {this, &UICampAbility::UnlockObject});
    return;
  }
  const Ref<WebServer> web = WebServer::Instance();
  if (IsNextAwakening(*object)) {
    if (object->cardCount < object->GetAwakenRequireCardCount())
      return notEnoughCards("UI_CAMP_ABILITY_NOT_ENOUGH_CARD_AWAKEN");
    web->SendObjectAwaken(id, priceData->priceData, {this, &UICampAbility::OnCompleteAwaken});
    return;
  }
  if (object->cardCount < object->GetLevelUpRequireCardCount())
    return notEnoughCards("UI_CAMP_ABILITY_NOT_ENOUGH_CARD_LEVELUP");
  web->SendObjectLevelUp(id, priceData->priceData, {this, &UICampAbility::OnCompleteLevelUp});
}

// Runs after the question, by which time the page may have been refreshed, so both values are
// tested again. The id is kept because the server answers later still, when the page may show
// another object.
void UICampAbility::UnlockObject() {
  if (!objData || !priceData) return;
  unlockingID = objData->id;
  WebServer::Instance()->SendUnlockObject(ObjTypeOf(unlockingID), unlockingID, priceData->priceData,
                                          {this, &UICampAbility::OnCompleteUnlockObject});
}

// The lobby and the panel are brought up to date before the popup opens over them. The effects on
// the ability lines wait for OnCloseUnlockPopup, as the popup would cover them.
void UICampAbility::OnCompleteUnlockObject() {
  RefreshMenuDatas();
  if (const Ref<Lobby> lobby = Lobby::Instance(); lobby && lobby->audioManager) {
    lobby->audioManager->PlaySound("SFX_COMMON_LOCK");
  }
  if (const Ref<UICampPanel> panel = CampPanel()) panel->RefreshDatasAfterUnlock(unlockingID);
  uiEffectLevelUp->StartEffect(false);
  UIGlobalUnLock::Instance()->OpenNewObject(unlockingID, {this, &UICampAbility::OnCloseUnlockPopup});
}

void UICampAbility::OnCloseUnlockPopup() {
  // A character's third line opens later, at level 5.
  const size_t lines = unlockingID.starts_with('C') ? 2 : 3;
  // The second test keeps a template with fewer effects than lines from being read past its end.
  for (size_t i = 0; i < lines && i < uiEffectAbilityUnlock.size(); ++i) uiEffectAbilityUnlock[i]->StartEffect(false);
}

void UICampAbility::OnCompleteAwaken() {
  RefreshMenuDatas();
  if (const Ref<UICampPanel> panel = CampPanel()) panel->RefreshDatasAfterAwaken();
  // Started after the panel's refresh because RefreshPrice calls Init on this same effect.
  uiEffectLevelUp->StartEffect(false);
}

void UICampAbility::OnCompleteLevelUp() {
  RefreshMenuDatas();
  if (const Ref<UICampPanel> panel = CampPanel()) panel->RefreshDatasAfterLevelUp();
  uiEffectLevelUp->StartEffect(false);
  if (UIPopupTutorial::IsOpen()) UIPopupTutorial::Instance()->CheckCharacterLevel();
  if (!objData) return;
  // The answer has replaced the record that the page was given.
  if (const auto fresh = GameData::Get().GetObjectData(objData->id)) objData = fresh;
  const int level = objData->level + objData->equipmentLevel;
  // A character that arrives at level 5 has just opened its third line, so the unlocking effect
  // plays there in place of the one for a grown ability.
  if (objData->id.starts_with('C') && level == 5 && uiEffectAbilityUnlock.size() >= 3) {
    uiEffectAbilityUnlock[2]->StartEffect(false);
    return;
  }
  // The line whose ability grew, by the rule of GetIncreasedAbilityDesc.
  const int remainder = level % 10;
  // By the last digit of the level: an even one, 0 included, points to the second line and an odd
  // one to the first, except 5. So 12 gives the second and 13 the first, while 15 gives the third
  // up to four awakenings and the fourth from the fifth on.
  const Ref<Image> icon = remainder % 2 == 0          ? sprAbility2
                          : remainder != 5            ? sprAbility1
                          : objData->awakenCount <= 4 ? sprAbility3
                                                      : sprAbility4;
  // One effect serves all the lines, so it is moved onto the icon before it starts.
  uiEffectAbilityLevelUp->GetNode().SetWorldPosition(icon->GetNode().WorldPosition());
  uiEffectAbilityLevelUp->StartEffect(false);
}

void UICampAbility::OnClickPurchaseCard() {
  if (IsCarouselScrolling() || !objData) return;
  UIPopupCardTrade::Instance()->Open(objData);
}

void UICampAbility::OnClickSkill() { OpenTooltip("UI_CAMP_ABILITY_TOOLTIP_SKILL_", kSkillTooltipAt); }

void UICampAbility::OnClickAbility() { OpenTooltip("UI_CAMP_ABILITY_TOOLTIP_ABILITY_", kAbilityTooltipAt); }

// The kind's word completes the key, so a pet's skill button reads
// "UI_CAMP_ABILITY_TOOLTIP_SKILL_PET". With no object, or an id of no known kind, no bubble opens.
void UICampAbility::OpenTooltip(std::string_view key, Vec3 at) {
  const std::string_view kind = KindWord(objData ? std::string_view(objData->id) : std::string_view());
  if (kind.empty()) return;
  UIPopupTooltip::Instance()->Open(TextDataManager::GetText(Format("{0}{1}", key, kind)),
                                   UIPopupTooltip::ArrowType::BottomLeft, at, kTooltipSec, true);
}

}  // namespace tambrel
