/*
 * Runs the shop window: a list of tabs and, for the chosen one, a page that is loaded on first use
 * and then kept. Open sets the wanted type and starts a task that makes the missing tabs, waits a
 * frame and refreshes tabs, page and badges. The tab refresh may change shopType when the wanted
 * tab is not on offer, so it must run before the page refresh, which reads it. Image offers share
 * one type and are told apart by nowSelectedImagePackageKey. A click on another tab and an expired
 * timer both lead back to Open.
 */
#include "screens/shop/ui_shop_panel.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <iterator>
#include <string_view>

#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/state/offer_events.h"
#include "core/web/state/select_box_event_data.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "run/runner/previews/render_texture_manager.h"
#include "screens/shop/ui_shop_card.h"
#include "screens/shop/ui_shop_championship_package.h"
#include "screens/shop/ui_shop_costume_box.h"
#include "screens/shop/ui_shop_costume_package.h"
#include "screens/shop/ui_shop_equipment.h"
#include "screens/shop/ui_shop_gold.h"
#include "screens/shop/ui_shop_image_package.h"
#include "screens/shop/ui_shop_npc.h"
#include "screens/shop/ui_shop_rank_up_bonus.h"
#include "screens/shop/ui_shop_ruby.h"
#include "screens/shop/ui_shop_select_box.h"
#include "screens/shop/ui_shop_today.h"
#include "screens/shop/ui_shop_weekly_reward.h"
#include "ui/widgets/ui_custom_grid.h"

