/*
 * Owns the life of the one current world and the order of work in its frame. BeginFrame moves the
 * clock, Simulate runs the scheduled phases and the frame's tasks, and EndFrame finishes tasks,
 * destroys, loads and frees, in that order. State made through WorldState registers its cleanup
 * here and is torn down with the world.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/scene/clock.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schedule.h"
#include "engine/scene/task_runner.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

World* current = nullptr;

void FreeWhatEnded() {
  // Tasks first: their locals may still point into their owners.
  WorldState<TaskRunner>().Sweep();
  // Memory is released only here, at the end of a frame or of the world, when no task or hook is
  // being run by the frame.
  WorldState<SceneTree>().FreeDestroyed();
}

template <class Hook>
void NotifyActiveComponents(Hook hook) {
  for (const Ref<Component>& component : WorldState<SceneTree>().Top().GetComponentsInChildren<Component>()) {
    // An earlier hook may have destroyed a component that is still in the list, so each reference
    // is tested just before its call.
    if (component) Guarded(component->GetComponentType().name, [&] { hook(*component); });
  }
}

}  // namespace

void AtWorldEnd(void (*cleanUp)()) {
  if (!current) throw std::logic_error("world state was used with no World alive");
  current->cleanUps.push_back(cleanUp);
}

World::World() {
  if (current) throw std::logic_error("there can be only one World at a time");
  current = this;
}

World::~World() {
  // Nodes and tasks go while the state they may use still exists.
  WorldState<SceneTree>().DestroyEverything();
  FreeWhatEnded();
  // Each entry is removed before it is called, because a cleanup may use WorldState and register
  // another one. `current` stays set until the list is empty, or that registration would throw.
  while (!cleanUps.empty()) {
    const auto cleanUp = cleanUps.back();
    cleanUps.pop_back();
    cleanUp();
  }
  current = nullptr;
}

void World::BeginFrame(float realSeconds) { WorldState<Clock>().Advance(realSeconds); }

void World::Simulate() {
  Schedule& schedule = WorldState<Schedule>();
  while (WorldState<Clock>().TakeFixedStep()) schedule.Run(Phase::FixedUpdate);
  schedule.RunStarts();
  schedule.Run(Phase::Update);
  WorldState<TaskRunner>().StepFrame();
  // Whatever was shown this frame is started and posed before it is first drawn.
  schedule.RunStarts();
  schedule.Run(Phase::Animate);
  schedule.RunStarts();
  schedule.Run(Phase::LateUpdate);
}

void World::EndFrame() {
  WorldState<TaskRunner>().StepEndOfFrame();
  WorldState<SceneTree>().RunDeferredDestroys();
  Scenes::FinishLoad();
  FreeWhatEnded();
}

void World::Step(float realSeconds) {
  BeginFrame(realSeconds);
  Simulate();
  EndFrame();
}

void World::Run(float seconds) {
  // Counts whole frames of a sixtieth of a second: 0.5 seconds gives 30.
  for (int frames = RoundToInt(seconds * 60.0f); frames > 0; --frames) Step();
}

void World::NotifyPause(bool paused) {
  NotifyActiveComponents([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
  NotifyActiveComponents([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace tambrel
