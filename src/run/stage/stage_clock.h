#pragma once

#include "engine/scene/task.h"
#include "engine/scene/world_state.h"

namespace tambrel {

// The time that a run goes by. The stage driver advances it once a frame; outside a stage it stands still.
struct StageClock {
  static StageClock& Get() { return WorldState<StageClock>(); }

  float time = 0;
  float deltaTime = 0;
};

// A task's wait on the stage clock. For 0 seconds it does not wait at all.
class [[nodiscard]] StageSeconds final : public Wait {
 public:
  explicit StageSeconds(float seconds) : end(StageClock::Get().time + seconds) {}
  bool IsOver() override { return StageClock::Get().time >= end; }
  bool await_ready() { return IsOver(); }

 private:
  float end;
};

}  // namespace tambrel
