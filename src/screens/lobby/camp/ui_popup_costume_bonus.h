#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/task.h"
#include "records/tables/price_data.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;
class Panel;
class ScrollView;
class TextureImage;
class TweenPosition;
class UIContentCostumeBonus;
class UICostumeBonusSelect;
class UICostumeRarity;
class UICustomButton;
class UICustomGrid;
class UICustomToggle;
class UIWidgetAlignHelper;
struct ObjectBaseData;

// What the costumes add, kind by kind and object by object, and one costume's page, where it is bought or enchanted.
// The two pages stand side by side and slide into each other.
class UIPopupCostumeBonus final : public UIPopupBase {
  COMPONENT(UIPopupCostumeBonus, UIPopupBase);

 public:
  enum class State { Character, Ride, Pet, Capsule };

  static constexpr float TOGGLE_LINE_NORMAL = -247.5f;
  static constexpr float TOGGLE_LINE_ENCHANT = -394.0f;
  static constexpr float TOGGLE_LINE_Y = 207;
  static constexpr float CLIP_OFFSET_NORMAL = 20;
  static constexpr float CLIP_OFFSET_ENCHANT = -106.6f;
  static constexpr float INFO_PAGE_X = -1200;
  static constexpr float SPRING_STRENGTH = 8;
  // A costume's page opened from the last face of a long row shows the end of its strip.
  static constexpr Vec3 STRIP_END{-338, -2, 0};

  static Ref<UIPopupCostumeBonus> Instance() { return WindowInstance<UIPopupCostumeBonus>(); }

  // "R", "P" and "K" begin rides, pets and capsules; any other id is a character's.
  static State KindOf(std::string_view id);
  // The objects of a kind in the order of the player's lists.
  static std::vector<std::shared_ptr<ObjectBaseData>> ObjectsOf(State kind);

  // An object's id opens the list of its kind; with `bEnchantMode` a costume's id opens that costume's page.
  void Open(const std::string& objectID, bool bEnchantMode, bool bUseTween);
  const std::string& GetCurrentCostumeId() const { return costumeId; }
  bool IsEnchantMenu() const { return bEnchantMenu; }
  void ControlSpringPanel(Vec3 target);
  const Ref<ScrollView>& StripScrollView() const { return enchantModeCharacterSlotScrollView; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  struct Tab {
    Ref<UICustomToggle>& toggle;
    Ref<Label>& name;
    Ref<Label>& value;
  };
  Tab TabOf(State kind);

  void RefreshTabTotals();
  void RefreshDatas(State newState, bool enchantMode);
  void RefreshTabs();
  void SetCostumeInfoSetting();
  void ShowOtherGroup(float value, bool isMaximum);
  void ShowCondition(const std::string& text);
  void RefreshPointBonusText();

  Task RefreshCostumeBonusesProcess();
  Task RefreshCostumeBonusesProcessEnchantMode();
  void AnimationStart(bool toInfoPage, bool animated);
  Task PlayPageTween(bool toInfoPage);
  Task MoveTabStrip(bool toInfoPage);
  void PlaceTabStrip(float rate);

  void OnClickTab(State kind);
  void OnClickEnchant();
  void Enchant();
  void OnEnchanted();
  void OnClickPurchase();
  void Purchase();
  void OnPurchased();
  void OnClickInviteFriend();
  void PlayLockSound();

  Ref<Label> lblTitle, lblDesc;
  Ref<UICustomToggle> tgCharacter;
  Ref<Label> lblCharacter, lblCharacterValue;
  Ref<UICustomToggle> tgRide;
  Ref<Label> lblRide, lblRideValue;
  Ref<UICustomToggle> tgPet;
  Ref<Label> lblPet, lblPetValue;
  Ref<UICustomToggle> tgCapsule;
  Ref<Label> lblCapsule, lblCapsuleValue;
  Ref<Panel> togglePanel;
  Ref<Node> toggleLine;
  Ref<ScrollView> uiScrollView;
  Ref<UICustomGrid> uiCustomGrid;
  std::vector<Ref<UIContentCostumeBonus>> uiCostumeBonuses;
  Ref<TweenPosition> objTweenGroup;
  Ref<TextureImage> uiTexture;
  Ref<UICostumeRarity> uiCostumeRarity;
  Ref<Node> objCostumeLevel;
  Ref<Label> lblCostumeLevel;
  Ref<Label> lblCostumeName;
  Ref<ScrollView> enchantModeCharacterSlotScrollView;
  Ref<Label> lblCostumeBonusSelect;
  Ref<Image> sprCostumeBonusSelectBackground;
  Ref<UICostumeBonusSelect> uiCostumeBonusSelect;
  Ref<Label> lblPointBonustext;
  Ref<Image> sprPointBonusBackground;
  Ref<Node> objPossible;
  Ref<Label> lblCurBonusText, lblCurBonus, lblCurBonusPercent;
  Ref<UIWidgetAlignHelper> uiAlignCurBonus;
  Ref<Label> lblNextBonusText, lblNextBonus, lblNextBonusPercent;
  Ref<UIWidgetAlignHelper> uiAlignNextBonus;
  Ref<Node> objImpossible;
  Ref<Label> lblImpossibleText, lblImpossibleCurBonus, lblImpossiblePercent;
  Ref<UIWidgetAlignHelper> uiAlignImpossible;
  Ref<Label> lblGetPath, lblCostumeDesc;
  Ref<Label> lblPurchasePrice, lblEnchantPrice, lblCondition, lblPurchaseText, lblEnchantText;
  Ref<Image> sprPurchasePrice, sprEnchantPrice;
  Ref<UICustomButton> btnInviteFriend, btnEnchant, btnPurchase;
  Ref<Node> objCondition;

  State state = State::Character;
  std::vector<std::shared_ptr<ObjectBaseData>> objectDatas;
  std::shared_ptr<ObjectBaseData> objectData;
  std::optional<PriceData> priceData;
  bool bEnchantMenu = false;
  static constexpr Color maxEnchantColor = Color::FromBytes(35, 136, 242);
  static constexpr Color imPossibleEnchantColor = Color::FromBytes(184, 190, 204);
  std::string costumeId;
  TaskSlot tweenRoutine{this};
  TaskSlot tweenCustomRoutine{this};
  TaskSlot listRoutine{this};
  TaskSlot stripRoutine{this};
};

}  // namespace tambrel
