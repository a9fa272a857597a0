// The effects that the runner carries with it.

#include "core/app/game_options.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"

namespace tambrel {
namespace {

constexpr float kRidingMagnetY = 2;
constexpr float kScoreRingSec = 1;

// At the low performance level or below, only the four shield effects pass. Instantiating,
// starting, stopping and querying all ask this one test, so a slot that was never instantiated is
// not started either.
bool IsShown(RunnerEffect effect) {
  using enum RunnerEffect;
  return GameOptions::GetGamePerformanceLevel() > GameOptions::GAME_PERFORMANCE_LOW || effect == SHIELD_LOW ||
         effect == SHIELD_HIT || effect == SHIELD_END || effect == SHIELD_PICKUP;
}

}  // namespace

// The enum value is the index, so the order of the gameEffects field has to follow the order of
// RunnerEffect.
GameEffect& Player::EffectSlot(RunnerEffect effect) const { return *gameEffects[static_cast<size_t>(effect)]; }

void Player::InitEffects() {
  for (int index = 0; index < kRunnerEffectCount; ++index) {
    if (IsShown(static_cast<RunnerEffect>(index))) gameEffects[index]->InstantiateEffect();
  }
}

void Player::StartGameEffect(RunnerEffect effect) {
  if (IsShown(effect)) EffectSlot(effect).StartEffect();
}

void Player::StopGameEffect(RunnerEffect effect) {
  if (IsShown(effect)) EffectSlot(effect).StopEffect();
}

bool Player::IsActiveGameEffect(RunnerEffect effect) const {
  return IsShown(effect) && EffectSlot(effect).IsAvtivated();
}

// Null for an effect that the performance level leaves out, so the result has to be tested.
Ref<Node> Player::GetGameEffectObj(RunnerEffect effect) const {
  return IsShown(effect) ? EffectSlot(effect).GetEffectObj() : nullptr;
}

void Player::PlaceMagnetEffect(bool riding) {
  EffectSlot(RunnerEffect::MAGNET).GetNode().SetLocalPosition(0, riding ? kRidingMagnetY : 0);
}

// Stopping first makes a ring that still shows begin again. A riding runner only has its ring
// stopped. The test is repeated here because the timed start goes to the slot itself, past
// StartGameEffect.
void Player::StartScoreRingEffect() {
  StopGameEffect(RunnerEffect::RING);
  if (!isRide && IsShown(RunnerEffect::RING)) EffectSlot(RunnerEffect::RING).StartEffect(kScoreRingSec);
}

void Player::StartBossPickUpClockEffect() {
  StopGameEffect(RunnerEffect::BOSS_CLOCK);
  StartGameEffect(RunnerEffect::BOSS_CLOCK);
}

}  // namespace tambrel
