// The coins of a box opened in the shop are drawn by the box popup's camera.

#include "engine/render/camera.h"
#include "screens/shop/ui_popup_open_box.h"
#include "ui/box/ui_bounce_coin.h"

namespace tambrel {
namespace {

[[maybe_unused]] const bool kDrawsTheCoins =
    (UIBounceCoin::SetCameraOf(false, [] { return UIPopupOpenBox::Instance()->GetCamera(); }), true);

}  // namespace
}  // namespace tambrel
