/*
 * Shows the championship packages of three leagues, either on a page or in a popup that builds the
 * same panel for itself. The panel finds each league's package in the event data and passes it to
 * the tile at the same index, which shows one state: sold out, timed out, locked or counting down.
 * When a countdown ends, the tile calls back to the panel, which refreshes the lobby's menus and,
 * outside the shop, opens the popup again to redraw the tiles.
 */
#include "screens/shop/ui_shop_championship_package.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "engine/base/format.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_championship_package.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

struct LeagueTexts {
  const char* key;
  const char* nameKey;
  const char* lockKey;
};

// The order is that of the panel's tiles, so a row's index picks its tile. Bronze uses its title
// as its lock text too.
constexpr LeagueTexts kLeagueTexts[] = {
    {ChampionshipPackageEventData::BRONZE_PRD, "UI_SHOP_CHAMPIONSHIP_PACKAGE_TITLE_BRONZE",
     "UI_SHOP_CHAMPIONSHIP_PACKAGE_TITLE_BRONZE"},
    {ChampionshipPackageEventData::SILVER_PRD, "UI_SHOP_CHAMPIONSHIP_PACKAGE_TITLE_SILVER",
     "UI_SHOP_CHAMPIONSHIP_PACKAGE_SILVER_DESC"},
    {ChampionshipPackageEventData::GOLD_PRD, "UI_SHOP_CHAMPIONSHIP_PACKAGE_TITLE_GOLD",
     "UI_SHOP_CHAMPIONSHIP_PACKAGE_GOLD_DESC"},
};

// Below the card's middle, centred on its reading.
constexpr float kTimerY = -105;

}  // namespace

DEFINE_COMPONENT(UIShopChampionshipPackageProduct) {
  FIELDS(objadge, lblName, sprReward, lblReward, sprReward2, lblReward2, sprPlus, uiTimer, lblLock, objLock, objTimeOut,
         objSoldOut);
  OPTIONAL_FIELDS(lblTimeOut, lblSoldOut);
}

void UIShopChampionshipPackageProduct::RefreshData(const ChampionshipPackage& package, const std::string& leagueKey,
                                                   Callback<> callback) {
  onChange = std::move(callback);
  championshipPackage = package;
  objadge->SetActive(false);

  // The type and the count are read at the same index, so both lists must reach that far.
  if (!package.rewardTypes.empty() && !package.rewardCounts.empty()) {
    sprReward->SetSprite(UIUtil::GetCurrencyIconSpriteName(package.rewardTypes[0], true));
    lblReward->SetText(Format("x{0}", Util::GetCommaString(package.rewardCounts[0])));
  }
  if (package.rewardTypes.size() >= 2 && package.rewardCounts.size() >= 2) {
    sprReward2->SetSprite(UIUtil::GetCurrencyIconSpriteName(package.rewardTypes[1], true));
    lblReward2->SetText(Format("x{0}", Util::GetCommaString(package.rewardCounts[1])));
  }

  const bool isSoldOut = package.isPurchased;
  lblName->color = Util::HexToColor(isSoldOut ? "ffffff80" : "ffffff");
  sprReward->SetGrey(isSoldOut);
  sprReward2->SetGrey(isSoldOut);
  lblReward->color = lblReward2->color = Util::HexToColor(isSoldOut ? "959292" : "203158");
  sprPlus->color = Util::HexToColor(isSoldOut ? "959292" : "4EB5F0FF");

  if (lblTimeOut) lblTimeOut->SetText(TextDataManager::GetText("UI_SHOP_CHAMPIONSHIP_PACKAGE_TIME_OUT"));
  if (lblSoldOut) lblSoldOut->SetText(TextDataManager::GetText("UI_SHOP_CHAMPIONSHIP_PACKAGE_SOLD_OUT"));
  // Every mark and the timer are hidden first, because a tile is refilled in place and the chain
  // below turns on one at most.
  objLock->SetActive(false);
  objTimeOut->SetActive(false);
  objSoldOut->SetActive(false);
  uiTimer->SetActive(false);
  // A package is over by its flag or by its own deadline, whichever comes first, so it can show as
  // over before the server's data says so. A leftSec of 0 sets no deadline here.
  const bool isTimedOut = package.isExpired || (package.leftSec > 0 && SecondsUntil(package.leftSec) < 1);
  // The order is the priority: a package that was bought shows as sold out even if its time is
  // over, and one that is both over and locked shows as over.
  if (isSoldOut) {
    objSoldOut->SetActive(true);
  } else if (isTimedOut) {
    objTimeOut->SetActive(true);
  } else if (package.isLocked) {
    objLock->SetActive(true);
  } else if (package.leftSec >= 1) {
    uiTimer->SetActive(true);
    uiTimer->Init(package.leftSec, {this, &UIShopChampionshipPackageProduct::OnCompleteTimer});
    placingTimer.Restart(PlaceTimer());
  }

  for (const LeagueTexts& texts : kLeagueTexts) {
    if (leagueKey != texts.key) continue;
    lblName->SetText(TextDataManager::GetText(texts.nameKey));
    lblLock->SetText(TextDataManager::GetText(texts.lockKey));
  }
}

