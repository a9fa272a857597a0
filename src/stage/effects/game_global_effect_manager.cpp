/*
 * Only OnCreate does any work, by claiming the single instance that the manager is reached
 * through. StartEffect hands back an empty reference, so its result must be tested before use.
 */
#include "stage/effects/game_global_effect_manager.h"

namespace tambrel {

// PENDING: effect pools
DEFINE_COMPONENT(GameGlobalEffectManager) {}
void GameGlobalEffectManager::OnCreate() { ClaimInstance(*this); }
void GameGlobalEffectManager::OnStart() {}
void GameGlobalEffectManager::InitModeEffect(ModeEffect) {}
void GameGlobalEffectManager::CreateEffectForObjPool(EffectKind) {}
Ref<GameGlobalEffect> GameGlobalEffectManager::StartEffect(EffectKind, float, float, float, Ref<Node>) { return {}; }
void GameGlobalEffectManager::RecycleEffectHaveParent(Ref<GameGlobalEffect>) {}

}  // namespace tambrel
