#include "stage/visuals/shield_distortioner.h"

#include "app/game_options.h"
#include "engine/render/renderer.h"
#include "runner/player.h"
#include "stage/game_play.h"

namespace tambrel {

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
  if (!IsActiveInHierarchy() || targetRenderers.empty()) return;
  const bool used = allowed && IsShieldInReach();
  // Switched off, the values stay so without being written again each frame.
  if (!used && !lastShieldUsed && offWritten) return;
  lastShieldUsed = used;
  offWritten = !used;
  for (const auto& renderer : targetRenderers) {
    if (!renderer) continue;
    ShaderValues& values = renderer->shaderValues;
    values.SetFloat("_IsUseShieldDistortion", lastShieldUsed ? 1 : 0);
    if (!lastShieldUsed) continue;
    values.SetFloat("_ShieldX", shieldObj->WorldPosition().x);
    values.SetFloat("_ShieldY", shieldObj->WorldPosition().y);
    values.SetFloat("_ShieldRadius", kShieldRadius);
  }
}

}  // namespace tambrel
