// The effects that a ride carries with it.

#include "core/app/game_options.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/ride.h"
#include "run/stage/game_effect.h"
#include "run/stage/stage_screen.h"

namespace tambrel {
namespace {

// How far the effects' parent stands above the skeleton's origin.
constexpr float kEffectBodyY = 4.2f;

bool ShowsAtLowestLevel(RideEffect effect) {
  using enum RideEffect;
  return effect == GLIDE || effect == BROOM_MAGNET01 || effect == BROOM_MAGNET02 || effect == BROOM_MAGNET03;
}

}  // namespace

// At the lowest performance level an effect outside ShowsAtLowestLevel comes back empty, so
// callers must test the result before using it. The cast needs one entry in gameEffects for each
// RideEffect, which CheckContent enforces.
Ref<GameEffect> Ride::EffectSlot(RideEffect effect) const {
  const bool isLowest = GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_LOW;
  if (isLowest && !ShowsAtLowestLevel(effect)) return {};
  return gameEffects[static_cast<size_t>(effect)];
}

// What the performance level leaves out is not instantiated. The stop at the end leaves a pooled
// ride with no effect running from its last use.
void Ride::InitEffects() {
  for (int index = 0; index < std::ssize(gameEffects); ++index) {
    if (const auto slot = EffectSlot(static_cast<RideEffect>(index))) slot->InstantiateEffect();
  }
  StopAllEffects();
}

// Goes through gameEffects directly, so it also reaches the slots that EffectSlot withholds at the
// lowest level.
void Ride::StopAllEffects() {
  for (const Ref<GameEffect>& slot : gameEffects) slot->StopEffect();
}

void Ride::StartGameEffect(RideEffect effect) {
  if (const auto slot = EffectSlot(effect)) slot->StartEffect();
}

void Ride::StopGameEffect(RideEffect effect) {
  if (const auto slot = EffectSlot(effect)) slot->StopEffect();
}

bool Ride::IsActiveGameEffect(RideEffect effect) const {
  const auto slot = EffectSlot(effect);
  return slot && slot->IsAvtivated();
}

// Each slot keeps its own end: with one timer for all, a second effect started within the first one's time (a glide
// hit and a boss's fire breath) would leave the first switched on for good.
void Ride::StartRideEffect(RideEffect effect, float duringSec, float scale) {
  const auto slot = EffectSlot(effect);
  if (!slot) return;
  // The stop must come between scaling and starting: it ends a run still under way, so the new one
  // plays from its beginning for the full duringSec.
  slot->GetNode().SetLocalScale(Vec3(scale));
  slot->StopEffect();
  slot->StartEffect(duringSec);
}

// At the lowest level EffectSlot withholds the effect, and the skin alone shows the poison.
void Ride::ShowPoison() {
  SetSkin("poison");
  StartGameEffect(RideEffect::POISON);
}

void Ride::HidePosion() {
  SetSkin("default");
  StopGameEffect(RideEffect::POISON);
}

void Ride::SetReverseEffect(bool /*isScreenReverse*/) {
  const bool isMirrored = StageScreen::Get().screenReverse < 0;
  Node& flash = gameEffects[static_cast<size_t>(RideEffect::GLIDE_HIT)]->GetNode();
  flash.SetLocalPosition(isMirrored ? Vec3(4.64f, 0.5f, 0) : Vec3(8.74f, -0.14f, 0));
  flash.SetLocalAngle(isMirrored ? 172 : 0);
}

// The R004 magnets differ by costume, so the whole code must match, and another R004 costume gets
// none. R005 and R006 match by type, whatever the costume. LoadAnimation calls this, so rideCode
// and rideType must be set by then.
std::optional<Ride::SpecialEffect> Ride::ChooseSpecialEffect() const {
  if (rideCode == "R004_C1") return SpecialEffect{RideEffect::BROOM_MAGNET01, "fx_bone01"};
  if (rideCode == "R004_C2") return SpecialEffect{RideEffect::BROOM_MAGNET02, "fx_bone01"};
  if (rideCode == "R004_C3") return SpecialEffect{RideEffect::BROOM_MAGNET03, "fx_bone01"};
  if (rideType == RideType::R005) return SpecialEffect{RideEffect::DRAGON_CHARGING, "fx_bone1"};
  if (rideType == RideType::R006) return SpecialEffect{RideEffect::SEAHORSETAIL, "fx_bone"};
  return std::nullopt;
}

void Ride::RenderPosEffect() {
  if (!specialEffect || !charAni) return;
  const Bone bone = charAni->GetBone(specialEffect->bone);
  if (!bone) return;
  Node& effect = gameEffects[static_cast<size_t>(specialEffect->effect)]->GetNode();
  // The bone is measured from the skeleton's origin and the effect from its parent, which stands
  // kEffectBodyY higher. A bone at height 6.2 therefore puts the effect at a local height of 2.
  effect.SetLocalPosition(bone.WorldX(), bone.WorldY() - kEffectBodyY);
  effect.SetLocalAngle(0);
}

}  // namespace tambrel
