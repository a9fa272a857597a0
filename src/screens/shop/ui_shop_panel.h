#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

#include "screens/shop/ui_shop_tab.h"
#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Label;
class ScrollView;
class UICustomGrid;
class UIShopNpc;
struct ImagePackageEventData;

// The lobby's shop: a list of tabs beside the page of the one that is chosen. Which tabs show, in which order and
// with which badges and countdowns follows the player's state and the offers that the server announces. Each page is
// made from its template when it is first shown.
class UIShopPanel final : public UIPanelBase {
  COMPONENT(UIShopPanel, UIPanelBase);

 public:
  enum class ShopType {
    NONE,
    SEASON1PACKAGE,
    SEASON2PACKAGE,
    SEASON3PACKAGE,
    SEASON4PACKAGE,
    CHAMPIONSHIPPACKAGE,
    CARD,
    TODAYCARD,
    COSTUMEBOX,
    SPECIALBOX,
    RANKUPBONUS,
    RUBY,
    GOLD,
    WEEKLYREWARD,
    EQUIPMENT,
    IMAGEPACKAGE,
    SELECTBOX,
  };
  BOOST_DESCRIBE_NESTED_ENUM(ShopType, NONE, SEASON1PACKAGE, SEASON2PACKAGE, SEASON3PACKAGE, SEASON4PACKAGE,
                             CHAMPIONSHIPPACKAGE, CARD, TODAYCARD, COSTUMEBOX, SPECIALBOX, RANKUPBONUS, RUBY, GOLD,
                             WEEKLYREWARD, EQUIPMENT, IMAGEPACKAGE, SELECTBOX)
  static constexpr int kShopTypeCount = static_cast<int>(ShopType::SELECTBOX) + 1;

  // A higher order puts a tab higher in the list.
  static constexpr int ORDER_COSTUMEPACKAGE1 = 100;
  static constexpr int ORDER_COSTUMEPACKAGE2 = 101;
  static constexpr int ORDER_COSTUMEPACKAGE3 = 102;
  static constexpr int ORDER_COSTUMEPACKAGE4 = 103;
  static constexpr int ORDER_CHAMPIONPACKAGE = 90;
  static constexpr int ORDER_CARD = 80;
  static constexpr int ORDER_EQUIPMENT = 75;
  static constexpr int ORDER_TODAYCARD = 70;
  static constexpr int ORDER_COSTUMEBOX = 60;
  static constexpr int ORDER_SPECIALBOX = 55;
  static constexpr int ORDER_RUBY = 40;
  static constexpr int ORDER_GOLD = 30;
  static constexpr int ORDER_WEEKLYREWARD = 110;
  static constexpr int ORDER_RANKUPBONUS = 120;

  // A page's name, perhaps followed by "|" and the key of an offer of pictures. Any other text opens the highest tab.
  void Open(const std::string& option);
  void Open(ShopType type, bool isRepositionTab);
  void Close() override;
  void RefreshPanel() override;
  void RefreshTabs();
  void RefreshDataAfterFlipTodayProduct() { RefreshTabs(); }
  void RefreshNPC(bool withSound);

  ShopType GetShopType() const { return shopType; }

  void OnDestroy() override;

  Ref<Label> lblShopTitleText;
  Ref<UIShopTab> uiShopTabSrc;
  Ref<ScrollView> uiScrollView;
  Ref<UICustomGrid> uiCustomGrid;
  Ref<UIShopNpc> uiShopNpc;
  Ref<Node> objUI;

 private:
  Task CreateShopTabProcess();
  Ref<UIShopTab> GetNewShopTab(Callback<> onClick);
  void CollectImagePackages();
  void InitShopPanel();

  // Sets the tab up, or hides it, by its rule; answers whether it shows.
  bool RefreshFixedTab(ShopType type);
  void RefreshImagePackageTabs();
  void AddOrder(int order);
  void ReselectTab();
  void RefreshToggleTabs();
  void RefreshScrollPivot();
  void RefreshEventNewBadge();
  void OnCompleteTabTimer();

  void OnClickTab(ShopType type);
  void OnClickImagePackage(int index);

  void RefreshUI(bool isInit);
  void DisableAllUI();
  // The page of the type, made on first use; empty when its template fails to load.
  template <class Page>
  Ref<Page> PageOf(ShopType type, const char* templatePath);

  // The fixed tabs and the select-box tab, by their type.
  std::array<Ref<UIShopTab>, kShopTypeCount> tabs;
  std::vector<Ref<UIShopTab>> tabImagePackages;
  // The costume box and the special box share a page.
  std::array<Ref<Node>, kShopTypeCount> pages;

  ShopType shopType = ShopType::NONE;
  bool isRepositionTab = false;
  bool isReselectTab = false;
  std::vector<int> orderIndexList;
  std::vector<std::shared_ptr<ImagePackageEventData>> imagePackageEventDatas;
  std::string nowSelectedImagePackageKey;
  TaskSlot buildingTabs{this};
};

}  // namespace tambrel
