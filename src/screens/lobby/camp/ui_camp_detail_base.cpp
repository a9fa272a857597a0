/*
 * Slides a page horizontally with a coroutine that eases its x position each frame and then calls
 * the completion callback.
 */
#include "screens/lobby/camp/ui_camp_detail_base.h"

#include "core/app/math_datas.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace tambrel {
namespace {

constexpr float kMoveSec = 0.25f;

}  // namespace

DEFINE_COMPONENT(UICampDetailBase) {}

void UICampDetailBase::Move(float fromX, float toX, OnCompleteMove onComplete) {
  startX = fromX;
  destX = toX;
  onCompleteMove = std::move(onComplete);
  moving.Restart(MoveProcess());
}

Task UICampDetailBase::MoveProcess() {
  totalSec = kMoveSec;
  startTimeMove = Time::Now();
  endTimeMove = startTimeMove + totalSec;
  for (; Time::Now() <= endTimeMove; co_await NextFrame()) {
    const float x = MathDatas::easeOut(Time::Now() - startTimeMove, startX, destX - startX, 1, totalSec);
    GetNode().SetLocalPosition(Vec3(x, 0, 0));
  }
  // The last frame inside the loop can fall short of the end time, so the exact destination is set
  // here.
  GetNode().SetLocalPosition(Vec3(destX, 0, 0));
  onCompleteMove();
}

}  // namespace tambrel
