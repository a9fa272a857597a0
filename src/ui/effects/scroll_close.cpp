/*
 * Plays the closing of a scroll as one task: wait, roll, pause. The shape is taken by value, so it
 * stays valid across the waits.
 */
#include "ui/effects/scroll_close.h"

#include <glm/common.hpp>

#include "core/app/math_datas.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/widget.h"

namespace tambrel {

Task PlayScrollClose(Ref<Widget> cover, Ref<Node> scroll, ScrollCloseShape shape) {
  cover->SetWidth(shape.coverStartWidth);
  scroll->SetActive(true);
  scroll->SetLocalPosition({shape.scrollStartX, shape.scrollY, 0});
  co_await Seconds(shape.waitSec);

  const float startTime = Time::Now();
  const float endTime = startTime + shape.rollSec;
  while (Time::Now() < endTime) {
    // Quadratic: the scroll gathers speed as it rolls.
    const float timeRate = MathDatas::easeIn(Time::Now() - startTime, 0, 1, 1, shape.rollSec);
    // At a rate of 0.25 the default width is 237.5, cut to 237 whole units, and the scroll stands
    // at 215.
    cover->SetWidth(
        static_cast<float>(static_cast<int>(glm::mix(shape.coverStartWidth, shape.coverEndWidth, timeRate))));
    scroll->SetLocalPosition({glm::mix(shape.scrollStartX, shape.scrollEndX, timeRate), shape.scrollY, 0});
    co_await NextFrame();
  }
  // The loop ends without drawing a rate of 1, so the full width is set here.
  cover->SetWidth(shape.coverEndWidth);
  scroll->SetActive(false);
  co_await Seconds(shape.holdSec);
}

}  // namespace tambrel
