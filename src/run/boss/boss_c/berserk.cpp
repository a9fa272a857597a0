// Berserk below 70 %: the storm skeleton, the lightning sky over the screen, and the bolt that hangs over the runner.

#include "core/app/audio/audio_manager.h"
#include "engine/effects/particle_emitter.h"
#include "engine/render/renderer.h"
#include "run/boss/boss_c.h"
#include "run/boss/boss_c_item.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// The lightning sky runs until it is stopped.
constexpr float kEndlessSec = 1e6f;
// Its second emitter throws the flashes that thunder.
constexpr int kFlashEmitter = 1;

Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

}  // namespace

// Shares coSkill with the bolt, so starting either one takes the place of the other.
void BossC::StartBerserk() { coSkill.Restart(BerserkProcess()); }

// Clears the field, plays the change on the old skeleton for 2 s, swaps skeletons and brings up
// the sky, then gives control back after another 0.967 s.
Task BossC::BerserkProcess() {
  GamePlay& play = *GamePlay::Instance();
  GameObjectManager& field = *GameObjectManager::Instance();
  // Jumping and cloud spawning stay off through both waits and come back together near the end,
  // once "idle_1" has started.
  play.SetJumpLock(true);
  isGenerateCloud = false;
  Runner().SkipNowJump();
  field.RemoveAllBossFieldObjects();
  field.RemoveAllFieldHurdles();
  // Has to come before isBerserked is set, because StartAnimation picks the skeleton by that state
  // and "clear" belongs to the normal one.
  StartAnimation("clear", false);
  play.audioManager->PlaySound("SFX_EFFECT_BOSS_NIMBO");
  isBerserked = true;
  co_await Wait(2);

  if (charAni) charAni->GetNode().SetActive(false);
  if (berserkAni) berserkAni->GetNode().SetActive(true);
  SetCentre(berserkCenterPos);
  StartAnimation("init", false);
  play.audioManager->PlayBgm("BGM_BOSS");
  StartCameraEffect();
  for (const int effect : {EFFECT_INDEX_BERSERK_CAST, EFFECT_INDEX_SKY_BERSERK_1, EFFECT_INDEX_SKY_BERSERK_2,
                           EFFECT_INDEX_SKY_BERSERK_3}) {
    SwitchEffect(effect, true);
  }
  co_await Wait(0.967f);

  StartAnimation("idle_1", true);
  play.SetJumpLock(false);
  isGenerateCloud = true;
  // Damage does not start the death while the action step is CHANGE, so health that ran out during
  // the change is dealt with here. Otherwise SKILL_END lets the fight go on.
  if (GetHealth() <= 0) {
    StartBossDie();
  } else {
    SetAction(ACTION_STEP::SKILL_END);
  }
}

// --- the bolt ---

void BossC::StartSkillLightning() { coSkill.Restart(SkillLightningProcess()); }

// The boss first rises 15 above its base height, and the wait matches the 0.5 s of that move. The
// bolt appears 0.4 s into "skill3", and the whole skill takes about 2.83 s.
Task BossC::SkillLightningProcess() {
  StartMoving(ACTION_STEP::NONE, baseDx, baseDy + 15, 0.5f, 0);
  co_await Wait(0.5f);

  StartAnimation("skill3", false);
  co_await Wait(0.4f);

  const GameCameraManager& camera = *GameCameraManager::Instance();
  GameObjectManager::Instance()->SetNewBossCItemLightning(BossCItemType::Lightning, camera.GetX(), camera.GetY(),
                                                          Runner().GetBaseSpeed());
  co_await Wait(0.933f);

  StartAnimation("idle_1", true);
  co_await Wait(1);
  SetAction(ACTION_STEP::SKILL_END);
}

// --- the lightning sky ---

void BossC::StartCameraEffect() {
  isBossCameraEffectVisible = true;
  cameraEffect = GameCameraManager::Instance()->StartEffect(GameCameraManager::EFFECT_LIGHTNING, kEndlessSec);
  // Gathered once, since the values are written again at each refresh. Without an effect the list
  // is empty, and RefreshCameraEffect then returns at once.
  cameraEffectRenderers =
      cameraEffect ? cameraEffect->GetNode().GetComponentsInChildren<Renderer>() : std::vector<Ref<Renderer>>();
  lastParticleCount = 0;
  WriteCameraEffect(true);
}

// The _IsUse switch is needed only when the effect starts; refreshes pass false and update just
// the centre and radius.
void BossC::WriteCameraEffect(bool withUse) {
  const Vec3 centre = skyObject ? skyObject->WorldPosition() : Vec3(GetCenterX(), GetCenterY(), 0);
  // Linear in the boss's health: 38.75 at full health, 30.125 at 70 % and 17.1875 at 25 %.
  const float radius = CAMERA_EFFECT_SCALE_MIN + bossHpPercent * (CAMERA_EFFECT_SCALE_MAX - CAMERA_EFFECT_SCALE_MIN);
  for (const Ref<Renderer>& renderer : cameraEffectRenderers) {
    if (!renderer) continue;
    if (withUse) renderer->shaderValues.SetFloat("_IsUse", 1);
    renderer->shaderValues.SetFloat("_CenterX", centre.x);
    renderer->shaderValues.SetFloat("_CenterY", centre.y);
    renderer->shaderValues.SetFloat("_MaxRadius", radius);
  }
}

void BossC::RefreshCameraEffect() {
  if (!isBossCameraEffectVisible || !cameraEffect || cameraEffectRenderers.empty()) return;
  // At exactly 25 % the sky still shows. Once below, the cleared flag makes later calls return
  // early, so a heal does not bring the sky back from here.
  if (bossHpPercent < BOSS_CAMERA_EFFECT_VISIBLE_RATE) {
    isBossCameraEffectVisible = false;
    GameCameraManager::Instance()->StopEffect(GameCameraManager::EFFECT_LIGHTNING);
    return;
  }
  WriteCameraEffect(false);
  const auto emitters = cameraEffect->GetNode().GetComponentsInChildren<ParticleEmitter>();
  // With fewer than two emitters the count is 0, and no thunder sounds.
  const int count = kFlashEmitter < std::ssize(emitters) ? emitters[kFlashEmitter]->ParticleCount() : 0;
  // Thunder sounds only on the change from no flash to one. Counts of 0, 1, 1, 0, 1 over five
  // refreshes give two sounds, not three.
  if (lastParticleCount == 0 && count == 1 && bossStatus == BOSS_STATUS::PLAY) {
    GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_LIGHTNING_BIG");
  }
  lastParticleCount = count;
}

}  // namespace tambrel
