/*
 * Takes a ride through its life: set up from a costume code, waiting in the field, carrying a
 * runner, then vanishing. Init resets the state a pooled ride brings along and starts a task that
 * picks the waiting animation a frame later. Refresh then looks for a touch until isRefreshLock or
 * isDecoRide ends that, and from SetOwner on RefreshWithOwner copies the rider's position. The
 * flags isRide, isRefreshLock and isDecoRide decide which of these steps still run.
 */
#include "run/runner/ride.h"

#include <stdexcept>

#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "records/tables/parsing.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"

namespace tambrel {
namespace {

constexpr std::string_view kSeatBone = "character";

}  // namespace

DEFINE_COMPONENT(Ride) { FIELDS(gameEffects, haveNotRide); }

// SEAHORSETAIL is the last RideEffect, so its index plus one is the count, 12. An effect added
// after it must replace it here, since gameEffects is indexed by the enum's value.
void Ride::CheckContent() {
  if (std::ssize(gameEffects) != static_cast<int>(RideEffect::SEAHORSETAIL) + 1) {
    throw std::invalid_argument("a ride needs one of gameEffects for each RideEffect");
  }
}

void Ride::Init(const std::string& costumeCode) {
  FieldCharacter::Init();
  InitEffects();
  isRefreshLock = false;
  isDecoRide = false;
  RemoveOwner();

  rideCode = costumeCode;
  // Takes the three digits after the letter: "R004_C2" gives "004", so number 4 and type R004. An
  // empty code is caught first, because substr(1) on it would throw.
  rideNumber = rideCode.empty() ? 0 : Util::ParseInt(rideCode.substr(1, 3));
  // Keeps the cast inside the enum. "R009_C1" keeps its number 9 but gets the type None.
  const bool isKnown = rideCode.starts_with('R') && rideNumber >= 1 && rideNumber <= static_cast<int>(RideType::R008);
  rideType = isKnown ? static_cast<RideType>(rideNumber) : RideType::None;
  hitbox.SetBoxRange(-4, 4, 5, 0);
  GetNode().SetLocalScale(Vec3(1));

  if (!charAni) LoadAnimation();
  if (!charAni) return;
  charAni->InitColorData();
  charAni->SetAlphaColor(1, false);
  // A rider that lost it while poisoned left it in the poison skin, since the poison's end reaches only the ride that
  // is ridden then; the pool would hand it out so.
  HidePosion();
  loading.Restart(CheckLoadCompleted());
}

void Ride::LoadAnimation() {
  ChangeCharAniObject(ResourceManager::Instance()->GetCharacterAnimation(rideCode), false);
  if (!charAni) return;
  charAni->Init();
  charAni->GetNode().ResetLocalPose();
  specialEffect = ChooseSpecialEffect();
}

// A frame later, when whoever placed the ride has had the chance to lock it.
Task Ride::CheckLoadCompleted() {
  co_await NextFrame();
  StartAnimation("idle", true);
  charAni->ResetColorEffects();
  SetAngleResourcePivotBody(0);
  if (isDecoRide || isRefreshLock) co_return;
  if (haveNotRide) {
    StartAnimation("disable", true);
    StartGameEffect(RideEffect::FIELD_READY_OFF);
  } else if (GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_HIGH) {
    StartGameEffect(RideEffect::FIELD_READY);
  }
}

// A locked or decorative ride skips the guide and the touch, but its label and special effect are
// still refreshed.
void Ride::Refresh(Player& player) {
  if (!isDecoRide && !isRefreshLock) {
    OfferVideoGuide();
    if (!isRide) CheckTouch(player);
  }
  if (haveNotRide) RefreeshCheckRideInCamera();
  RenderPosEffect();
}

void Ride::RenderPos() {
  FieldCharacter::RenderPos();
  // CheckTouch tests this box, so it has to move along with the ride.
  hitbox.RefreshData(GetX(), GetY(), 0);
}

void Ride::RefreshWithOwner() {
  if (!isRide || !owner) return;
  SetX(owner->GetX());
  SetY(owner->GetY());
  RenderPos();
}

void Ride::SetOwner(Ref<Player> player) {
  owner = player;
  isRide = true;
  // The fire gathers only between shots.
  const RideEffect effect = specialEffect ? specialEffect->effect : RideEffect::GLIDE;
  // DRAGON_CHARGING is left to StartAnimation, which starts it with "charge".
  if (effect != RideEffect::DRAGON_CHARGING) StartGameEffect(effect);
}

void Ride::RemoveOwner() {
  owner = {};
  isRide = false;
  SetAngle(0);
}

void Ride::RemoveRide() {
  StartAnimation("idle", true);
  StartTask(RemoveRideProcess());
}

Task Ride::RemoveRideProcess() {
  co_await Seconds(kVanishSec);
  SetActive(false);
}

// Lasts until the next Init. Called before CheckLoadCompleted resumes, it also keeps the field
// effects from starting.
void Ride::RefreshLock() {
  isRefreshLock = true;
  StopGameEffect(RideEffect::FIELD_READY);
}

void Ride::SetDecoRide() {
  isDecoRide = true;
  StopAllEffects();
  if (!charAni) return;
  charAni->InitColorData();
  charAni->SetAlphaColor(1, false);
}

bool Ride::CarriesControlledRunner() const { return owner && owner->GetControllPlayer(); }

void Ride::StartAnimation(std::string_view aniName, bool isLoop, float timeScale) {
  FieldCharacter::StartAnimation(aniName, isLoop, timeScale);
  // Stands before the check for a rider, so the glide effect also ends on a ride that has just
  // lost its runner.
  if (aniName != "glide") StopGameEffect(RideEffect::GLIDE);
  if (!CarriesControlledRunner()) return;
  if (aniName == "glide") StartGameEffect(RideEffect::GLIDE);
  if (aniName == "charge" && rideType == RideType::R005) StartGameEffect(RideEffect::DRAGON_CHARGING);
}

Vec2 Ride::GetCharBonePosition() const {
  const Bone seat = charAni ? charAni->GetBone(kSeatBone) : Bone();
  return seat ? seat.WorldPosition() : Vec2(0);
}

float Ride::GetCharBoneWorldRotation() const {
  float angle = 0;
  // Adds up the local rotations from the seat to the root: 10, 20 and -5 degrees give 25. Without
  // a skeleton or a seat bone the result is 0.
  for (Bone bone = charAni ? charAni->GetBone(kSeatBone) : Bone(); bone; bone = bone.Parent()) {
    angle += bone.LocalRotation();
  }
  return angle;
}

}  // namespace tambrel
