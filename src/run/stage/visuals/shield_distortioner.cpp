#include "run/stage/visuals/shield_distortioner.h"

#include <span>

#include "core/app/game_options.h"
#include "engine/render/renderer.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr uintptr_t kCacheLine = 64;
// What a refresh reads of a distortioner, and of its node: the activity and the world matrix.
constexpr size_t kComponentBytes = sizeof(ShieldDistortioner);
constexpr size_t kNodeBytes = 3 * kCacheLine;

void FetchBytes(const void* memory, size_t bytes) {
  if (!memory || bytes == 0) return;
  const auto first = reinterpret_cast<uintptr_t>(memory) / kCacheLine;
  const auto last = (reinterpret_cast<uintptr_t>(memory) + bytes - 1) / kCacheLine;
  for (uintptr_t line = first; line <= last; ++line) {
    __builtin_prefetch(reinterpret_cast<const void*>(line * kCacheLine));
  }
}

// True only when it is sure that no shield is shown, which a frame without one can tell from the runner alone.
bool IsSurelyNoShield() {
  const Ref<GamePlay> game = GamePlay::Instance();
  if (!game) return true;
  if (game->players.empty() || !game->players.front()) return false;
  const Player& runner = *game->players.front();
  return !runner.IsShieldVisible() || runner.IsRide();
}

}  // namespace

DEFINE_COMPONENT(ShieldDistortioner) { OPTIONAL_FIELDS(shieldObj, targetRenderers); }

void ShieldDistortioner::FetchAhead(const ShieldDistortioner& later) {
  laterMemory = &later;
  laterNode = &later.GetNode();
}

void ShieldDistortioner::RefreshShader() {
  // The land's pieces are refreshed one after another and lie all over the heap; asking for the memory of one a little
  // further on lets its waits overlap this one's.
  FetchBytes(laterMemory, kComponentBytes);
  if (GameOptions::GetGamePerformanceLevel() > 1) {
    SetShaderData(isEnable);
  } else if (lastShieldUsed) {
    SetShaderData(false);
  }
}

bool ShieldDistortioner::IsShieldInReach() {
  constexpr float kReach = 40;
  const Ref<GamePlay> game = GamePlay::Instance();
  if (!game || !game->LocalRunner().IsShieldVisible() || game->LocalRunner().IsRide()) return false;
  if (!shieldObj) shieldObj = game->LocalRunner().shieldRoot;
  return shieldObj->WorldPosition().x < GetNode().WorldPosition().x + kReach;
}

void ShieldDistortioner::SetShaderData(bool allowed) {
  constexpr float kShieldRadius = 3.5f;
  // Switched off, the values stay so without being written again each frame. While no shield is shown, that is known
  // before the node is read.
  const bool isSettledOff = !lastShieldUsed && offWritten;
  if (isSettledOff && (!allowed || IsSurelyNoShield())) return;
  // With a shield shown, each refresh reads its node's activity and place and then its targets' list, which lie on
  // lines of their own: they are asked for together.
  FetchBytes(laterNode, kNodeBytes);
  FetchBytes(&GetNode(), kNodeBytes);
  FetchBytes(targetRenderers.data(), targetRenderers.size() * sizeof(targetRenderers[0]));
  if (!IsActiveInHierarchy() || targetRenderers.empty()) return;
  const bool used = allowed && IsShieldInReach();
  if (!used && isSettledOff) return;
  static const ShaderValues::Key kIsUse = ShaderValues::KeyOf("_IsUseShieldDistortion");
  static const ShaderValues::Key kX = ShaderValues::KeyOf("_ShieldX");
  static const ShaderValues::Key kY = ShaderValues::KeyOf("_ShieldY");
  static const ShaderValues::Key kRadius = ShaderValues::KeyOf("_ShieldRadius");
  lastShieldUsed = used;
  offWritten = !used;
  const Vec3 shield = used ? shieldObj->WorldPosition() : Vec3(0);
  // Each target's values lie apart from the target, and the targets apart from each other. Asking for every target's
  // values first, then for their entries, waits for each kind of line once instead of once for each target.
  if (targetRenderers.size() > 1) {
    for (const auto& renderer : targetRenderers) {
      if (const Renderer* target = renderer.Get()) __builtin_prefetch(&target->shaderValues);
    }
    for (const auto& renderer : targetRenderers) {
      if (const Renderer* target = renderer.Get()) {
        const std::span<const ShaderValues::Entry> entries = target->shaderValues.Entries();
        FetchBytes(entries.data(), entries.size_bytes());
      }
    }
  }
  for (const auto& renderer : targetRenderers) {
    if (!renderer) continue;
    ShaderValues& values = renderer->shaderValues;
    values.SetFloat(kIsUse, lastShieldUsed ? 1 : 0);
    if (!lastShieldUsed) continue;
    values.SetFloat(kX, shield.x);
    values.SetFloat(kY, shield.y);
    values.SetFloat(kRadius, kShieldRadius);
  }
}

}  // namespace tambrel