namespace tambrel {
namespace {

using ShopType = UIShopPanel::ShopType;
using Scheme = UIShopTab::ShopTabType;
using TextDataManager::GetText;

// What a fixed tab looks like, and the event whose presence it needs, if any.
struct TabLook {
  ShopType type;
  Scheme scheme;
  const char* icon;
  const char* nameKey;
  // Higher orders stand nearer the top of the list, and ReselectTab falls back on the highest one
  // shown.
  int order;
  // Null for a tab that is shown whatever events there are.
  const char* eventKey;
};

// In the order in which a refresh applies them.
constexpr TabLook kFixedTabs[] = {
    {ShopType::SEASON1PACKAGE, Scheme::YELLOW, "Icon_Simple_Package", "UI_SHOP_TAB_COSTUME_PACKAGE1",
     UIShopPanel::ORDER_COSTUMEPACKAGE1, EventData::EVT_SEASON1PACKAGE},
    {ShopType::SEASON2PACKAGE, Scheme::YELLOW, "Icon_Simple_Package", "UI_SHOP_TAB_COSTUME_PACKAGE2",
     UIShopPanel::ORDER_COSTUMEPACKAGE2, EventData::EVT_SEASON2PACKAGE},
    {ShopType::SEASON3PACKAGE, Scheme::YELLOW, "Icon_Simple_Package", "UI_SHOP_TAB_COSTUME_PACKAGE3",
     UIShopPanel::ORDER_COSTUMEPACKAGE3, EventData::EVT_SEASON3PACKAGE},
    {ShopType::SEASON4PACKAGE, Scheme::YELLOW, "Icon_Simple_Package", "UI_SHOP_TAB_COSTUME_PACKAGE4",
     UIShopPanel::ORDER_COSTUMEPACKAGE4, EventData::EVT_SEASON4PACKAGE},
    {ShopType::CHAMPIONSHIPPACKAGE, Scheme::YELLOW, "Icon_Simple_New", "UI_SHOP_TAB_CHAMPNIOSHIP_PACKAGE",
     UIShopPanel::ORDER_CHAMPIONPACKAGE, EventData::EVT_CHAMPIONPACKAGE},
    {ShopType::CARD, Scheme::PURPLE, "Icon_Simple_HighestBox", "UI_SHOP_TAB_CARD", UIShopPanel::ORDER_CARD, nullptr},
    {ShopType::EQUIPMENT, Scheme::PURPLE, "Icon_Simple_Equipment", "UI_SHOP_TAB_EQUIPMENT",
     UIShopPanel::ORDER_EQUIPMENT, nullptr},
    {ShopType::TODAYCARD, Scheme::PURPLE, "Icon_Simple_Card", "UI_SHOP_TAB_TODAY_CARD", UIShopPanel::ORDER_TODAYCARD,
     nullptr},
    {ShopType::COSTUMEBOX, Scheme::PURPLE, "Icon_Simple_CostumeBox", "UI_SHOP_TAB_COSTUME_BOX",
     UIShopPanel::ORDER_COSTUMEBOX, EventData::EVT_COSTUMEBOX},
    {ShopType::SPECIALBOX, Scheme::PURPLE, "Icon_Simple_CostumeBox", "UI_SHOP_TAB_SPECIAL_BOX",
     UIShopPanel::ORDER_SPECIALBOX, EventData::EVT_SPECIALBOX},
    {ShopType::RANKUPBONUS, Scheme::YELLOW, "Icon_Simple_Exp", "UI_SHOP_TAB_RANK_UP_BONUS",
     UIShopPanel::ORDER_RANKUPBONUS, EventData::EVT_RANKUPBONUS},
    {ShopType::RUBY, Scheme::BLUE, "Icon_Simple_Ruby", "UI_SHOP_TAB_RUBY", UIShopPanel::ORDER_RUBY, nullptr},
    {ShopType::GOLD, Scheme::BLUE, "Icon_Simple_Coin", "UI_SHOP_TAB_GOLD", UIShopPanel::ORDER_GOLD, nullptr},
    {ShopType::WEEKLYREWARD, Scheme::YELLOW, "Icon_Simple_New", "UI_SHOP_TAB_WEEKLY_REWARD",
     UIShopPanel::ORDER_WEEKLYREWARD, EventData::EVT_WEEKLYREWARD},
};

// The order in which tabs are made, and in which ties of order are broken: by the value of their type.
constexpr ShopType kMadeTabs[] = {
    ShopType::SEASON1PACKAGE,      ShopType::SEASON2PACKAGE, ShopType::SEASON3PACKAGE, ShopType::SEASON4PACKAGE,
    ShopType::CHAMPIONSHIPPACKAGE, ShopType::CARD,           ShopType::TODAYCARD,      ShopType::COSTUMEBOX,
    ShopType::SPECIALBOX,          ShopType::RANKUPBONUS,    ShopType::RUBY,           ShopType::GOLD,
    ShopType::WEEKLYREWARD,        ShopType::EQUIPMENT,
};

// The events that mark a tab "N" until the player has seen its page.
constexpr std::pair<ShopType, const char*> kNewBadgeEvents[] = {
    {ShopType::SEASON1PACKAGE, EventData::EVT_SEASON1PACKAGE},
    {ShopType::SEASON2PACKAGE, EventData::EVT_SEASON2PACKAGE},
    {ShopType::SEASON3PACKAGE, EventData::EVT_SEASON3PACKAGE},
    {ShopType::SEASON4PACKAGE, EventData::EVT_SEASON4PACKAGE},
    {ShopType::CHAMPIONSHIPPACKAGE, EventData::EVT_CHAMPIONPACKAGE},
    {ShopType::COSTUMEBOX, EventData::EVT_COSTUMEBOX},
    {ShopType::SPECIALBOX, EventData::EVT_SPECIALBOX},
    {ShopType::RANKUPBONUS, EventData::EVT_RANKUPBONUS},
    {ShopType::WEEKLYREWARD, EventData::EVT_WEEKLYREWARD},
};

// Null for a type without a row in kFixedTabs, such as SELECTBOX or IMAGEPACKAGE, whose tabs take
// their name and order from event data.
const TabLook* LookOf(ShopType type) {
  const auto look = std::ranges::find(kFixedTabs, type, &TabLook::type);
  return look == std::end(kFixedTabs) ? nullptr : look;
}

int Index(ShopType type) { return static_cast<int>(type); }

// A key that is stored with a null event counts as absent too.
bool IsPresent(const char* eventKey) { return GameData::Get().eventDataDic.ValueOr(eventKey) != nullptr; }

// A deadline that is still a second or more away.
bool IsRunning(int deadline) { return SecondsUntil(deadline) >= 1; }

std::string Count(int count) { return std::to_string(count); }

// The name must match an enumerator exactly. Anything else, the empty string included, gives NONE,
// which RefreshTabs replaces with the shown tab of the highest order.
ShopType ParseShopType(const std::string& name) {
  ShopType type = ShopType::NONE;
  if (!boost::describe::enum_from_string(name.c_str(), type)) return ShopType::NONE;
  return type;
}

constexpr std::string_view kTitleKey = "UI_SHOP_TITLE";

}  // namespace

DEFINE_COMPONENT(UIShopPanel) { FIELDS(lblShopTitleText, uiShopTabSrc, uiScrollView, uiCustomGrid, uiShopNpc, objUI); }

void UIShopPanel::OnDestroy() {
  tabs = {};
  tabImagePackages.clear();
  pages = {};
}

// Takes a page name, or a page name and an image offer's key joined by '|': "IMAGEPACKAGE|abc"
// opens the offer abc. Parts after the second are ignored.
void UIShopPanel::Open(const std::string& option) {
  const std::vector<std::string> parts = Split(option, '|');
  std::string page = option;
  // Cleared first, so that an option without a key falls back on the first offer in
  // CreateShopTabProcess and not on the one chosen last time.
  nowSelectedImagePackageKey.clear();
  if (parts.size() >= 2) {
    page = parts[0];
    nowSelectedImagePackageKey = parts[1];
  }
  Open(ParseShopType(page), true);
}

void UIShopPanel::Open(ShopType type, bool reposition) {
  Init();
  // The flag lasts until the next Open, so a later RefreshPanel follows it as well. A click on a
  // tab passes false, which leaves the list where the player scrolled it.
  isRepositionTab = reposition;
  shopType = type;
  lblShopTitleText->SetText(GetText(kTitleKey));
  buildingTabs.Restart(CreateShopTabProcess());
}

void UIShopPanel::Close() {
  Base::Close();
  if (const Ref<RenderTextureManager> textures = RenderTextureManager::Instance()) textures->CleanUpRenderTextures();
}

// Refreshes in place without making tabs: an image offer that has arrived since the last Open gets
// a tab of its own only at the next one, unless a spare tab is there.
void UIShopPanel::RefreshPanel() {
  RefreshTabs();
  RefreshUI(false);
  RefreshNPC(false);
}

// The keeper stays hidden on this panel, whatever the argument.
void UIShopPanel::RefreshNPC(bool /*withSound*/) { uiShopNpc->Disable(); }

// ---- Tabs

Ref<UIShopTab> UIShopPanel::GetNewShopTab(Callback<> onClick) {
  const Ref<Node> copy = uiShopTabSrc->GetNode().Clone(uiShopTabSrc->GetNode().Parent(), false);
  copy->ResetLocalPose();
  const Ref<UIShopTab> tab = copy->GetComponent<UIShopTab>();
  tab->SetDelegateOnClick(std::move(onClick));
  return tab;
}

// Rebuilds the list of offers. An offer and its tab share the same index in imagePackageEventDatas
// and tabImagePackages, so the tabs must be refreshed after a rebuild. An event of another type is
// logged and left out, a null one is left out silently.
void UIShopPanel::CollectImagePackages() {
  imagePackageEventDatas.clear();
  for (const auto& [key, event] : GameData::Get().eventDataDic) {
    if (!Contains(key, EventData::EVT_IMAGEPACKAGE)) continue;
    if (auto offer = std::dynamic_pointer_cast<ImagePackageEventData>(event)) {
      imagePackageEventDatas.push_back(std::move(offer));
    } else if (event) {
      Log::Warning("The offer {0} is not one of pictures", key);
    }
  }
}

Task UIShopPanel::CreateShopTabProcess() {
  // The source tab only serves as the model for the copies, so it is hidden itself.
  uiShopTabSrc->SetActive(false);
  for (const ShopType type : kMadeTabs) {
    Ref<UIShopTab>& tab = tabs[Index(type)];
    // Tabs are made once and used again at each later opening.
    if (!tab) tab = GetNewShopTab([this, type] { OnClickTab(type); });
  }
  CollectImagePackages();
  // Image tabs are added but never removed: with 2 tabs and 3 offers one is added, and with 3 tabs
  // and 2 offers the spare one is hidden by RefreshImagePackageTabs.
  while (tabImagePackages.size() < imagePackageEventDatas.size()) {
    const int index = static_cast<int>(tabImagePackages.size());
    tabImagePackages.push_back(GetNewShopTab([this, index] { OnClickImagePackage(index); }));
  }
  if (nowSelectedImagePackageKey.empty() && !imagePackageEventDatas.empty()) {
    nowSelectedImagePackageKey = imagePackageEventDatas.front()->eventId;
  }
  Ref<UIShopTab>& selectBoxTab = tabs[Index(ShopType::SELECTBOX)];
  if (!selectBoxTab) selectBoxTab = GetNewShopTab([this] { OnClickTab(ShopType::SELECTBOX); });

  co_await NextFrame();
  InitShopPanel();
}

void UIShopPanel::InitShopPanel() {
  RefreshTabs();
  RefreshUI(true);
  RefreshNPC(false);
  // Must come after RefreshUI, which confirms the event of the page it shows; otherwise the tab
  // the player is looking at would be marked as new.
  RefreshEventNewBadge();
}

// Keeps the list ascending: 20 put into 10, 30 gives 10, 20, 30. ReselectTab takes the last entry
// as the highest, and RefreshScrollPivot relies on the positions. Equal orders are kept as
// separate entries.
void UIShopPanel::AddOrder(int order) { orderIndexList.insert(std::ranges::upper_bound(orderIndexList, order), order); }

// Refreshing a tab may find that the selected one is no longer on offer and raise isReselectTab.
// The new choice waits until each tab has been through, because only then does orderIndexList hold
// the orders of all that are shown. The toggles follow last, as they depend on the final shopType.
void UIShopPanel::RefreshTabs() {
  isReselectTab = false;
  orderIndexList.clear();

  for (const TabLook& look : kFixedTabs) RefreshFixedTab(look.type);
  RefreshImagePackageTabs();
  RefreshFixedTab(ShopType::SELECTBOX);

  uiCustomGrid->Reposition();
  if (isReselectTab || shopType == ShopType::NONE) ReselectTab();
  RefreshToggleTabs();
  if (isRepositionTab) RefreshScrollPivot();
}

// Shows or hides one tab and returns whether it is shown. It serves the select box as well, which
// has no row in kFixedTabs. A hidden tab adds no order, so it can't be picked by ReselectTab.
bool UIShopPanel::RefreshFixedTab(ShopType type) {
  const Ref<UIShopTab>& tab = tabs[Index(type)];
  if (!tab) return false;
  const GameData& data = GameData::Get();
  const TabLook* look = LookOf(type);
  int deadline = 0;
  // For the select box look is null, so this starts as false and the branch further down decides.
  bool isShown = look && (!look->eventKey || IsPresent(look->eventKey));
  // For these two the event's presence is not enough: with less than a second left the tab is
  // hidden as well.
  if (type == ShopType::COSTUMEBOX || type == ShopType::SPECIALBOX) {
    const auto event = data.GetEventData<ConstumeBoxEventData>(look->eventKey);
    deadline = event ? event->leftSec : 0;
    isShown = event && IsRunning(deadline);
  }
  const auto selectBox = data.GetEventData<SelectBoxEventData>(EventData::EVT_SELECTBOX);
  if (type == ShopType::SELECTBOX) {
    deadline = selectBox ? selectBox->leftSec : 0;
    isShown = selectBox && IsRunning(deadline);
  }

  if (!isShown) {
    tab->Disable();
    // Only noted here, since the tabs after this one have not been refreshed yet.
    if (type == shopType) isReselectTab = true;
    return false;
  }

  if (type == ShopType::SELECTBOX) {
    tab->Init(Scheme::PURPLE, "Icon_Simple_New", selectBox->tabText, selectBox->order);
  } else {
    tab->Init(look->scheme, look->icon, GetText(look->nameKey), look->order);
  }
  // A count of zero sets nothing, leaving the badge as Init left it.
  const auto badge = [&tab](int count) {
    if (count > 0) tab->SetBadge(Count(count));
  };
  const auto timer = [this, &tab](int end) { tab->SetTimer(end, {this, &UIShopPanel::OnCompleteTabTimer}); };
  switch (type) {
    case ShopType::SEASON1PACKAGE:
    case ShopType::SEASON2PACKAGE:
    case ShopType::SEASON3PACKAGE:
    case ShopType::SEASON4PACKAGE: badge(data.GetCostumePackageEventReceptibleCount(look->eventKey)); break;
    case ShopType::CHAMPIONSHIPPACKAGE: {
      const auto event = data.GetEventData<ChampionshipPackageEventData>(EventData::EVT_CHAMPIONPACKAGE);
      // An end of 0 means there is nothing to count down to, and an end that has passed gets no
      // timer either.
      if (const int end = event ? event->GetMinimumLeftSec() : 0; end != 0 && SecondsUntil(end) > 0) timer(end);
      break;
    }
    case ShopType::CARD:
      if (const int free = data.GetCardPackageFreeCount(); free > 0) {
        tab->SetBadge(Count(free));
        tab->SetDesc(GetText("UI_SHOP_FREE_PURCHASE", free));
      }
      break;
    // Added up in 64 bits, so that two large counts can't overflow before Saturate limits the sum.
    // 3 pieces and 2 tickets show 5.
    case ShopType::EQUIPMENT: badge(Saturate(int64_t{data.GetTodayEquipmentCount()} + data.equipmentboxticket)); break;
    case ShopType::TODAYCARD: badge(data.GetTodayCardFreeCount()); break;
    case ShopType::COSTUMEBOX:
    case ShopType::SPECIALBOX:
    case ShopType::SELECTBOX: timer(deadline); break;
    case ShopType::RANKUPBONUS: badge(data.GetRankUpBonusEventReceptibleCount()); break;
    case ShopType::WEEKLYREWARD: badge(data.GetReceptibleWeeklyRewardCount()); break;
    default: break;
  }
  // Read from the tab and not from look, which is null for the select box.
  AddOrder(tab->orderIndex());
  return true;
}

void UIShopPanel::RefreshImagePackageTabs() {
  CollectImagePackages();
  for (int i = 0; i < std::ssize(tabImagePackages); ++i) {
    const Ref<UIShopTab>& tab = tabImagePackages[i];
    // Offers may have gone since the tabs were made, which leaves tabs without one.
    if (i >= std::ssize(imagePackageEventDatas)) {
      tab->Disable();
      continue;
    }
    const ImagePackageEventData& offer = *imagePackageEventDatas[i];
    // An offer needs at least a second and one purchase left to be shown.
    if (!IsRunning(offer.leftSec) || offer.purchaseCount < 1) {
      tab->Disable();
      if (shopType == ShopType::IMAGEPACKAGE) isReselectTab = true;
      continue;
    }
    // The tab carries the offer's id, from which a click and ReselectTab learn which offer is
    // meant.
    tab->Init(Scheme::YELLOW, "Icon_Simple_New", offer.tabText, offer.order, offer.eventId);
    tab->SetTimer(offer.leftSec, {this, &UIShopPanel::OnCompleteTabTimer});
    AddOrder(offer.order);
  }
}

// Chooses the shown tab of the highest order. On a tie the fixed tabs win in the order of
// kMadeTabs, then the select box, then the image offers. If no tab is shown, the type stays as it
// is.
void UIShopPanel::ReselectTab() {
  if (orderIndexList.empty()) return;
  const int highest = orderIndexList.back();
  for (const ShopType type : kMadeTabs) {
    const Ref<UIShopTab>& tab = tabs[Index(type)];
    if (tab && tab->IsActiveSelf() && tab->orderIndex() == highest) {
      shopType = type;
      return;
    }
  }
  if (const Ref<UIShopTab>& tab = tabs[Index(ShopType::SELECTBOX)];
      tab && tab->IsActiveSelf() && tab->orderIndex() == highest) {
    shopType = ShopType::SELECTBOX;
    return;
  }
  for (const Ref<UIShopTab>& tab : tabImagePackages) {
    if (tab->IsActiveSelf() && tab->orderIndex() == highest) {
      shopType = ShopType::IMAGEPACKAGE;
      // The type alone doesn't say which offer is meant, so the key has to change with it.
      nowSelectedImagePackageKey = tab->GetImagePackageEventKey();
      return;
    }
  }
}

void UIShopPanel::RefreshToggleTabs() {
  for (int type = 0; type < kShopTypeCount; ++type) {
    // Types without a tab of their own have a null entry here.
    if (tabs[type]) tabs[type]->SetToggle(Index(shopType) == type);
  }
  for (int i = 0; i < std::ssize(tabImagePackages) && i < std::ssize(imagePackageEventDatas); ++i) {
    // All image tabs share one type, so the offer's id has to match too, or each of them would
    // light up.
    tabImagePackages[i]->SetToggle(shopType == ShopType::IMAGEPACKAGE &&
                                   imagePackageEventDatas[i]->eventId == nowSelectedImagePackageKey);
  }
}

void UIShopPanel::RefreshScrollPivot() {
  // Left empty when the list's anchor is to stay as it is; the scroll position is reset in either
  // case.
  std::optional<int> order;
  if (shopType == ShopType::IMAGEPACKAGE) {
    for (int i = 0; i < std::ssize(tabImagePackages) && i < std::ssize(imagePackageEventDatas); ++i) {
      if (tabImagePackages[i]->GetImagePackageEventKey() == nowSelectedImagePackageKey) {
        order = tabImagePackages[i]->orderIndex();
        break;
      }
    }
  } else if (shopType == ShopType::SELECTBOX) {
    order = tabs[Index(ShopType::SELECTBOX)]->orderIndex();
  } else if (const TabLook* look = LookOf(shopType); look && shopType != ShopType::SPECIALBOX) {
    // The special box keeps the list's anchor as it is.
    order = look->order;
  }
  if (order) {
    const auto found = std::ranges::find(orderIndexList, *order);
    if (found != orderIndexList.end()) {
      // With the orders 10, 20, 30, 40 the half is 2: 10 and 20, at positions 0 and 1, anchor the
      // list at the bottom, 30 and 40 at the top. With five orders the half is still 2, so the
      // middle one counts as high.
      const auto position = std::distance(orderIndexList.begin(), found);
      // The list runs from the highest order down, so a low order lies near its foot.
      uiScrollView->contentPivot = position < std::ssize(orderIndexList) / 2 ? Pivot::Bottom : Pivot::Top;
    }
  }
  uiScrollView->ResetPosition();
}

void UIShopPanel::RefreshEventNewBadge() {
  const auto markUnseen = [](const Ref<UIShopTab>& tab, const std::string& eventKey) {
    // A hidden tab is left unmarked, and so is an event that RefreshUI has confirmed before.
    if (tab && tab->IsActiveSelf() && !GameOptions::IsConfirmedEvent(eventKey)) tab->SetNewBadge();
  };
  for (const auto& [type, eventKey] : kNewBadgeEvents) markUnseen(tabs[Index(type)], eventKey);
  for (int i = 0; i < std::ssize(tabImagePackages) && i < std::ssize(imagePackageEventDatas); ++i) {
    markUnseen(tabImagePackages[i], imagePackageEventDatas[i]->eventId);
  }
  markUnseen(tabs[Index(ShopType::SELECTBOX)], EventData::EVT_SELECTBOX);
}

// An expired timer changes which tabs are on offer, so the panel is opened anew. The empty option
// parses to NONE, so the shown tab of the highest order is selected, whichever page was open.
void UIShopPanel::OnCompleteTabTimer() { Open(std::string()); }

void UIShopPanel::OnClickTab(ShopType type) {
  // A click on the selected tab does nothing, which spares a rebuild of the same page.
  if (type != shopType) Open(type, false);
}

void UIShopPanel::OnClickImagePackage(int index) {
  if (index >= std::ssize(tabImagePackages)) return;
  // The key is read at the time of the click, because a refresh may have put another offer behind
  // the same tab. There is no test for the same type here: going from one image offer to another
  // keeps the type.
  nowSelectedImagePackageKey = tabImagePackages[index]->GetImagePackageEventKey();
  Open(ShopType::IMAGEPACKAGE, false);
}

// ---- Pages

void UIShopPanel::DisableAllUI() {
  for (const Ref<Node>& page : pages) {
    // A page that has not been opened yet is null.
    if (page) page->SetActive(false);
  }
}

// Loads the page on first use, puts it under objUI and keeps its node in the slot of the given
// type; later calls only show it again. If loading fails the slot stays empty, so the next call
// tries again, and callers must test the result. A slot has to be used with the same Page each
// time, since the kept node is asked for that component.
template <class Page>
Ref<Page> UIShopPanel::PageOf(ShopType type, const char* templatePath) {
  Ref<Node>& page = pages[Index(type)];
  if (!page) {
    const Ref<Page> made = ResourceManager::LoadResource<Page>(templatePath);
    if (!made) return {};
    page = &made->GetNode();
    page->SetParent(objUI);
    page->ResetLocalPose();
  }
  page->SetActive(true);
  return page->GetComponent<Page>();
}

void UIShopPanel::RefreshUI(bool isInit) {
  // Hiding all pages first leaves at most one visible, as each case below shows a single page.
  DisableAllUI();
  std::string confirmed;
  switch (shopType) {
    case ShopType::NONE: return;
    case ShopType::SEASON1PACKAGE:
    case ShopType::SEASON2PACKAGE:
    case ShopType::SEASON3PACKAGE:
    case ShopType::SEASON4PACKAGE: {
      // Relies on the four season types having consecutive values: SEASON3PACKAGE is 2 after the
      // first, plus 1 gives 3 and the path "UIPanel/UIShopCostumePackage3".
      const int season = Index(shopType) - Index(ShopType::SEASON1PACKAGE) + 1;
      const std::string path = Format("UIPanel/UIShopCostumePackage{0}", season);
      confirmed = LookOf(shopType)->eventKey;
      if (const auto page = PageOf<UIShopCostumePackage>(shopType, path.c_str())) page->RefreshDatas(confirmed);
      break;
    }
    case ShopType::CHAMPIONSHIPPACKAGE:
      if (const auto page = PageOf<UIShopChampionshipPackage>(shopType, "UIPanel/UIShopChampionshipPackage"))
        page->RefreshDatas();
      confirmed = EventData::EVT_CHAMPIONPACKAGE;
      break;
    case ShopType::CARD:
      if (const auto page = PageOf<UIShopCard>(shopType, "UIPanel/UIShopCard")) page->RefreshData();
      break;
    case ShopType::TODAYCARD:
      // True when the panel has just been opened, false when RefreshPanel refreshes it in place.
      if (const auto page = PageOf<UIShopToday>(shopType, "UIPanel/UIShopToday")) page->RefreshData(isInit);
      break;
    case ShopType::COSTUMEBOX:
    case ShopType::SPECIALBOX: {
      const bool isCostumeBox = shopType == ShopType::COSTUMEBOX;
      // Both boxes share one page, kept in the slot of COSTUMEBOX, and the flag tells it which of
      // them to show.
      if (const auto page = PageOf<UIShopCostumeBox>(ShopType::COSTUMEBOX, "UIPanel/UIShopCostumeBox"))
        page->RefreshData(isCostumeBox);
      confirmed = isCostumeBox ? EventData::EVT_COSTUMEBOX : EventData::EVT_SPECIALBOX;
      break;
    }
    case ShopType::RANKUPBONUS:
      if (const auto page = PageOf<UIShopRankUpBonus>(shopType, "UIPanel/UIShopRankUpBonus")) page->RefreshData();
      confirmed = EventData::EVT_RANKUPBONUS;
      break;
    case ShopType::RUBY:
      if (const auto page = PageOf<UIShopRuby>(shopType, "UIPanel/UIShopRuby")) page->RefreshData();
      break;
    case ShopType::GOLD:
      if (const auto page = PageOf<UIShopGold>(shopType, "UIPanel/UIShopGold")) page->RefreshData();
      break;
    case ShopType::WEEKLYREWARD:
      if (const auto page = PageOf<UIShopWeeklyReward>(shopType, "UIPanel/UIShopWeeklyReward")) page->RefreshData();
      confirmed = EventData::EVT_WEEKLYREWARD;
      break;
    case ShopType::EQUIPMENT:
      if (const auto page = PageOf<UIShopEquipment>(shopType, "UIPanel/UIShopEquipment")) page->RefreshData();
      break;
    case ShopType::IMAGEPACKAGE:
      if (const auto page = PageOf<UIShopImagePackage>(shopType, "UIPanel/UIShopImagePackage"))
        page->RefreshData(nowSelectedImagePackageKey);
      confirmed = nowSelectedImagePackageKey;
      break;
    case ShopType::SELECTBOX:
      if (const auto page = PageOf<UIShopSelectBox>(shopType, "UIPanel/UIShopSelectBox")) page->RefreshData();
      confirmed = EventData::EVT_SELECTBOX;
      break;
  }
  // Records the event as seen, so that its tab is not marked as new at the next opening. Pages
  // that belong to no event, such as gold or rubies, leave the key empty and record nothing.
  if (!confirmed.empty()) GameOptions::ConfirmEvent(confirmed);
}

}  // namespace tambrel
