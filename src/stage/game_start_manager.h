#pragma once

#include "engine/scene/world_state.h"

namespace tambrel {

struct EpisodeStageDetailData;
struct PlaySetting;

// Prepares a run of any mode, and loads its scene.
class GameStartManager {
 public:
  // PENDING: starting a run
  static GameStartManager* Instance() { return &WorldState<GameStartManager>(); }
  void StartEpisodeModeGame(const EpisodeStageDetailData& /*stageData*/, const PlaySetting& /*playSetting*/) {}
};

}  // namespace tambrel
