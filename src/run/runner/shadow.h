#pragma once

#include "run/runner/field_object.h"

namespace tambrel {

class Sprite;

// A runner's shadow. It shows only while the runner is on the ground.
class Shadow final : public FieldObject {
  COMPONENT(Shadow, FieldObject);

 public:
  void OnCreate() override { Init(); }

  // `landY` and `gradient` (in degrees) are those of the ground under the runner.
  void Refresh(float posX, float posY, float landY, float gradient, bool isRide);
  void Hide();
  void SetShadowAlphaColor(float alpha);
  void SetBodyOffset(Vec2 offset) { body->SetLocalPosition(offset.x, offset.y); }
  void SetScaleX(float value) { body->SetLocalScale(value, 1); }

 private:
  // Tilts with the ground.
  Ref<Node> body;
  // Widens under a ride.
  Ref<Node> ani;
  Ref<Sprite> spriteRenderer;
};

}  // namespace tambrel
