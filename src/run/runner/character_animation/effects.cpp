/*
 * Starts, stops and places the effects that belong to a character, and controls the particle
 * emitters inside them. Init sets things up by hiding the effects and looking up the bones that
 * they follow; the calls after it name an effect by index. Each such call goes through one lookup
 * that gives null for a bad index, which is why callers need not check. Following a bone is not
 * automatic: it happens once for each refresh call.
 */
#include "engine/effects/particle_emitter.h"
#include "engine/templates/templates.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_effect.h"

namespace tambrel {

void CharacterAnimation::InitEffects() {
  for (const Ref<GameEffect>& effect : normalEffects) {
    if (effect) effect->SetActive(false);
  }
  // Init runs again for each use, so the old bones are dropped first. They are looked up in the
  // skeleton shown at that moment.
  normalEffectFollowBone.clear();
  // A name that is no bone still adds an entry, which keeps the bones in step with the effects'
  // indices.
  for (const std::string& name : normalEffectsFollowBoneName) normalEffectFollowBone.push_back(GetBone(name));

  // The base effect outlives Init: once made, it is found here and not made a second time.
  if (baseEffect || baseEffectSource.empty() || !baseEffectBody) return;
  baseEffect = Templates::Instantiate(baseEffectSource, baseEffectBody);
  if (baseEffect) baseEffect->ResetLocalPose();
}

Ref<GameEffect> CharacterAnimation::NormalEffect(int index) const {
  return index >= 0 && index < std::ssize(normalEffects) ? normalEffects[index] : nullptr;
}

void CharacterAnimation::StartEffect(int gameEffectIndex, float durationSec) {
  if (const Ref<GameEffect> effect = NormalEffect(gameEffectIndex)) effect->StartEffect(durationSec);
}

void CharacterAnimation::StopEffect(int gameEffectIndex) {
  if (const Ref<GameEffect> effect = NormalEffect(gameEffectIndex)) effect->StopEffect();
}

void CharacterAnimation::RefreshEffectFollowingBone(int gameEffectIndex) {
  const Ref<GameEffect> effect = NormalEffect(gameEffectIndex);
  // There may be fewer bone names than effects, so the index is tested against this list too.
  if (!effect || gameEffectIndex >= std::ssize(normalEffectFollowBone)) return;
  if (const Bone& bone = normalEffectFollowBone[gameEffectIndex]) {
    // The zeros reset the angle but leave the scale alone. The call also switches the effect on,
    // so one that was hidden shows again.
    EffectObjsRenderPos(effect, bone.WorldX(), bone.WorldY(), 0, 0, 0, 0);
  }
}

void CharacterAnimation::EffectObjsRenderPos(Ref<GameEffect> gameEffect, float x, float y, float z, float rot,
                                             float scaleX, float scaleY) {
  // The effect must not be null here; the refresh above tests it before calling.
  Node& node = gameEffect->GetNode();
  // scaleX alone decides: when it is 0, scaleY is ignored as well.
  if (scaleX != 0) node.SetLocalScale(scaleX, scaleY);
  node.SetLocalPosition(x, y, z);
  node.SetLocalAngle(rot);
  // Switched on last, so that it does not appear at its old place first.
  node.SetActive(true);
}

std::vector<Ref<ParticleEmitter>> CharacterAnimation::ShownEmitters(int effectIndex) const {
  const Ref<GameEffect> effect = NormalEffect(effectIndex);
  // An effect that is hidden, itself or through a parent, yields an empty list, and the loops
  // below then do nothing.
  if (!effect || !effect->IsActiveInHierarchy()) return {};
  return effect->GetNode().GetComponentsInChildren<ParticleEmitter>();
}

void CharacterAnimation::StartNoramlEffectParticle(int effectIndex) {
  for (const auto& emitter : ShownEmitters(effectIndex)) emitter->Play();
}

void CharacterAnimation::PauseNoramlEffectParticle(int effectIndex) {
  for (const auto& emitter : ShownEmitters(effectIndex)) emitter->Pause();
}

void CharacterAnimation::ClearNoramlEffectParticle(int effectIndex) {
  for (const auto& emitter : ShownEmitters(effectIndex)) {
    // Stopped before it is cleared, so that no new particles follow the ones removed.
    emitter->Stop();
    emitter->Clear();
  }
}

void CharacterAnimation::SetNormalEffectSortingOrder(int effectIndex, int value) {
  // Emitters all get the same value, unlike the skeleton parts in SetSortingOrder, which are
  // shifted.
  for (const auto& emitter : ShownEmitters(effectIndex)) emitter->sortingOrder = value;
}

}  // namespace tambrel
