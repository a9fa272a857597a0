// A ride that lies in the field, waiting for the runner.

#include "engine/render/camera.h"
#include "run/hud/hud_parts.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/hud/ui_game_ride_open_label.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_play.h"
#include "run/stage/video_guide_manager.h"

namespace tambrel {

void Ride::OfferVideoGuide() {
  const auto guides = VideoGuideManager::Instance();
  if (!guides || rideType == RideType::None || rideType == RideType::R008) return;
  const std::string guideId = "G_" + rideCode.substr(0, 4);
  if (guides->IsVideoGuideObjectsCheck(guideId) && IsVideoGuideCheckInCamera()) {
    UIGamePlayBase::Instance()->uiCommon->uiPause->GuidePauseOpen(guideId, GetNode());
  }
}

// While a ride that the player lacks is in view, a label over it says how to get it.
void Ride::RefreeshCheckRideInCamera() {
  constexpr float kLastViewportX = 0.95f;
  const auto label = HudPart(&UIGamePlayCommon::rideOpenbubble);
  if (!label) return;
  const float x = StageCamera()->WorldToViewport(GetNode().WorldPosition()).x;
  if (x < 0 || x > kLastViewportX) {
    label->Hide();
  } else if (!label->IsSetRide()) {
    label->SetRide(this);
    label->Show();
  }
}

void Ride::CheckTouch(Player& player) {
  player.RefreshHitBox();
  if (!hitbox.IsHit(player.hitbox, player.IsDying())) return;
  GamePlay& stage = *GamePlay::Instance();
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
