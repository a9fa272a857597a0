/*
 * Declares the page for one select-box offer and the two tile types that its lists use, one for
 * costumes and one for rewards. The page keeps the offer, its object, the costumes and the chosen
 * costume id as shared state for its Refresh methods. Two of these, for the costumes and the
 * rewards, run as tasks in a slot of their own, so either list can be started over without the
 * other. A costume tile reports a choice through the callback handed to it together with its data.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/web/state/costume_data.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "ui/widgets/ui_content_base.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {

// Forward declarations are enough for the Ref members and reference parameters below. A source
// file that calls into one of these types has to include its header itself.
class Image;
class Label;
class ScrollView;
class Slider;
class TextureImage;
class UICustomButton;
class UICustomGrid;
class UIEffect;
class UIPreviewShopSelectBox;
class UIRecycleScroll;
class UITimer;
class UIWidgetAlignHelper;
struct ObjectBaseData;
struct SelectBoxEventData;

// One costume of the offer's object, to try on.
class UIContentShopSelectBoxCostume final : public UICustomToggle {
  COMPONENT(UIContentShopSelectBoxCostume, UICustomToggle);

 public:
  using OnSelectCostume = Callback<const CostumeData&>;

  void RefreshData(const CostumeData& costume, OnSelectCostume callback);
  void Disable() { SetActive(false); }
  bool HasCostume() const { return costumeData.has_value(); }
  // Reads the optional without a check, so HasCostume must be true first: on an empty tile this is
  // undefined behaviour. The reference points into the tile's own copy and is good only until that
  // copy is replaced or cleared.
  const std::string& CostumeId() const { return costumeData->id; }

  void OnStart() override;

 private:
  void OnClickCostume();

  Ref<TextureImage> textureFace;
  std::optional<CostumeData> costumeData;
  OnSelectCostume onSelectCostume;
};

// One purchase's reward in the list: received, current or later.
class UIContentSelectBoxReward final : public UIContentBase {
  COMPONENT(UIContentSelectBoxReward, UIContentBase);

 public:
  void RefreshData(int index, const SelectBoxEventData& offer);

 private:
  Ref<Image> sprBackground, sprDot, sprCheck;
  Ref<Label> lblIndex;
  Ref<Image> sprCard;
  Ref<Label> lblCard;
  Ref<TextureImage> textureFace;
  Ref<Label> lblFace;
  Ref<Image> sprCostume;
  Ref<Label> lblCostume;
};

// One object's cards, each purchase giving the next reward.
class UIShopSelectBox : public Component {
  COMPONENT(UIShopSelectBox, Component);

 public:
  // Six hex digits without a leading sign, two each for red, green and blue.
  static constexpr char ABILITY_ENABLE_COLOR[] = "cfd6e8";
  static constexpr char ABILITY_DISABLE_COLOR[] = "2e323f";

  void RefreshData();

  void OnStart() override;

 private:
  // The work goes through the slot and not straight to the process, so that repeated refreshes
  // share one place to run in.
  void RefreshCostumes() { costumeList.Restart(RefreshCostumesProcess()); }
  Task RefreshCostumesProcess();
  void OnSelectCostume(const CostumeData& costume);
  void RefreshSelectedCostume();
  Task RefreshPreviewProcess();
  void RefreshEmotions();
  void RefreshName();
  void RefreshCardCount();
  void RefreshAbilities();
  void RefreshRewards() { rewardList.Restart(RefreshRewardsProcess()); }
  Task RefreshRewardsProcess();
  void OnRefreshContent(int uiIndex, int dataIndex);
  void RefreshBox();

  void OnClickHappy();
  void OnClickConfusion();
  void OnClickCurious();
  void OnClickSpecial();
  void OnClickInfo();
  void OnClickPurchase();
  void SendPurchase();
  void OnCompleteSendEvent();
  void RefreshShopPanel();
  void OnClickExperience();

  Ref<Node> objPreview;
  Ref<UIPreviewShopSelectBox> uiPreview;
  Ref<UIEffect> uiEffectPlatform, uiEffectEquipped;
  Ref<Node> objEmotion;
  Ref<UICustomButton> btnHappy, btnConfusion, btnCurious, btnSpecial;
  Ref<ScrollView> uiScrollView;
  Ref<UICustomGrid> uiCustomGrid;
  std::vector<Ref<UIContentShopSelectBoxCostume>> uiCostumes;
  Ref<Label> lblLimitText, lblBoxName;
  Ref<UICustomButton> btnInfo;
  Ref<Image> sprBox;
  Ref<UIWidgetAlignHelper> uiAlignDesc;
  Ref<Label> lblBoxDesc, lblBoxDesc2;
  Ref<UIWidgetAlignHelper> uiAlignSelectCard;
  Ref<TextureImage> sprSelectCardFace;
  Ref<Label> lblSelecteCardCount;
  Ref<UITimer> uiTimer;
  Ref<UICustomButton> btnPurchase;
  Ref<Label> lblPurchaseIndex;
  Ref<Image> sprPrice;
  Ref<Label> lblPrice;
  Ref<Node> objSoldOut;
  Ref<Label> lblSoldOut, lblLimited;
  Ref<UIEffect> uiEffectBackground, uiEffectBox;
  Ref<Node> objName;
  Ref<Label> lblObjecyType, lblCostumeName;
  Ref<Node> objAwaken;
  Ref<Label> lblAwaken, lblLevel, lblObjectName;
  Ref<Slider> sldCardCount;
  Ref<Label> lblCardCount;
  Ref<Node> objAbility;
  Ref<Label> lblSkillText, lblSkillDesc, lblAbilityText;
  std::vector<Ref<Image>> sprAbilities;
  std::vector<Ref<Label>> lblAbilities;
  Ref<Node> objReward;
  Ref<UIRecycleScroll> uiRecycleScroll;
  std::vector<Ref<UIContentSelectBoxReward>> uiRewards;
  Ref<UICustomButton> btnExperience;
  Ref<Label> lblExperience, lblPurchase;
  Ref<Node> objCostumeChance;
  Ref<Label> lblCostumeChance;

  // A shared_ptr member may point to a type that is only declared here, so neither struct's header
  // is needed. CostumeData is held by value in the vector below and does need its include.
  std::shared_ptr<SelectBoxEventData> eventData;
  std::shared_ptr<ObjectBaseData> objData;
  std::vector<CostumeData> costumeDatas;
  std::string selectedCostume;
  // Members are destroyed in reverse order of declaration, so both slots go before the lists, data
  // and widgets that their tasks work on. New fields that a task uses belong above them.
  TaskSlot costumeList{this};
  TaskSlot rewardList{this};
};

}  // namespace tambrel
