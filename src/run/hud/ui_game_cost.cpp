/*
 * Plays the payment of a run's cost as a task that raises the panel by animationY and fades it out
 * over a second, then calls back.
 */
#include "run/hud/ui_game_cost.h"

#include <utility>

#include "core/app/math_datas.h"
#include "engine/input/input.h"
#include "engine/widgets/panel.h"
#include "ui/interval.h"

namespace tambrel {
namespace {

constexpr float kConsumeSec = 1;

}  // namespace

DEFINE_COMPONENT(UIGameCost) { FIELDS(pnlAnimation, animationY); }

void UIGameCost::StartConsumeAnimation(Callback<> onComplete) {
  consume.Restart(ConsumeAnimationProcess(std::move(onComplete)));
}

void UIGameCost::Update() {
  if (Input::WasKeyPressed(Key::Z)) StartConsumeAnimation();
}

Task UIGameCost::ConsumeAnimationProcess(Callback<> onComplete) {
  const auto show = [this](float progress) {
    pnlAnimation->alpha = 1 - progress;
    pnlAnimation->GetNode().SetLocalPosition(0, animationY * progress);
  };
  for (const Interval span(kConsumeSec); span.IsRunning(); co_await NextFrame()) {
    show(MathDatas::easeOut(span.Elapsed(), 0, 1, 1, kConsumeSec));
  }
  // The last frame of the loop falls short of the end, so the panel is put at alpha 0 and its full
  // height before the callback runs.
  show(1);
  onComplete();
}

}  // namespace tambrel
