/*
 * Brings a component's hooks in step with its flags, starts its tasks, and finds its fields and
 * events by name. CatchUp works out which hooks are due and calls them through RunHook, which
 * turns exceptions into reported faults. Name lookups go through GetMembers, whose lists the whole
 * class shares.
 */
#include "engine/scene/component.h"

#include <exception>
#include <string>

#include "engine/base/fault.h"

#include "engine/scene/schedule.h"
#include "engine/scene/task_runner.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

// The coroutine holds the action by value, so it outlives the CallAfter that passed it in.
Task DelayedCall(float seconds, Callback<> action) {
  co_await Seconds(seconds);
  action();
}

template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabledSelf = enabled;
  CatchUp();
}

TaskHandle Component::StartTask(Task task) {
  TaskHandle handle;
  WorldState<TaskRunner>().Start(*this, std::move(task), TaskRun::Kind::Task, handle);
  return handle;
}

TaskHandle Component::CallAfter(float seconds, Callback<> action) {
  TaskHandle handle;
  WorldState<TaskRunner>().Start(*this, DelayedCall(seconds, std::move(action)), TaskRun::Kind::DelayedCall, handle);
  return handle;
}

// Filled once per class, by whichever instance is asked first. Fields are kept as offsets, so the
// lists serve the other instances too.
const ComponentMembers& Component::GetMembers() const {
  auto& members = GetComponentType().members;
  if (!members) {
    members = std::make_unique<ComponentMembers>();
    const_cast<Component*>(this)->DescribeMembers(*members);
  }
  return *members;
}

Field Component::FindField(std::string_view name) {
  const auto* field = FindByName(GetMembers().fields, name);
  return field ? field->In(*this) : Field{};
}

bool Component::HasEvent(std::string_view name) const { return FindByName(GetMembers().events, name) != nullptr; }

bool Component::RaiseEvent(std::string_view name, std::string_view argument) {
  const auto* event = FindByName(GetMembers().events, name);
  if (event) Guarded(name, [&] { event->raise(*this, argument); });
  return event != nullptr;
}

void Component::CatchUp() {
  if (!wasCreated && IsActiveInHierarchy()) {
    // Set before the hook, so that a CatchUp from inside OnCreate cannot run it twice.
    wasCreated = true;
    RunHook(&Component::OnCreate);
  }
  // Reads the flags afresh: if OnCreate disabled the component, both sides are false and OnEnable
  // is skipped.
  if (live == (enabledSelf && IsActiveInHierarchy())) return;
  // Flipped before the hook, so that a nested CatchUp compares against the new state.
  live = !live;
  if (live) WorldState<Schedule>().Add(*this);
  RunHook(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(void (Component::*hook)()) {
  // As Guarded does, but the type is looked up only for a fault: most hooks run every frame and never throw.
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    ReportFault(std::string(GetComponentType().name) + ": " + error.what());
  }
}

}  // namespace tambrel