Task UIShopChampionshipPackageProduct::PlaceTimer() {
  for (;;) {
    // Moves the timer left by half of its label's width plus 10, so a label 90 wide puts it at
    // -50. This is repeated every frame because the width can change with the text as the time
    // counts down.
    uiTimer->GetNode().SetLocalPosition((uiTimer->lblTime->Width() + 10) * -0.5f, kTimerY);
    co_await NextFrame();
  }
}

void UIShopChampionshipPackageProduct::OnCompleteTimer() {
  if (onChange) onChange();
}

DEFINE_COMPONENT(UIShopChampionshipPackage) { FIELDS(uiProducts); }

void UIShopChampionshipPackage::RefreshDatas() {
  const GameData& state = GameData::Get();
  // Without the event the panel stays as it is, shown or hidden; it is turned on only once there
  // is data.
  if (!state.eventDataDic.Find(EventData::EVT_CHAMPIONPACKAGE)) return;
  data = state.GetEventData<ChampionshipPackageEventData>(EventData::EVT_CHAMPIONPACKAGE);
  if (!data) return;

  SetActive(true);
  // Bounded by both lists, so a panel with fewer tiles than leagues is filled as far as it goes. A
  // league without a package leaves its tile untouched.
  for (size_t index = 0; index < std::size(kLeagueTexts) && index < uiProducts.size(); ++index) {
    const std::string key = kLeagueTexts[index].key;
    if (const ChampionshipPackage* package = data->championshipPackages.Find(key)) {
      uiProducts[index]->RefreshData(*package, key, {this, &UIShopChampionshipPackage::OnChange});
    }
  }
}

void UIShopChampionshipPackage::OnChange() {
  const Ref<Lobby> lobby = Lobby::Instance();
  lobby->RefreshMenuDatas();
  // The popup is opened again only outside the shop.
  if (lobby->GetMenuState() != Lobby::MenuState::Shop) UIPopupChampionshipPackage::Instance()->Open();
  if (GameData::Get().isChangedCurrency) UIGlobalCurrency::Instance()->Open();
}

DEFINE_COMPONENT(UIPopupChampionshipPackage) { FIELDS(lblTitle); }

void UIPopupChampionshipPackage::Open() {
  Base::Open();
  // The event may be gone by the time the popup is opened, also when a countdown's end opens it
  // again; it then closes at once.
  if (!GameData::Get().GetEventData(EventData::EVT_CHAMPIONPACKAGE)) {
    Close();
    return;
  }
  // Built on the first opening and kept, so later openings only refill it.
  if (!uiShopChampionshipPackage) {
    uiShopChampionshipPackage =
        Templates::Instantiate<UIShopChampionshipPackage>("UIPanel/UIShopChampionshipPackage", GetNode(), true);
    uiShopChampionshipPackage->GetNode().SetLocalPosition(0, -25);
  }
  uiShopChampionshipPackage->RefreshDatas();
  lblTitle->SetText(TextDataManager::GetText("POPUP_CHAMPIONSHIP_PACKAGE_TITLE"));
}

}  // namespace tambrel
