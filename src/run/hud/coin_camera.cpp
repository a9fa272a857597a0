// The coins of a box opened on a run are drawn by the HUD's camera.

#include "engine/render/camera.h"
#include "run/hud/ui_game_play_base.h"
#include "ui/box/ui_bounce_coin.h"

namespace tambrel {
namespace {

[[maybe_unused]] const bool kDrawsTheCoins =
    (UIBounceCoin::SetCameraOf(true, [] { return UIGamePlayBase::Instance()->mainCamera; }), true);

}  // namespace
}  // namespace tambrel
