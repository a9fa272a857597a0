#pragma once

#include <memory>
#include <vector>

#include "engine/scene/task.h"

namespace tambrel {

// One started task, with the chain of tasks that it awaits.
struct TaskRun {
  // A delayed call is a task that goes on while its owner is inactive.
  enum class Kind { Task, DelayedCall };

  TaskRun(Component& owner, Task task, Kind kind);

  bool IsRunning() const;
  void Step();

  Task root;
  Ref<Component> owner;
  Kind kind;
  uint32_t ownerEpoch;
  Task::Handle innermost;
  Wait* wait = nullptr;
  int64_t waitingSinceFrame = 0;
  bool stopped = false;
};

// Steps the world's tasks, in the order they were started.
class TaskRunner {
 public:
  // The handle is filled in before the first step, which may itself restart or stop the task.
  void Start(Component& owner, Task task, TaskRun::Kind kind, TaskHandle& handle);
  void StepFrame();
  void StepEndOfFrame();
  // Frees the tasks that have ended. Never call it from inside a task.
  void Sweep();

 private:
  std::vector<std::shared_ptr<TaskRun>> runs;
  std::vector<std::shared_ptr<TaskRun>> ended;
};

}  // namespace tambrel
