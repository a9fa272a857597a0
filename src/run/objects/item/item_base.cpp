/*
 * Gives a field object its starting hit box, two units square, and full scale.
 */
#include "run/objects/item/item_base.h"

namespace tambrel {

DEFINE_COMPONENT(ItemBase) {}

void ItemBase::Init() {
  FieldObject::Init();
  hitbox.SetBoxRange(-1, 1, 1, -1);
  SetScaleAndRender(1);
}

void ItemBase::SetScaleAndRender(float scale) {
  scaleVec = Vec3(scale);
  RenderScale();
}

}  // namespace tambrel
