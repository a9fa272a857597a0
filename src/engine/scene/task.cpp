/*
 * Passes control between nested tasks and records what each run is waiting for. Awaiting a task
 * starts it within the caller's run, and its end resumes the caller directly.
 */
#include "engine/scene/task.h"

#include "engine/scene/clock.h"
#include "engine/scene/task_runner.h"
#include "engine/scene/time.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

// Sums of frame steps fall a hair short of round numbers, which would make a wait one frame too long.
constexpr double kTolerance = 1e-6;

}  // namespace

std::coroutine_handle<> Task::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  const promise_type& promise = finished.promise();
  // A stopped run does not go on into its caller, but an error is still carried up, where
  // await_resume throws it again.
  if (promise.caller && (promise.error || promise.run->IsRunning())) return promise.caller;
  return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(Handle caller) {
  handle.promise().caller = caller;
  handle.promise().run = caller.promise().run;
  return handle;
}

void Task::await_resume() const {
  if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Wait::await_suspend(Task::Handle waiting) {
  TaskRun& run = *waiting.promise().run;
  // The wait may lie deep in nested tasks, so the run notes the coroutine that is actually
  // suspended, not the outermost one.
  run.innermost = waiting;
  run.wait = this;
  run.waitingSinceFrame = Time::FrameCount();
}

Seconds::Seconds(float seconds) : end(WorldState<Clock>().now + seconds - kTolerance) {}
bool Seconds::IsOver() { return WorldState<Clock>().now >= end; }

RealSeconds::RealSeconds(float seconds) : end(WorldState<Clock>().realNow + seconds - kTolerance) {}
bool RealSeconds::IsOver() { return WorldState<Clock>().realNow >= end; }

bool TaskHandle::IsRunning() const {
  const auto held = run.lock();
  return held && held->IsRunning();
}

void TaskHandle::Stop() {
  if (const auto held = run.lock()) held->stopped = true;
}

void TaskSlot::Restart(Task task) {
  // The old run is stopped before Start is handed the same handle.
  running.Stop();
  WorldState<TaskRunner>().Start(*owner, std::move(task), TaskRun::Kind::Task, running);
}

}  // namespace tambrel
