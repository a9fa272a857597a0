/*
 * Places the node once a frame while the interval runs, then at the target itself, since the last
 * eased frame can fall short. The node's x is set to 0 as well.
 */
#include "ui/widgets/slide.h"

#include "ui/interval.h"

namespace tambrel {

Task SlideY(Ref<Node> node, float from, float to, MathDatas::EASING easing, float seconds) {
  for (const Interval span(seconds); span.IsRunning(); co_await NextFrame()) {
    node->SetLocalPosition(0, MathDatas::Ease(easing, span.Elapsed(), from, to - from, 1, seconds));
  }
  node->SetLocalPosition(0, to);
}

}  // namespace tambrel
