// The effects and sounds that hurdles start.

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "run/objects/hurdle.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Gives the hurdles one way to start sounds and effects and to hand attached ones back. Bursts
// stand free in the world for a second, so they outlast a hurdle that has just been switched off.
// Attached effects hang from the hurdle and have to be returned: the general ones collect in
// globalEffects, and the glass one has a slot of its own.
constexpr float kBurstSec = 1;
// An attached effect runs until it is taken back.
constexpr float kAttachedSec = 99999;
constexpr int kHighPerformance = 2;

}  // namespace

void Hurdle::PlaySound(std::string_view name) { GamePlay::Instance()->audioManager->PlaySound(name); }

bool Hurdle::HasEffects() { return GameOptions::GetGamePerformanceLevel() > 0; }

// Level 1 has effects but not the rich ones.
bool Hurdle::HasRichEffects() { return GameOptions::GetGamePerformanceLevel() == kHighPerformance; }

void Hurdle::StartEffectAt(EffectKind kind, Vec2 offset) const {
  GameGlobalEffectManager::Instance()->StartEffect(kind, GetX() + offset.x, GetY() + offset.y, kBurstSec);
}

void Hurdle::AttachEffect(EffectKind kind) {
  const auto effect = GameGlobalEffectManager::Instance()->StartEffect(kind, 0, 0, kAttachedSec, GetNode());
  if (effect) globalEffects.push_back(effect);
}

void Hurdle::RecycleAttachedEffects() {
  for (const Ref<GameGlobalEffect>& effect : globalEffects) {
    GameGlobalEffectManager::Instance()->RecycleEffectHaveParent(effect);
  }
  // Without this, a second call would recycle the same effects again.
  globalEffects.clear();
}

void Hurdle::AttachGlassEffect(EffectKind kind) {
  if (!HasRichEffects()) return;
  glassEffect = GameGlobalEffectManager::Instance()->StartEffect(kind, 0, 0, kAttachedSec, effectBody);
}

// Harmless to call when no glass effect was attached, as at lower performance levels.
void Hurdle::ClearGlassEffect() {
  if (glassEffect) GameGlobalEffectManager::Instance()->RecycleEffectHaveParent(glassEffect);
  glassEffect = {};
}

void Hurdle::RestartOwnEffect(size_t index) {
  GameEffect& effect = *gameEffects.at(index);
  // The old run is stopped first, so that a restart in mid-effect begins afresh. An index out of
  // range throws.
  effect.StopEffect();
  effect.InstantiateEffect();
  effect.StartEffect();
}

}  // namespace tambrel
