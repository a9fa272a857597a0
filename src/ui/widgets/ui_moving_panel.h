#pragma once

#include "core/app/math_datas.h"
#include "engine/scene/component.h"

namespace tambrel {

// Slides its node from one local position to another.
class UIMovingPanel : public Component {
  COMPONENT(UIMovingPanel, Component);

 public:
  // In place of any move under way. The curves are IN, INBACK and OUTBACK; all others count as OUT.
  void Move(Vec3 startPos, Vec3 destPos, float totalSec, MathDatas::EASING easing, float easeValue,
            Callback<> onCompleteMove = {});
  // Where it stands, and without the callback.
  void StopImmediate() { move.Stop(); }
  bool IsMoving() const { return isMoving && move.IsRunning(); }

 private:
  Task MoveProcess(Vec3 startPos, Vec3 destPos, float totalSec, MathDatas::EASING easing, float easeValue,
                   Callback<> onCompleteMove);

  TaskSlot move{this};
  // Already false while the callback runs.
  bool isMoving = false;
};

}  // namespace tambrel
