#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/web/state/play_setting.h"
#include "engine/scene/world_state.h"

namespace tambrel {

struct BossData;
struct BossDetailData;
struct ChallengeDetailData;
struct ChampionshipPartyRoomData;
struct EpisodeStageDetailData;
struct GameMapData;
struct PracticeDetailData;

// The one way into a run. Each start fills in the play parameters afresh, loads the maps and asks for the scene before
// it returns. When the run's data is incomplete it tells the player instead, and leads back to the lobby.
// Start stages count from 0, and a thema code is the number of a world.
class GameStartManager {
 public:
  static GameStartManager* Instance() { return &WorldState<GameStartManager>(); }

  void StartChampionshipGame(int startStage, const PlaySetting& team);
  // A party race. Without a room nothing is loaded.
  void StartChampionshipGame(int startStage, const PlaySetting& team, const ChampionshipPartyRoomData* roomData);
  // Stays in one world. The keys pick each stage's middle group, and each group's maps.
  void StartChampionshipGameForTest(int startStage, int themaCode, int groupFileRandomKey, int mapFileRandomKey,
                                    const PlaySetting& team);
  void StartThemaRunGame(int startStage, int themaCode, const PlaySetting& team);
  // A trial run; in random worlds for the thema code 0.
  void StartExperienceGame(int startStage, int themaCode, int level, const PlaySetting& team, bool isSelectBox);
  // The battle is the one that GameData::battleID names. One that the tables lack, or that is no race, starts nothing.
  void StartBattleGame(const std::vector<std::string>& randomKeys, const PlaySetting& team);

  void StartEpisodeModeGame(const EpisodeStageDetailData& stageData, const PlaySetting& team);
  void StartPracticeGame(const PracticeDetailData& practiceData, const PlaySetting& team);
  void StartChallengeGame(const ChallengeDetailData& challengeData, const PlaySetting& team);
  // `bossData` may be null, for a fight at level 1.
  void StartBossGame(const BossData* bossData, const BossDetailData& bossDetailData, const PlaySetting& team);

 private:
  // `prepare` ends in LoadMapDatas, or throws StartRefusal.
  void Start(std::string playMode, PlaySetting team, const std::function<void()>& prepare);
  void InitDatas();
  void LoadMapDatas(const std::vector<std::string>& fileNames, const std::string& randomKey = "NONE",
                    int startStage = -1);
  void OnCompleteLoadMap(std::shared_ptr<GameMapData> data);
  void ChooseBattleBackground(const std::vector<std::string>& backgrounds, const std::string& randomKey);

  std::string readyPlayMode;
  std::string readySubPlayMode;
  // For the modes that have one background.
  std::string backgroundCode;
  int tileCode = -1;
  PlaySetting playSetting;
};

}  // namespace tambrel
