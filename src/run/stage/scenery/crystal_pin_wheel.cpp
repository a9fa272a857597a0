/*
 * Works the crystals' animators and the portal's effects, two halves that meet in InitCrystal,
 * which stops the effects too. A crystal call sets parameters on the animator at nowCrystalIndex.
 * A portal call goes through SetAni, which stops the effects and records the state, so an effect
 * has to be started after it and not before. The sequences are tasks with a slot each, so starting
 * one again restarts that one alone.
 */
#include "run/stage/scenery/crystal_pin_wheel.h"

#include "core/app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

namespace {

constexpr int kLastCrystalStep = 4;
constexpr size_t kMaterialsPerSet = 4;

constexpr float kStartSec = 1.167f;
constexpr float kOpenSec = 1.2f;
constexpr float kEndSec = 2;

bool IsCrystalStep(int step) { return step >= 0 && step <= kLastCrystalStep; }

void PlayStageSound(std::string_view name) {
  const Ref<GamePlay> game = GamePlay::Instance();
  if (game && game->audioManager) game->audioManager->PlaySound(name);
}

}  // namespace

DEFINE_COMPONENT(CrystalPinWheel) {
  FIELDS(crystalAnimators, crystalMeshRenderers, crystalMaterials, startEffect, openEffect, openEffect2, endEffect,
         storyEffect, storyEffect2);
  EVENTS(AppearCrystal, SetAni_OpenIdle);
}

DEFINE_COMPONENT(CrystalPinWheel_Piece) { OPTIONAL_FIELDS(pieces, ani); }

// Step -1 stands before the first one, so that the next NextStepCrystal sends 0. nowCrystalIndex
// is reset ahead of the loop because GetNowProtal reads it to pick the one crystal that stays
// shown.
void CrystalPinWheel::InitCrystal() {
  nowCrystalIndex = 0;
  crystalStep = -1;
  for (const Ref<Animator>& look : crystalAnimators) {
    look->SetBool("isout", false);
    look->SetBool("istrans", false);
    look->SetInteger("step", crystalStep);
    look->SetActive(look == GetNowProtal());
  }
  StopAllEffects();
}

void CrystalPinWheel::SetCrystalStep(int step) {
  if (!IsCrystalStep(step)) return;
  crystalStep = step;
  GetNowProtal()->SetInteger("step", step);
}

void CrystalPinWheel::NextStepCrystal() { GetNowProtal()->SetInteger("step", ++crystalStep); }

// A step outside 0 to 4 leaves the old step in place, yet the crystal still appears;
// TransformCrystal does nothing at all then.
void CrystalPinWheel::AppearCrystal(int startStep) {
  SetCrystalStep(startStep);
  GetNowProtal()->SetBool("isout", false);
  StartCrystalAnimation("Appear");
}

void CrystalPinWheel::DisappearCrystal() { SetLeaving(true, false); }

void CrystalPinWheel::TransformCrystal(int transStep) {
  if (!IsCrystalStep(transStep)) return;
  SetCrystalStep(transStep);
  SetLeaving(true, true);
}

void CrystalPinWheel::StartCrystalAnimation(std::string_view aniName) { GetNowProtal()->Play(aniName); }

void CrystalPinWheel::SetLeaving(bool isOut, bool isTrans) {
  // In this order, since the machine acts on each parameter as it is set.
  GetNowProtal()->SetBool("istrans", isTrans);
  GetNowProtal()->SetBool("isout", isOut);
}

// A crystal that has come back must not leave again at once.
Task CrystalPinWheel::AppearWatchProcess() {
  for (;; co_await NextFrame()) {
    if (GetNowProtal()->CurrentClip() == "Appear") SetLeaving(false, false);
  }
}

