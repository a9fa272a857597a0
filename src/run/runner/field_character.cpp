/*
 * Joins a field object to its animation and keeps its centre offsets and health. Animation calls
 * do nothing while there is none, and one swapped in later serves them from then on.
 */
#include "run/runner/field_character.h"

#include <algorithm>

#include "run/runner/character_animation/character_animation.h"

namespace tambrel {

DEFINE_COMPONENT(FieldCharacter) { OPTIONAL_FIELDS(charAni, centerObj); }

void FieldCharacter::Init() {
  FieldObject::Init();
  if (charAni) charAni->Init();
  centerDx = centerObj ? centerObj->LocalPosition().x : 0;
  centerDy = centerObj ? centerObj->LocalPosition().y : 0;
}

void FieldCharacter::StartAnimation(std::string_view aniName, bool isLoop, float timeScale) {
  if (!charAni) return;
  if (charAni->GetNowSkelAni()) {
    charAni->StartAnimation(aniName, isLoop, timeScale);
  } else {
    // The loop flag and time scale are not passed on here.
    charAni->StartAnimation_NoSkeleton(aniName);
  }
}

void FieldCharacter::ChangeCharAniObject(Ref<CharacterAnimation> animation, bool destroyOld) {
  if (!animation) return;
  // An animation passed in again must survive, since it is about to be attached once more.
  if (destroyOld && charAni && charAni != animation) charAni->GetNode().Destroy();
  charAni = animation;
  charAni->GetNode().SetParent(resourcePivotBody);
  charAni->GetNode().SetLocalPosition(0, 0);
}

void FieldCharacter::SetSkin(std::string_view skinName) {
  if (charAni && charAni->skelAni && charAni->skelAni->HasSkin(skinName)) charAni->skelAni->SetSkin(skinName);
}

void FieldCharacter::AddHealth(float change) { health = std::max(health + change, 0.0f); }

}  // namespace tambrel
