// An item's spin, turn and growth, and its effects.

#include "boss/boss_item.h"

namespace tambrel {

// PENDING: boss stages
void BossItem::StartRotating(float time, float value) {
  tmpRotateTime = time;
  tmpRotateValue = value;
}

void BossItem::StopRotating() {}

void BossItem::StartScaling(float time, float value) {
  tmpScaleTime = time;
  tmpScaleValue = value;
}

void BossItem::StopScaling() {}

void BossItem::EffectObjsRenderPos(int /*index*/, float x, float y, float z, float /*rot*/, float /*scaleX*/,
                                   float /*scaleY*/) {
  effectPos = {x, y, z};
}

}  // namespace tambrel
