/*
 * Runs coroutine tasks for components from their first step until they finish, fail or lose their
 * owner. Start registers a run, publishes its handle and steps it at once. The two frame passes
 * then resume runs by the kind of wait they are in, and Sweep releases those that IsRunning
 * rejects.
 */
#include "engine/scene/task_runner.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace tambrel {

TaskRun::TaskRun(Component& owner, Task task, Kind kind)
    : root(std::move(task)), owner(owner), kind(kind), innermost(root.handle) {
  // A snapshot of the owner's counter for this kind. Once the counter moves on, IsRunning is false
  // for every run started before.
  ownerEpoch = kind == Kind::Task ? owner.taskEpoch : owner.delayedCallEpoch;
  root.handle.promise().run = this;
}

bool TaskRun::IsRunning() const {
  return !stopped && owner && ownerEpoch == (kind == Kind::Task ? owner->taskEpoch : owner->delayedCallEpoch);
}

void TaskRun::Step() {
  // Cleared only when the lambda gets to its end, so a step that throws also stops the run.
  bool failed = true;
  Guarded(owner->GetComponentType().name, [&] {
    if (!wait || wait->IsOver()) {
      wait = nullptr;
      innermost.resume();
      root.await_resume();
    }
    failed = false;
  });
  if (failed || !wait) stopped = true;
}

void TaskRunner::Start(Component& owner, Task task, TaskRun::Kind kind, TaskHandle& handle) {
  if (owner.IsDestroyed() || (kind == TaskRun::Kind::Task && !owner.IsActiveInHierarchy())) return;
  const auto run = std::make_shared<TaskRun>(owner, std::move(task), kind);
  runs.push_back(run);
  handle = TaskHandle(run);
  run->Step();
}

void TaskRunner::StepFrame() {
  const int64_t frame = Time::FrameCount();
  // Goes by index because a step may start tasks and so grow the vector. The frame test holds back
  // a wait that began this frame.
  for (size_t i = 0; i < runs.size(); ++i) {
    TaskRun& run = *runs[i];
    if (run.IsRunning() && !run.wait->IsForEndOfFrame() && run.waitingSinceFrame < frame) run.Step();
  }
}

void TaskRunner::StepEndOfFrame() {
  // The count is taken first, so runs added during this pass are left for a later one.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    TaskRun& run = *runs[i];
    if (run.IsRunning() && run.wait->IsForEndOfFrame()) run.Step();
  }
}

void TaskRunner::Sweep() {
  // Set aside first: freeing a task runs the destructors of its locals, and those may start tasks.
  for (auto& run : runs) {
    if (!run->IsRunning()) ended.push_back(std::move(run));
  }
  std::erase(runs, nullptr);
  ended.clear();
}

}  // namespace tambrel
