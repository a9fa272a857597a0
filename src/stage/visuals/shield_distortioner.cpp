#include "stage/visuals/shield_distortioner.h"

#include "app/game_options.h"
#include "engine/render/renderer.h"
#include "runner/player.h"
#include "stage/game_play.h"

namespace tambrel {
namespace {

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

void ShieldDistortioner::RefreshShader() {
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
