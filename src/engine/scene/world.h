#pragma once

#include <vector>

namespace tambrel {

// Everything that lives from the game's start to its end: the scene, its tasks, the clocks and all WorldState.
// There is one at a time. A frame is BeginFrame, input, Simulate, drawing, EndFrame.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Moves the clocks.
  void BeginFrame(float realSeconds);
  // Fixed steps, OnStart, Update, tasks and delayed calls, Animate, LateUpdate.
  void Simulate();
  // End-of-frame tasks, deferred destroys, the scene change.
  void EndFrame();

  // Whole frames with no input and no drawing.
  void Step(float realSeconds = 1.0f / 60.0f);
  void Run(float seconds);

  void NotifyPause(bool paused);
  void NotifyQuit();

 private:
  friend void AtWorldEnd(void (*cleanUp)());

  std::vector<void (*)()> cleanUps;
};

}  // namespace tambrel
