#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/ref.h"

namespace tambrel {

class Component;
struct TaskRun;

// Behaviour that takes time, written top to bottom as a coroutine and started with Component::StartTask or a TaskSlot.
// It may await the waits below, or another Task, which then runs as a part of it.
// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };

  struct promise_type {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    TaskRun* run = nullptr;
    Handle caller;
    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Task() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend struct TaskRun;
  explicit Task(Handle handle) : handle(handle) {}

  Handle handle;
};

// Something a task waits for. It is asked once a frame, beginning with the frame after the wait began.
class Wait {
 public:
  virtual bool IsOver() = 0;
  virtual bool IsForEndOfFrame() const { return false; }

  bool await_ready() const { return false; }
  void await_suspend(Task::Handle waiting);
  void await_resume() const {}

 protected:
  ~Wait() = default;
};

class [[nodiscard]] NextFrame final : public Wait {
 public:
  bool IsOver() override { return true; }
};

// Ends after the current frame has been drawn.
class [[nodiscard]] EndOfFrame final : public Wait {
 public:
  bool IsOver() override { return true; }
  bool IsForEndOfFrame() const override { return true; }
};

// Scaled seconds: they do not pass while the game is paused.
class [[nodiscard]] Seconds final : public Wait {
 public:
  explicit Seconds(float seconds);
  bool IsOver() override;

 private:
  double end;
};

class [[nodiscard]] RealSeconds final : public Wait {
 public:
  explicit RealSeconds(float seconds);
  bool IsOver() override;

 private:
  double end;
};

// Does not wait at all when the condition already holds.
template <class Condition>
class [[nodiscard]] Until final : public Wait {
 public:
  explicit Until(Condition condition) : condition(std::move(condition)) {}
  bool IsOver() override { return static_cast<bool>(condition()); }
  bool await_ready() { return IsOver(); }

 private:
  Condition condition;
};

// Watches a started task or a delayed call. Dropping the handle leaves the task running.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskRun> run) : run(std::move(run)) {}

  bool IsRunning() const;
  // A task that stops itself still finishes its current step.
  void Stop();

 private:
  std::weak_ptr<TaskRun> run;
};

// A member that holds one running task at most: `TaskSlot fade{this};` and then `fade.Restart(Fade());`.
class TaskSlot {
 public:
  explicit TaskSlot(Component* owner) : owner(owner) {}

  void Restart(Task task);
  void Stop() { running.Stop(); }
  bool IsRunning() const { return running.IsRunning(); }

 private:
  Component* owner;
  TaskHandle running;
};

}  // namespace tambrel
