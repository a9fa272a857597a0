/*
 * Shows a lobby panel under the main camera and moves it in two ways: UIAnimationStart restarts
 * the tweens of its parts, and StartScrollPanel slides the whole panel as a task over several
 * frames. The slide can fire an action on its way, and calls onCompleteScroll at its end. Input is
 * blocked before the task starts and is not allowed again here.
 */
#include "ui/windows/ui_panel_base.h"

#include <utility>

#include "core/app/math_datas.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "ui/interval.h"
#include "ui/windows/lobby_host.h"
#include "ui/windows/window_instance.h"

namespace tambrel {
namespace {

constexpr float kScrollSeconds = 0.5f;
// The whole way of a slide, by direction.
constexpr Vec2 kTravel[] = {{0, 1000}, {0, -1000}, {-2000, 0}, {2000, 0}};

}  // namespace

DEFINE_COMPONENT(UIPanelBase) { OPTIONAL_FIELDS(btnBack, twList); }

void UIPanelBase::OnStart() {
  if (btnBack) btnBack->SetDelegateOnClick([] { LobbyHost::Current().GoBack(); });
}

void UIPanelBase::Init() { ShowUnder(GetNode(), GetCamera()->GetNode()); }

Ref<Camera> UIPanelBase::GetCamera() const { return LobbyHost::Current().MainCamera(); }

void UIPanelBase::UIAnimationStart(float delay, float duration, Callback<> action) {
  for (const Ref<TweenPosition>& tween : twList) {
    if (!tween) continue;
    tween->delay = delay;
    tween->duration = duration;
    tween->Restart();
  }
  if (!action || twList.empty() || !twList.back()) return;
  // The last tween in the list stands for them all, as they share one delay and duration. Clearing
  // onFinished keeps a later restart from running the action again.
  twList.back()->onFinished = {this, [this, action = std::move(action)] {
                                 action();
                                 for (const Ref<TweenPosition>& tween : twList) {
                                   if (tween) tween->onFinished = {};
                                 }
                               }};
}

void UIPanelBase::SetActiveTweenList(bool active) {
  for (const Ref<TweenPosition>& tween : twList) {
    if (tween) tween->SetActive(active);
  }
}

void UIPanelBase::StartScrollPanel(bool isAppear, ScrollDirection dir, Callback<> onComplete, float eventtime,
                                   Callback<> action) {
  LobbyHost::Current().SetTouchable(false);
  onCompleteScroll = std::move(onComplete);
  StartTask(ScrollPanelProcess(isAppear, dir, eventtime, std::move(action)));
}

bool UIPanelBase::OnEvent(float eventtime, float interpolation, const Callback<>& action) {
  // With an eventtime of 0.3, a rate of 0.25 answers true and waits; 0.3 itself runs the action.
  if (eventtime > interpolation) return true;
  action();
  return false;
}

Task UIPanelBase::ScrollPanelProcess(bool isAppear, ScrollDirection dir, float eventtime, Callback<> action) {
  // The rows of kTravel must keep the order of ScrollDirection.
  const Vec2 travel = kTravel[static_cast<int>(dir)];
  bool isEventPending = eventtime > 0 && travel.x != 0;
  for (const Interval span(kScrollSeconds); span.IsRunning(); co_await NextFrame()) {
    const float elapsed = span.Elapsed();
    // Coming in, the share starts at -1: a Left slide begins at x 2000 and moves to the origin.
    // Going out, it starts at 0 and heads for -2000.
    const float share = isAppear ? MathDatas::easeOutBack(elapsed, -1, 1, 1, kScrollSeconds)
                                 : MathDatas::easeOut(elapsed, 0, 1, 1, kScrollSeconds);
    if (isEventPending) isEventPending = OnEvent(eventtime, span.Rate(), action);
    GetNode().SetLocalPosition(Vec3(travel * share, 0));
  }
  // A long frame can step from before the event's moment to past the end; the event still fires then, or the next
  // panel would stay without its parts and its opening.
  if (isEventPending) OnEvent(eventtime, 1, action);
  // The last frame of the loop need not fall on the exact end, so the panel is set on its place.
  if (isAppear) GetNode().SetLocalPosition(Vec3(0));
  onCompleteScroll();
}

}  // namespace tambrel
