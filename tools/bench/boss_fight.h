#pragma once

#include <optional>
#include <string_view>

#include "bench/frame_log.h"
#include "bench/memory_log.h"
#include "drive/driver.h"
#include "run/boss/boss_common.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {

struct BossData;

// The stage's boss, when it is of that kind.
template <typename Boss>
Ref<Boss> FieldBoss() {
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  const Ref<BossCommon> boss = objects ? objects->GetBoss() : nullptr;
  return boss ? boss->GetComponent<Boss>() : nullptr;
}

// A boss stage in a game of its own, signed in and started from the boss's row, with a log of its frames.
class BossFight {
 public:
  BossFight();
  BossFight(const BossFight&) = delete;
  BossFight& operator=(const BossFight&) = delete;

  // Starts the stage of the boss's row with the runner and ride that the row suggests, against the record if one is
  // given, and tells whether the fight began in time. The process's peak memory is counted from the stage's start.
  bool Start(std::string_view bossId, const BossData* record = nullptr);
  // The recorded frames' "{name}_frame_cpu_ms_median", "_p99" and "_allocations_per_frame_median", or none of them
  // when the measure failed.
  void PrintFrames(std::string_view name, bool isMeasured) const;
  // Their "{name}_draw_calls_median".
  void PrintDrawCalls(std::string_view name, bool isMeasured) const;
  // "{name}_software_fps", and "{name}_peak_rss_mb": the process's highest resident memory since the stage's start.
  static void PrintRasterised(std::string_view name, std::optional<double> softwareFps);

  FrameLog log;
  // Declared before the game, so that it outlives it and writes what the stage decoded at its end.
  MemoryLog memory;
  std::optional<Driver> game;
};

}  // namespace tambrel