// Tints are applied as a whole set or not at all. Index 1 starts at colour 4, so with four
// renderers the list needs at least eight. The negative check comes first because the index is
// then made unsigned.
void CrystalPinWheel::ChangeMaterial(int index) {
  if (index < 0) return;
  const size_t first = index * kMaterialsPerSet;
  if (first + crystalMeshRenderers.size() > crystalMaterials.size()) return;
  for (size_t i = 0; i < crystalMeshRenderers.size(); ++i) {
    crystalMeshRenderers[i]->shaderValues.SetColor("_Color", crystalMaterials[first + i]);
  }
}

void CrystalPinWheel::Init() {
  onCompleteOpenPortal = nullptr;
  delayTime = 0;
  SetAni(Ani::None);
}

void CrystalPinWheel::StopAllEffects() {
  for (const auto& effect : {startEffect, openEffect, openEffect2, endEffect, storyEffect, storyEffect2}) {
    effect->StopEffect();
  }
}

void CrystalPinWheel::SetAni(Ani ani) {
  StopAllEffects();
  nowAniIndex = ani;
}

void CrystalPinWheel::SetAni_Start() {
  SetAni(Ani::Start);
  PlayStageSound("SFX_EFFECT_STAGE_CLEAR_PORTAL");
  startEffect->StartEffect();
}

void CrystalPinWheel::SetAni_End(bool isEndEffect) {
  SetAni(Ani::End);
  if (isEndEffect) ending.Restart(EndEffectProcess());
}

Task CrystalPinWheel::EndEffectProcess() {
  co_await NextFrame();
  endEffect->StartEffect();
}

void CrystalPinWheel::SetAni_Open(bool isGotoOpenIdle) {
  SetAni(Ani::Open);
  if (isGotoOpenIdle) opening.Restart(OpenIdleProcess());
}

// The callback runs while the state is still Open; only then does SetAni_OpenIdle stop the effects
// and start both opening ones.
Task CrystalPinWheel::OpenIdleProcess() {
  co_await NextFrame();
  onCompleteOpenPortal();
  SetAni_OpenIdle();
}

void CrystalPinWheel::SetAni_OpenIdle() {
  SetAni(Ani::OpenIdle);
  openEffect2->StartEffect();
  openEffect->StartEffect();
}

// The callback is stored before SetAni_Open starts the task that calls it.
void CrystalPinWheel::StartSummonBossAnimation(Callback<> onComplete) {
  onCompleteOpenPortal = std::move(onComplete);
  SetAni_Open(true);
  openEffect->StartEffect();
}

void CrystalPinWheel::StartBossResultAnimation() { bossResult.Restart(BossResultProcess()); }

// Lasts 1.167 + 1.2 + 2 = 4.367 stage seconds, plus any positive delay.
Task CrystalPinWheel::BossResultProcess() {
  SetUnlocksAndRefresh(-1, kPieceCount);
  SetAni_Start();
  PlayStageSound("SFX_EFFECT_BOSS_PORTAL");
  co_await StageSeconds(kStartSec);

  SetAni_Open(false);
  openEffect->StartEffect();
  co_await StageSeconds(kOpenSec);
  // The delay is read only here, so SetDelay still counts until the opening wait is over.
  if (delayTime > 0) co_await StageSeconds(delayTime);

  SetAni_End(false);
  endEffect->StartEffect();
  co_await StageSeconds(kEndSec);
  SetActive(false);
}

void CrystalPinWheel::SetUnlock(int crystalIndex, bool isUnlock) {
  if (crystalIndex >= 0 && crystalIndex < kPieceCount) isUnlocks[crystalIndex] = isUnlock;
}

bool CrystalPinWheel::GetUnlock(int crystalIndex) const {
  return crystalIndex >= 0 && crystalIndex < kPieceCount && isUnlocks[crystalIndex];
}

// Both ends are included: 2 and 4 unlock 2, 3 and 4, while -1 and 10 unlock all ten. endIndex
// keeps lastIndex as given, even past the last piece.
void CrystalPinWheel::SetUnlocksAndRefresh(int startIndex, int lastIndex) {
  endIndex = lastIndex;
  for (int i = 0; i < kPieceCount; ++i) isUnlocks[i] = startIndex <= i && i <= lastIndex;
}

}  // namespace tambrel
