// A ride that lies in the field, waiting for the runner.

#include "hud/ui_game_play_base.h"
#include "hud/ui_game_play_common.h"
#include "hud/ui_game_play_pause.h"
#include "runner/player.h"
#include "runner/ride.h"
#include "screens/modes/video_guide_manager.h"
#include "stage/game_play.h"

namespace tambrel {

// Does nothing without a guide manager or for the two excluded ride types.
void Ride::OfferVideoGuide() {
  const auto guides = VideoGuideManager::Instance();
  if (!guides || rideType == RideType::None || rideType == RideType::R008) return;
  // Only the first four characters count: a code "R0031" asks for "G_R003". A shorter code is used
  // whole.
  const std::string guideId = "G_" + rideCode.substr(0, 4);
  if (guides->IsVideoGuideObjectsCheck(guideId) && IsVideoGuideCheckInCamera()) {
    UIGamePlayBase::Instance()->uiCommon->uiPause->GuidePauseOpen(guideId, GetNode());
  }
}

void Ride::CheckTouch(Player& player) {
  // Brings the runner's hitbox up to date before the two are compared.
  player.RefreshHitBox();
  if (!hitbox.IsHit(player.hitbox, player.IsDying())) return;
  GamePlay& stage = *GamePlay::Instance();
  // A runner barred from riding starts the timer instead, and the pickup is not counted.
  if (haveNotRide) {
    stage.CantRideTimer();
  } else {
    stage.StopCantRideTimer();
    ++stage.counters.rideCount_inplay;
    player.SetRide(this);
  }
  RefreshLock();
}

}  // namespace tambrel
