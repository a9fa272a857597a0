/*
 * Runs a move as a task in a single slot, which sets the node's position once a frame until the
 * time is up.
 */
#include "ui/widgets/ui_moving_panel.h"

#include <utility>

#include "ui/interval.h"

namespace tambrel {

using MathDatas::EASING;

DEFINE_COMPONENT(UIMovingPanel) {}

void UIMovingPanel::Move(Vec3 startPos, Vec3 destPos, float totalSec, EASING easing, float easeValue,
                         Callback<> onCompleteMove) {
  if (easing == EASING::NONE || easing == EASING::INOUT) easing = EASING::OUT;
  move.Restart(MoveProcess(startPos, destPos, totalSec, easing, easeValue, std::move(onCompleteMove)));
}

Task UIMovingPanel::MoveProcess(Vec3 startPos, Vec3 destPos, float totalSec, EASING easing, float easeValue,
                                Callback<> onCompleteMove) {
  isMoving = true;
  for (const Interval span(totalSec); span.IsRunning(); co_await NextFrame()) {
    // The back curves take the share outside 0 to 1, so the interpolation must not clamp it.
    const float share = MathDatas::Ease(easing, span.Elapsed(), 0, 1, easeValue, totalSec);
    GetNode().SetLocalPosition(Vec3(Vec2(LerpUnclamped(startPos, destPos, share)), 0));
  }
  // Even a move of no length reports after its caller has returned.
  if (totalSec == 0) co_await NextFrame();
  // Lands exactly on the target, whatever share the last frame had, and takes on its z, which is 0
  // during the slide.
  GetNode().SetLocalPosition(destPos);
  isMoving = false;
  onCompleteMove();
}

}  // namespace tambrel
