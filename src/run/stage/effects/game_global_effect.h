#pragma once

#include "run/runner/field_object.h"

namespace tambrel {

class CharacterAnimation;

// One effect of a pool. It shows what is written below its node, and can be thrown.
class GameGlobalEffect final : public FieldObject {
  COMPONENT(GameGlobalEffect, FieldObject);

 public:
  void StartEffect(float x, float y, float durationSec);
  void StopEffect() { SetActive(false); }
  void SetTimeOutSec(float sec);
  bool IsTimeOut() const;

  void SetMoving(float speedX, float jumpPower);
  void StopMvoing() { isMoving = false; }
  void CheckMoving();
  // Changes those of the two speeds that are not 0.
  void SetJumpMoveDx(float speedX, float jumpPower);

  // An attached effect is given back by its owner, to the pool of that index.
  void SetIsParent(bool attached, int index);
  bool IsParent() const { return isParent; }
  int GetEffectIndex() const { return effectIndex; }

  Ref<CharacterAnimation> spineEffect;

 private:
  float endTime = 0;
  bool isMoving = false;
  bool isParent = false;
  int effectIndex = 0;
};

}  // namespace tambrel
