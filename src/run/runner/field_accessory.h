#pragma once

#include <string_view>

#include "run/runner/field_object.h"

namespace tambrel {

class Skeleton;

// A field object that carries a skeleton of its own, and turns as a whole.
class FieldAccessory : public FieldObject {
  COMPONENT(FieldAccessory, FieldObject);

 public:
  void StartAnimation(std::string_view aniName, bool isLoop, float timeScale = 1);
  // Shown by the next RenderAngle.
  void SetAngle(float degrees) { angle = degrees; }
  void RenderAngle() { GetNode().SetLocalAngle(angle); }

  Ref<Skeleton> skelAni;

 private:
  float angle = 0;
};

}  // namespace tambrel
