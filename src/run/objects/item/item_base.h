#pragma once

#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

// A field object with a hit box and a scale of its own.
class ItemBase : public FieldObject {
  COMPONENT(ItemBase, FieldObject);

 public:
  void Init();

  // These show at the next RenderScale.
  void SetScaleX(float scale) { scaleVec.x = scale; }
  void SetScaleY(float scale) { scaleVec.y = scale; }
  void SetScaleZ(float scale) { scaleVec.z = scale; }
  float GetScaleX() const { return scaleVec.x; }
  float GetScaleY() const { return scaleVec.y; }
  void RenderScale() { GetNode().SetLocalScale(scaleVec); }
  void SetScaleAndRender(float scale);

  FieldHitBox hitbox;

 private:
  Vec3 scaleVec{1};
};

}  // namespace tambrel
