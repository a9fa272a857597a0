#pragma once

#include "engine/scene/world_state.h"

namespace tambrel {

struct EpisodeStageDetailData;
struct ChallengeDetailData;
struct PlaySetting;
struct PracticeDetailData;

// Prepares a run of any mode, and loads its scene.
class GameStartManager {
 public:
  // PENDING: starting a run
  static GameStartManager* Instance() { return &WorldState<GameStartManager>(); }
  void StartEpisodeModeGame(const EpisodeStageDetailData& /*stageData*/, const PlaySetting& /*playSetting*/) {}
  void StartChampionshipGame(int /*startStage*/, const PlaySetting&) {}
  void StartPracticeGame(const PracticeDetailData&, const PlaySetting&) {}
  void StartChallengeGame(const ChallengeDetailData&, const PlaySetting&) {}
};

}  // namespace tambrel
