// Mounting a ride, sitting on it and leaving it.

#include "core/app/game_options.h"
#include "core/web/state/game_play_data.h"
#include "run/hud/ui_game_character_info.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// A ride takes this long to slip under the runner.
constexpr float kMountSec = 0.12f;

}  // namespace

// Puts the runner on a ride, whether it was on foot or already riding. The ride and its base code
// are set first, because counting, margins, skills and the announcement all read them.
void Player::SetRide(Ref<Ride> newRide) {
  // The new ride takes up the old one's move; the old one stays behind, still taken.
  if (isRide && ride) {
    newRide->SetOwner(this);
    if (ride->charAni) newRide->StartAnimation(ride->charAni->GetLastAnimationName(), true);
    // This must come before the new ride's skills start, as it would stop those as well.
    RemoveRideSkills();
  }

  ride = newRide;
  // Only the first four characters count: a code such as R007xx is treated as R007 when the hitbox
  // is chosen.
  baseRideCode = ride->GetRideCode().substr(0, 4);
  CountRide();
  isRide = true;
  SetShieldVisible(false);
  ControllMarkPosChange(true);
  mountTime = StageClock::Get().time;
  // The place where the ride stood is kept as the start of its slide under the runner.
  mountedFrom = Vec2(ride->GetPosVec());
  ride->SetOwner(this);
  SetMarginRide(baseRideCode);
  SetRideSkills();
  AnnounceMount();
}

void Player::CountRide() const {
  auto& counts = GamePlay::Instance()->counters.rideCount;
  const int number = static_cast<int>(ride->GetRideType());
  // Types are numbered from 1 and the counters from 0, so type 7 goes to counts[6]. A type outside
  // the range is not counted, nor is a ride of any but the first runner.
  if (IsFirstRunner() && number >= 1 && number <= std::ssize(counts)) ++counts[number - 1];
}

void Player::AnnounceMount() {
  HideRunEffects();
  PlaySound_RIDE();
  if (IsMagnet()) PlaceMagnetEffect(true);
  if (const auto hud = OwnHud(); hud && hud->charInfo) hud->charInfo->SetRideMode(true);
  if (IsFlyable()) {
    const bool breathesFire = ride->GetRideType() == Ride::RideType::R005 && GamePlayData::Get().IsNormalPlay();
    StartAnimation(breathesFire ? "charge" : "run", true);
  }
  if (IsGiant() && GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_HIGH) StartGiantFlash();

  // The candy bike takes its rider out of the others' sight.
  const auto socket = SocketManager::Instance();
  if (socket && IsSocketDataSendable() && ride->GetRideType() != Ride::RideType::R008) {
    socket->SendRide(GetX(), GetY(), ride->GetRideCode());
  }
}

void Player::SetMarginRide(std::string_view rideCode) {
  marginFront = 3.8f;
  marginBack = 1.2f;
  hitbox.SetBoxRange(-4, 3.2f, 8.2f, 1.15f);
  hitbox_Monster.SetBoxRange(-4.5f, 4.5f, rideCode == "R007" ? 9.5f : 7.14f, 0);
}

// Undoes the shift and turn that RefreshRideTransforms gives the body, which would otherwise
// remain after the ride is gone.
void Player::InitRideTransforms() {
  aniBody->SetLocalPosition(0, 0);
  aniBody->SetLocalAngle(0);
}

void Player::RefreshRideTransforms() {
  if (!isRide) return;
  // After 0.06 of the 0.12 seconds the ride is halfway between its old place and the runner. The
  // end of the slide is read anew on each call, so the ride also catches a runner that keeps
  // moving.
  if (const float rate = (StageClock::Get().time - mountTime) / kMountSec; rate < 1) {
    ride->SetX(std::lerp(mountedFrom.x, GetX(), rate));
    ride->SetY(std::lerp(mountedFrom.y, GetY(), rate));
    ride->RenderPos();
  } else {
    ride->RefreshWithOwner();
  }

  SetRotateAnimationBody(ride->GetAngleResourcePivotBody() + ride->GetCharBoneWorldRotation() + ride->GetAngle(),
                         false);
  // The seat is taken from the ride after it has moved; computed earlier, the rider would trail
  // behind it.
  const Vec3 seat = ride->resourcePivotBody->LocalToWorld(Vec3(ride->GetCharBonePosition(), 0));
  for (const Ref<Node>& seated : {aniBody, trailEffect}) {
    // Each node keeps its own z, so its depth does not change with the seat.
    if (seated) seated->SetWorldPosition({seat.x, seat.y, seated->WorldPosition().z});
  }
}

// The runner's own state is put back even when there is no ride any more. In boss play neither the
// shield nor the ghost skill is given.
void Player::RemoveRide(bool withGhostSkill) {
  if (ride) DismissRide();
  isRide = false;
  SetMarginNormal();
  ControllMarkPosChange(false);
  InitRideTransforms();
  if (trailEffect) trailEffect->SetLocalPosition(0, 0);
  TrailEffectControlActive(true);

  if (!GamePlayData::Get().isBossPlay) {
    SetShieldVisible(true);
    if (withGhostSkill) StartGhostSkill(false, kGhostSecAfterRide);
  }
  // Only a runner still in the seated pose is switched to dropping; any other animation plays on.
  if (charAni && charAni->GetLastAnimationName() == kSeatedPose) DropDownAnimation();
  if (const auto hud = OwnHud(); hud && hud->charInfo) hud->charInfo->SetRideMode(false);
}

void Player::DismissRide() {
  ride->RemoveOwner();
  if (ride->charAni) ride->charAni->StartDisappear(Ride::kVanishSec);
  ride->RemoveRide();
  // The runner lets go of the ride last, after the calls that still need it. isRide is cleared by
  // RemoveRide.
  ride = {};
  PlaySound_LEAVE();
  // The magnet effect is placed anew, since mounting had moved it to suit the ride.
  if (IsMagnet()) PlaceMagnetEffect(false);
}

}  // namespace tambrel
