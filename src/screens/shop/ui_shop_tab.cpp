/*
 * Dresses one entry of the shop's tab list in the colours of its type and places its lines of
 * text. Init comes first: it stores the type, hides the badge, second line and countdown, and puts
 * the name back in its normal place. SetBadge, SetNewBadge, SetDesc and SetTimer then show what
 * this tab needs, and SetToggle colours the second line and countdown by the stored type. Parts
 * that a prefab may lack are checked for null before use.
 */
#include "screens/shop/ui_shop_tab.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/app/util.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

struct Scheme {
  UIShopTab::ShopTabType type;
  std::string_view background;
  std::string_view iconBackground;
  std::string_view descOn;
  std::string_view descOff;
};

constexpr Scheme kSchemes[] = {
    {UIShopTab::ShopTabType::BLUE, "Shop_Tap_On", "036adf", "a7dfff", "0c93e9"},
    {UIShopTab::ShopTabType::PURPLE, "Shop_Tap_On_02", "9c4ef5", "eba8fe", "b06cfd"},
    {UIShopTab::ShopTabType::YELLOW, "Shop_Tap_On_03", "e4a100", "fff66c", "f2c925"},
};
// Stands in for a type without a row in the table: no background sprite and white everywhere.
constexpr Scheme kPlainScheme{{}, "", "ffffff", "ffffff", "ffffff"};

// Both possible results are constants with static storage, so callers may keep the reference.
const Scheme& SchemeOf(UIShopTab::ShopTabType type) {
  const auto scheme = std::ranges::find(kSchemes, type, &Scheme::type);
  return scheme == std::end(kSchemes) ? kPlainScheme : *scheme;
}

constexpr Vec3 kNamePlace{88, 0, 0};
// Y grows downwards here, so -8 lifts the name by eight units.
constexpr Vec3 kRaisedNamePlace{88, -8, 0};
constexpr float kDescX = 90;
constexpr float kTimerX = 100;
// A name with a line break that the server sent unconverted takes two lines, and the line below it goes lower.
constexpr float kLineBelowOneLine = 17;
constexpr float kLineBelowTwoLines = 28;

}  // namespace

DEFINE_COMPONENT(UIShopTab) {
  FIELDS(sprBackground, sprIcon, sprIconBackground, lblName);
  OPTIONAL_FIELDS(objBadge, lblBadge, lblDesc, uiTimer, sprTimer, sprTimer2);
}

void UIShopTab::Init(ShopTabType type, const std::string& icon, const std::string& text, int order,
                     const std::string& eventKey) {
  SetActive(true);
  // Order 5 is named "995_UIShopTab" and order 12 "988_UIShopTab", which puts 12 ahead of 5.
  _orderIndex = order;
  imagePackageEventKey = eventKey;
  // The grid lays its shown children out by name, so higher orders come first.
  GetNode().SetName(Format("{0:D3}_UIShopTab", 1000 - order));

  tabType = type;
  const Scheme& scheme = SchemeOf(type);
  sprBackground->SetSprite(scheme.background);
  sprIconBackground->color = Util::HexToColor(scheme.iconBackground);
  sprIcon->SetSprite(icon);
  lblName->SetText(text);
  // A tab that is set up again may still have its name raised by an earlier SetDesc or SetTimer.
  lblName->GetNode().SetLocalPosition(kNamePlace);

  if (objBadge) objBadge->SetActive(false);
  if (lblDesc) lblDesc->SetActive(false);
  if (uiTimer) uiTimer->SetActive(false);

  // Looks for a backslash followed by the letter n, two characters, and not for a real line break.
  // With them the line below sits at 28, otherwise at 17.
  const float y = Contains(text, "\\n") ? kLineBelowTwoLines : kLineBelowOneLine;
  if (lblDesc) lblDesc->GetNode().SetLocalPosition({kDescX, y, 0});
  if (uiTimer) uiTimer->GetNode().SetLocalPosition({kTimerX, y, 0});
}

void UIShopTab::SetBadge(const std::string& text) {
  if (!objBadge || !lblBadge) return;
  objBadge->SetActive(true);
  lblBadge->SetText(text);
}

void UIShopTab::SetNewBadge() {
  // Init hides the badge, so one that is already showing was set since then and is left alone.
  if (!objBadge || !lblBadge || objBadge->IsActiveSelf()) return;
  SetBadge("N");
}

void UIShopTab::SetDesc(const std::string& text) {
  if (!lblDesc) return;
  lblDesc->SetActive(true);
  lblDesc->SetText(text);
  MoveNameUp();
}

void UIShopTab::SetTimer(int deadline, Callback<> onComplete) {
  // Without a countdown widget the callback is dropped and will not run.
  if (!uiTimer) return;
  uiTimer->SetActive(true);
  uiTimer->Init(deadline, std::move(onComplete));
  MoveNameUp();
}

// Sets a fixed place instead of shifting, so a tab with both a second line and a countdown is
// raised once.
void UIShopTab::MoveNameUp() { lblName->GetNode().SetLocalPosition(kRaisedNamePlace); }

void UIShopTab::SetToggle(bool isOn) {
  UICustomToggle::SetToggle(isOn);
  const Scheme& scheme = SchemeOf(tabType);
  if (lblDesc) lblDesc->color = Util::HexToColor(isOn ? scheme.descOn : scheme.descOff);
  if (!uiTimer) return;
  // The time keeps the same colour in both states; the two countdown sprites change with the
  // toggle. A selected yellow tab gives them fff66c and ffffff, an unselected one 313D64 and
  // f2c925.
  if (uiTimer->lblTime) uiTimer->lblTime->color = Util::HexToColor(scheme.descOff);
  if (sprTimer) sprTimer->color = Util::HexToColor(isOn ? scheme.descOn : "313D64");
  if (sprTimer2) sprTimer2->color = Util::HexToColor(isOn ? "ffffff" : scheme.descOff);
}

}  // namespace tambrel
