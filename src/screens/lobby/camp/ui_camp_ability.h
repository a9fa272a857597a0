/*
 * Declares a camp page that keeps its controls, the shown object, a price and the ID of a pending
 * unlock in one component. RefreshPage is the entry from the detail pane: it hands the object to
 * RefreshData and drops the costume, which this page does not use. The private methods split the
 * page into areas to refresh, clicks to handle and completions to answer, and they share objData,
 * priceData and unlockingID.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/tables/price_data.h"
#include "screens/lobby/camp/ui_camp_detail_base.h"

namespace tambrel {

// Forward declarations are enough for these types because the class holds them only through Ref or
// std::shared_ptr. PriceData sits by value inside an optional, so its full header has to be
// included.
class Image;
class Label;
class Slider;
class UICustomButton;
class UIEffect;
class UIGradationText;
struct ObjectBaseData;

// The camp's ABILITY page: the object's skill, its first three abilities, its cards, what the next step gives, and
// the one button that unlocks, levels up or awakens it.
class UICampAbility final : public UICampDetailBase {
  COMPONENT(UICampAbility, UICampDetailBase);

 public:
  static constexpr std::string_view ABILITY_ENABLE_COLOR = "cfd6e8";
  static constexpr std::string_view ABILITY_DISABLE_COLOR = "565A6D";

  void RefreshData(std::shared_ptr<ObjectBaseData> data);
  void RefreshPage(const std::shared_ptr<ObjectBaseData>& data, const std::string& /*selectedCostume*/) override {
    // The caller's shared_ptr is copied into a by-value parameter, so the caller keeps its own
    // share of the object.
    RefreshData(data);
  }
  // Where bought cards fly to.
  Ref<Node> GetCardIcon() const { return objCardIcon; }

  void OnStart() override;

 private:
  void RefreshTextDatas();
  void RefreshEffects();
  void RefreshSkills();
  void RefreshAbilities();
  void RefreshCardCount();
  void RefreshNextAbility();
  void RefreshPrice();
  void RefreshLevelUpBadge();

  void OnClickPurchaseCard();
  void OnClickLevelUp();
  void OnClickSkill();
  void OnClickAbility();
  void OpenTooltip(std::string_view key, Vec3 at);
  void UnlockObject();
  void OnCompleteUnlockObject();
  void OnCloseUnlockPopup();
  void OnCompleteLevelUp();
  void OnCompleteAwaken();

  Ref<Label> lblSkillText;
  Ref<Label> lblSkillDesc;
  Ref<UICustomButton> btnSkill;
  Ref<Label> lblAbilityText;
  Ref<Image> sprAbility1;
  Ref<Label> lblAbility1;
  Ref<Image> sprAbility2;
  Ref<Label> lblAbility2;
  Ref<Image> sprAbility3;
  Ref<Label> lblAbility3;
  Ref<Image> sprAbility4;
  Ref<Label> lblAbility4;
  Ref<UICustomButton> btnAbility;
  Ref<UIGradationText> uiGradationText;
  Ref<Slider> sldCardCount;
  Ref<Label> lblCardCount;
  Ref<Node> objCardIcon;
  Ref<UICustomButton> btnPurchaseCard;
  Ref<UIEffect> uiEffectCardCount;
  Ref<Node> objBonus;
  Ref<Label> lblBonusText;
  Ref<Label> lblBonus;
  Ref<Node> objNextAbility;
  Ref<Label> lblNextAbilityText;
  Ref<Label> lblNextAbility;
  Ref<Node> objPrice;
  Ref<Image> sprPrice;
  Ref<Label> lblPrice;
  Ref<UICustomButton> btnLevelUp;
  Ref<Image> sprLevelUp;
  Ref<Image> sprLevelUp2;
  Ref<Node> objLevelUpBadge;
  Ref<Label> lblLevelUpBadge;
  Ref<UIEffect> uiEffectLevelUp;
  Ref<UIEffect> uiEffectLevelUpLoop;
  Ref<Node> objComplete;
  Ref<Label> lblComplete;
  Ref<Label> lblComplete2;
  std::vector<Ref<UIEffect>> uiEffectAbilityUnlock;
  Ref<UIEffect> uiEffectAbilityLevelUp;

  std::shared_ptr<ObjectBaseData> objData;
  // Empty while no price is held, so test it before reading the value.
  std::optional<PriceData> priceData;
  // The object whose unlock was sent, for its answer and its reveal.
  std::string unlockingID;
};

}  // namespace tambrel
