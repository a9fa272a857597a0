#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/task.h"
#include "records/tables/shop_rows.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class BoxCollider;
class Grid;
class Image;
class Label;
class ScrollView;
class Table;
class TextureImage;
class UIBoxAnimation;
class UICustomGrid;
class UICustomToggle;
struct SelectBoxEventData;

// One line of disclosed odds: what, and how likely.
class UIContentProbabilityInfo final : public Component {
  COMPONENT(UIContentProbabilityInfo, Component);

 public:
  // A kind of card or equipment, such as "CHARCARD", is shown by its text.
  void RefreshData(const std::string& name, const std::string& value);

 private:
  Ref<Label> lblProbabilityInfoName;
  Ref<Label> lblProbabilityInfoValue;
};

// What a box can give, and how likely each is, on a tab each for cards, costumes and equipment.
class UIPopupProbabilityInfo final : public UIPopupBase {
  COMPONENT(UIPopupProbabilityInfo, UIPopupBase);

 public:
  enum class State { Card, Costume, Equipment };
  // The header's backgrounds, in this order.
  enum class BOX_COLOR { BLUE, PURPLE, YELLOW, NAVY };

  static Ref<UIPopupProbabilityInfo> Instance() { return WindowInstance<UIPopupProbabilityInfo>(); }

  // A shop, event, league or challenge box. A box without a row is not disclosed.
  void Open(const std::string& boxId);
  // A select box, whose row is named by the offer's card count and which adds the offer's costume.
  void Open(const std::string& boxId, const SelectBoxEventData& selectBoxEventData);
  // A boss's reward box, whose row is named by the boss's level.
  void Open(const std::string& boxId, int bossLevel);
  void RefreshData(State state);
  void RefreshState(State state);
  void Close() override;

  void OnStart() override;
  void OnDestroy() override;

 private:
  // The seven sections, in the order of the table of their contents.
  enum Section { kFixedCard, kObjectCard, kDetailed, kConfirmedCard, kCostumeCard, kEquipment, kEquipmentProb };
  static constexpr int kSectionCount = 7;

  struct Line {
    std::string name;
    std::string value;
  };
  struct SectionParts {
    Ref<Node>& holder;
    Ref<UICustomGrid>& grid;
    Ref<Label>& caption;
    std::vector<Ref<UIContentProbabilityInfo>>& rows;
    bool& isUpdated;
  };

  SectionParts Parts(Section section);
  bool OpenRow(const std::string& boxCode);
  void Init();
  void ShowFirst(State state);
  void RefreshText();
  void RefreshToggleTextColor();
  void RefreshObject();
  void LayOutTabs();
  void ShowSection(Section section, bool isShown);
  void FillUnlessDone(Section section);
  std::vector<Line> LinesOf(Section section) const;
  Task FillSection(Section section);
  void OnClickCard() { OnClickTab(State::Card); }
  void OnClickCostume() { OnClickTab(State::Costume); }
  void OnClickEquipment() { OnClickTab(State::Equipment); }
  void OnClickTab(State tab);

  Ref<ScrollView> uiScrollView;
  Ref<Table> uiTableDatas;
  Ref<UICustomToggle> tgCard, tgCostume, tgEquipment;
  Ref<Image> sprOnCardBackground, sprOnCostumeBackground, sprOnEquipmentBackground;
  Ref<Image> sprOffCardBackground, sprOffCostumeBackground, sprOffEquipmentBackground;
  Ref<BoxCollider> colCard, colCostume, colEquipment;
  Ref<TextureImage> sprConfirmedCardTexture;
  Ref<UIBoxAnimation> uiBoxAnimation;
  Ref<Node> objFixedCard, objConfirmedCard, objObjectCard, objCostumeCard, objEquipment, objEquipmentProbability,
      objDetailedProbability;
  Ref<UICustomGrid> uiFixedCardGrid, uiConfirmedCardGrid, uiObjectCardGrid, uiCostumeCardGrid, uiEquipmentGrid,
      uiEquipmentProbabilityGrid, uiDetailedProbabilityGrid;
  Ref<UIContentProbabilityInfo> uiIContentProbabilityInfoSrc;
  std::vector<Ref<UIContentProbabilityInfo>> fixedCardList, confirmedCardList, objectCardList, costumeCardList,
      equipmentList, equipmentProbabilityList, detailedProbabilityList;
  Ref<Label> lblTitle;
  Ref<Label> lblFixedCard, lblConfirmedCard, lblObjectCard, lblCostumeCard, lblEquipment, lblEquipmentProbability,
      lblDetailedProbability;
  Ref<Grid> uiObjectGrid;
  Ref<Image> sprNormalBox, sprEventBox, sprBossBox;
  std::vector<Ref<Image>> sprBoxBackgrounds;
  Ref<Node> objRandomCard, objCard, objRandomCostume, objCostume, objRuby, objCrystal, objGold, objEquipmentValue;
  Ref<Label> lblRandomCard, lblCard, lblRandomCostume, lblCostume, lblRuby, lblCrystal, lblGold, lblEquipmentValue;

  bool isUpdateFixedCard = false, isUpdateConfirmedCard = false, isUpdateObjectCard = false,
       isUpdateCostumeCard = false, isUpdateEquipment = false, isUpdateEquipmentProbability = false,
       isUpdateDetailedProbability = false;
  State state = State::Card;
  // A copy of the box's row, which takes the offer's costume. Were the table's row itself to take it, it would keep the
  // first offer's costume for good, and a later offer of another costume at the same card count would be disclosed
  // with a costume and a chance that it cannot give, and without the one it can.
  BoxInfoData boxInfoData;
  std::string objectId;
  int objectCount = 0;
  int bossLevel = 0;
  std::optional<std::string> templateBoxSprite;
};

}  // namespace tambrel
