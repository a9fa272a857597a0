#include "ui/widgets/slide.h"

#include "engine/scene/time.h"

namespace tambrel {

Task SlideY(Ref<Node> node, float from, float to, MathDatas::EASING easing, float seconds) {
  const float startTime = Time::Now();
  while (Time::Now() <= startTime + seconds) {
    node->SetLocalPosition(0, MathDatas::Ease(easing, Time::Now() - startTime, from, to - from, 1, seconds));
    co_await NextFrame();
  }
  node->SetLocalPosition(0, to);
}

}  // namespace tambrel
