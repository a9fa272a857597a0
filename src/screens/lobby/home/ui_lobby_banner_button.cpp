/*
 * Fills one event button from a banner: its tap, icon, name, outline colour and countdown.
 * RefreshData does it all in one call and leaves the picture to ShowIcon, which chooses between a
 * sprite and a face texture. The icon's name also decides the outline colour. While time is left,
 * the timer gets the caller's onExpired, and SetLeftBannerTimerWidth to fit its background to the
 * text.
 */
#include "screens/lobby/home/ui_lobby_banner_button.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/banner_data.h"
#include "core/web/state/deadline.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/home/banners.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

constexpr float kTimerPadding = 25;

// By the number of the icon.
constexpr const char* kOutlineColors[] = {"6B2734", "2E4176", "274D63", "594519", "433588",
                                          "3731a6", "8a2b71", "86512a", "026437", "1e4a65",
                                          "1e3765", "412274", "84274c", "762323", "27216f"};

// The name must match in full, with two digits: "Lobby_Icon_Event_03" gives index 3 and so
// "594519". A name without a match, such as a face's, gets black.
Color OutlineColorOf(std::string_view icon) {
  for (int i = 0; i < std::ssize(kOutlineColors); ++i) {
    if (icon == Format("Lobby_Icon_Event_{0:D2}", i)) return Util::HexToColor(kOutlineColors[i]);
  }
  return Util::HexToColor("000000");
}

}  // namespace

DEFINE_COMPONENT(UILobbyBannerButton) {
  FIELDS(btnBanner, sprIcon, textureFace, lblName, uiTimer, sprBgTimer, uiEffectBtn);
}

void UILobbyBannerButton::RefreshData(const BannerData& banner, Callback<> onExpired) {
  SetActive(true);
  btnBanner->SetDelegateOnClick(BannerTap(banner, "200_LB_"));
  ShowIcon(banner.icon);
  // Only a text that begins with "TEXT_" is looked up as a key; another is shown as it came.
  lblName->SetText(banner.text.starts_with("TEXT_") ? TextDataManager::GetText(banner.text) : banner.text);
  lblName->shadowColor = lblName->outlineColor = OutlineColorOf(banner.icon);

  // leftSec is a moment to count towards, not a length of time: SecondsUntil makes the remainder
  // of it.
  const bool isCounting = banner.isTimeLimited && SecondsUntil(banner.leftSec) > 0;
  uiTimer->SetActive(isCounting);
  if (!isCounting) return;
  uiTimer->Init(UITimer::TimerType::DEFAULT, banner.leftSec, "{0}", std::move(onExpired),
                {this, &UILobbyBannerButton::SetLeftBannerTimerWidth});
}

void UILobbyBannerButton::ShowIcon(const std::string& icon) {
  // Both widgets are switched on each call, since a button that showed a face may be given a
  // sprite next.
  const bool isSprite = Contains(icon, "Lobby");
  sprIcon->SetActive(isSprite);
  textureFace->SetActive(!isSprite);
  if (isSprite) {
    sprIcon->SetSprite(icon);
    uiEffectBtn->StartEffect(false);
  } else {
    textureFace->texture = ResourceManager::GetFaceImage(icon);
    uiEffectBtn->StopEffect();
  }
}

// It measures the label, so the time must be written first: a text 60 wide gives a background 85
// wide.
void UILobbyBannerButton::SetLeftBannerTimerWidth() { sprBgTimer->SetWidth(uiTimer->lblTime->Width() + kTimerPadding); }

}  // namespace tambrel
