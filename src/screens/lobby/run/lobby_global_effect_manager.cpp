/*
 * Keeps one pool of short effects for each source, in source order, so that a Kind serves as the
 * index. StartEffect places one, and Refresh, called each frame, takes it back.
 */
#include "screens/lobby/run/lobby_global_effect_manager.h"

#include "engine/scene/time.h"

namespace tambrel {
namespace {

constexpr float kEffectSec = 1;
// At the runner's base speed of 25 this takes 0.8 s, so distance usually ends an effect before its
// second is up.
constexpr float kLeftBehind = 20;

}  // namespace

DEFINE_COMPONENT(LobbyGlobalEffect) {}

DEFINE_COMPONENT(LobbyGlobalEffectManager) { FIELDS(effectSources); }

void LobbyGlobalEffectManager::OnCreate() {
  for (const Ref<LobbyGlobalEffect>& source : effectSources) effects.emplace_back(source);
}

void LobbyGlobalEffectManager::StartEffect(Kind kind, float x, float y) {
  LobbyGlobalEffect& effect = effects.at(static_cast<size_t>(kind)).Take();
  effect.endTime = Time::Now() + kEffectSec;
  effect.ShowAt(x, y);
}

void LobbyGlobalEffectManager::Refresh(const LobbyObject& player) {
  for (Pool<LobbyGlobalEffect>& pool : effects) {
    pool.ReturnIf([&](const LobbyGlobalEffect& effect) {
      return effect.endTime < Time::Now() || effect.GetX() < player.GetX() - kLeftBehind;
    });
  }
}

}  // namespace tambrel
