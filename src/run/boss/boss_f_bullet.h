#pragma once

#include "run/objects/game_time_object.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

class Player;

// The runner's bubble shot in the starfish's stage. It grows in and flies ahead; the first reward it touches is
// bubbled, and the shot is gone.
class BossFBullet : public FieldObject {
  COMPONENT(BossFBullet, FieldObject);

 public:
  void Init(float x, float y, float dx);
  void StartBubbleScaling();
  void Refresh(Player& player);

  const FieldHitBox& GetHitbox() const { return hitbox; }

 private:
  Task BubbleScalingProcess();

  FieldHitBox hitbox;
  Vec3 tmpScale{};
  GameTimeObject bubbleScaleTimer;

  TaskSlot scaling{this};
};

}  // namespace tambrel
