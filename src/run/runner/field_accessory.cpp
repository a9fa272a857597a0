/*
 * Sets the time scale anew with each animation, so no earlier scale carries over to the next.
 */
#include "run/runner/field_accessory.h"

#include "engine/animation/skeleton.h"

namespace tambrel {

DEFINE_COMPONENT(FieldAccessory) { FIELDS(skelAni); }

void FieldAccessory::StartAnimation(std::string_view aniName, bool isLoop, float timeScale) {
  skelAni->timeScale = timeScale;
  skelAni->Play(aniName, isLoop);
}

}  // namespace tambrel
