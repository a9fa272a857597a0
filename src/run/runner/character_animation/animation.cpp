/*
 * Picks which of a character's two skeletons is shown, plays animations by name on it and answers
 * questions about the one that is playing. The start of a name decides the view, and the other
 * queries go to whichever skeleton that choice left active. Init must run first, since the shader
 * renderer and the effects' bones are taken from the skeleton it shows. Bosses made of separate
 * bodies have their own path, which plays clips on animators instead.
 */
#include "engine/animation/animator.h"
#include "run/boss/boss_d.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_effect.h"

namespace tambrel {
namespace {

// The prefix has six characters, so more than seven means at least two after it: "front_ab"
// counts, "front_a" does not.
bool IsFrontAnimation(std::string_view name) { return name.size() > 7 && name.starts_with("front_"); }

}  // namespace

DEFINE_COMPONENT(CharacterAnimation) {
  FIELDS(baseEffectSource, normalEffectsFollowBoneName, baseColor, baseAlphaColor);
  OPTIONAL_FIELDS(skelAni, skelAni_Front, bossBodys, bossBodysAni, baseEffectBody, baseEffect, rendererForShader,
                  normalEffects);
}

void CharacterAnimation::Init() {
  // The front is shown here only if there is no side view. This precedes the next two calls
  // because both look at the skeleton that is shown.
  ShowView(!skelAni);
  CheckShaderRenderer();
  InitEffects();
}

void CharacterAnimation::ShowView(bool front) {
  if (skelAni) skelAni->SetActive(!front);
  if (skelAni_Front) skelAni_Front->SetActive(front);
}

bool CharacterAnimation::IsViewShown(bool front) const {
  // Without a front skeleton StartAnimation never switches views, so the shown one is right for
  // any name.
  if (!skelAni_Front) return true;
  return skelAni_Front->IsActiveSelf() == front && (!skelAni || skelAni->IsActiveSelf() == !front);
}

Ref<Skeleton> CharacterAnimation::GetNowSkelAni() const {
  return skelAni_Front && skelAni_Front->IsActiveSelf() ? skelAni_Front : skelAni;
}

bool CharacterAnimation::IsExistAnimation(std::string_view aniName) const {
  return (skelAni && skelAni->HasAnimation(aniName)) || (skelAni_Front && skelAni_Front->HasAnimation(aniName));
}

void CharacterAnimation::StartAnimation(std::string_view aniName, bool isLoop, float timeScale) {
  // Recorded before any test, so an unknown name is remembered as well.
  lastAnimationName = aniName;
  // A runner asks again each step for what it plays already: only the pace and the looping can change, and the
  // rig's list of animations need not be searched. A skeleton plays only names that its rig has.
  if (const Ref<Skeleton> shown = GetNowSkelAni();
      shown && !aniName.empty() && shown->CurrentAnimation() == aniName && IsViewShown(IsFrontAnimation(aniName))) {
    shown->timeScale = timeScale;
    shown->loop = isLoop;
    return;
  }
  if (!IsExistAnimation(aniName)) return;
  if (skelAni_Front) ShowView(IsFrontAnimation(aniName));

  const Ref<Skeleton> skeleton = GetNowSkelAni();
  if (!skeleton) return;
  skeleton->timeScale = timeScale;
  // The earlier test accepts a name found in either rig, so the skeleton now shown is asked again.
  if (skeleton->HasAnimation(aniName)) skeleton->Play(aniName, isLoop);
}

void CharacterAnimation::StartAnimation_NoSkeleton(std::string_view aniName) {
  lastAnimationName = aniName;
  for (size_t i = 0; i < bossBodys.size(); ++i) {
    if (!bossBodys[i]->IsActiveInHierarchy()) continue;
    // Animators pair with bodies by index, and at() throws if a shown body has none.
    if (bossBodysAni.at(i)->HasClip(aniName)) bossBodysAni[i]->Play(aniName);
    // With several bodies shown, the last one's index stays, even if it lacks the clip.
    BossD::Shared().currentAnimationIndex = static_cast<int>(i);
  }
}

Bone CharacterAnimation::GetBone(std::string_view boneName) const {
  const Ref<Skeleton> skeleton = GetNowSkelAni();
  return skeleton ? skeleton->FindBone(boneName) : Bone();
}

float CharacterAnimation::GetAniTime() const {
  const Ref<Skeleton> skeleton = GetNowSkelAni();
  return skeleton ? skeleton->TrackTime() : 0;
}

float CharacterAnimation::GetAniEndTime() const {
  const Ref<Skeleton> skeleton = GetNowSkelAni();
  return skeleton ? skeleton->AnimationLength() : 0;
}

bool CharacterAnimation::IsAniEndTime(bool defaultReturnValue) const {
  const Ref<Skeleton> skeleton = GetNowSkelAni();
  if (!skeleton || skeleton->CurrentAnimation().empty()) return defaultReturnValue;
  return skeleton->AnimationLength() <= skeleton->TrackTime();
}

void CharacterAnimation::SetSortingOrder(int value) {
  if (!sortedSkeleton) sortedSkeleton = GetNowSkelAni();
  if (!sortedSkeleton) return;
  // Parts move by the same amount: with the skeleton at 10 and a part at 12, a value of 50 shifts
  // by 40 and puts that part at 52.
  const int shift = value - sortedSkeleton->sortingOrder;
  for (const Ref<Renderer>& part : sortedSkeleton->Parts()) part->sortingOrder += shift;
}

}  // namespace tambrel
