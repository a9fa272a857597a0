#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/state/game_cut_line_data.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/world_state.h"
#include "records/tables/championship_rows.h"

namespace tambrel {

struct GameMapData;

namespace PlayMode {
inline constexpr char kStory[] = "StoryMode";
inline constexpr char kEpisode[] = "EpisodeMode";
inline constexpr char kChampionship[] = "ChampionshipMode";
inline constexpr char kChampionshipMulti[] = "ChampionshipMultiMode";
inline constexpr char kThemaRun[] = "ThemaRunMode";
inline constexpr char kSpeedRun[] = "SpeedRunMultiMode";
inline constexpr char kSurvivor[] = "SurvivorMultiMode";
inline constexpr char kHunting[] = "HuntingMultiMode";
inline constexpr char kPractice[] = "PracticeRunMode";
inline constexpr char kChallenge[] = "ChallengeMode";
}  // namespace PlayMode

namespace SubPlayMode {
inline constexpr char kBoomerang[] = "Boomerang";
inline constexpr char kRedZone[] = "RedZone";
inline constexpr char kExperience[] = "ExperienceMode";
inline constexpr char kExperienceFromSelectBox[] = "ExperienceModeFromSelectBox";
}  // namespace SubPlayMode

// The parameters of the next run, or of the one being played. The launcher fills them in before the scene loads, and
// they stay until the next launch.
struct GamePlayData {
  static constexpr int kPartySlotCount = 3;

  static GamePlayData& Get() { return WorldState<GamePlayData>(); }

  void ResetAllDatas() { *this = {}; }
  void SetGamePlayDatas(std::string playMode, std::shared_ptr<GameMapData> mapData, std::string charCode,
                        std::string rideCode, std::string petCode, std::string capsuleCode, std::string relayCharCode,
                        std::string bgCode, int tileCode, std::string subPlayMode);
  bool IsNormalPlay() const { return !isBossPlay && !isBonusPlay; }

  // --- The other members of a race ---

  void SetMultiGamePlayDatas(const std::string& friendCode1, const std::string& friendCode2,
                             const std::string& friendCode3);
  // The index of a user's runner: 0 is the local one, and -1 is for a user who is not in the race.
  int GetMultiPlayerPartyIndex(const std::string& playerId) const;
  const std::string& GetMultiPlayerPartyCode(int slot) const { return readyMultiPlayerCodes.at(slot); }
  int GetMultiPlayerPartyCount() const { return static_cast<int>(readyMultiPlayerCodeIndexes.size()); }
  // The slot keeps its text.
  void RemoveMultiPlayer(const std::string& playerId);
  bool IsMultiPlay() const { return !readyMultiPlayerCodeIndexes.empty(); }

  std::array<std::string, kPartySlotCount> readyMultiPlayerCodes;
  // The slot of each member who is still in the race.
  OrderedMap<std::string, int> readyMultiPlayerCodeIndexes;

  // --- Every run ---

  std::string readyPlayMode;
  std::string readySubPlayMode;
  std::shared_ptr<GameMapData> readyMapData;
  // Costume codes; empty for none.
  std::string readyCharCode;
  std::string readyRideCode;
  std::string readyPetCode;
  std::string readyCapsuleCode;
  std::string readyRelayCharCode;
  std::string readyBgCode;
  // The land's theme; below 0 the map's own.
  int readyTileCode = 0;
  std::vector<GameCutLineData> readyCutLineDatas;
  // In per cent.
  float readyAccountScoreBonus = 0;
  float readyGuildScoreBonus = 0;
  std::string readyRandomKey;
  std::string eventID;
  std::string eventCoinID;
  // Reaching the map's end ends the run.
  bool isCheckGoalPlay = false;
  bool isEndSuccessed = false;

  // --- Championship, thema and trial runs ---

  // By stage.
  std::vector<ChampionshipBgData> readyChampionShipBgs;
  std::vector<float> readyChampionShipSpeeds;
  // Still to be loaded, four to a stage.
  std::vector<std::string> readyChampionShipMaps;
  // The number of the first stage.
  int readyChampionShipLevel = 0;
  int64_t readyChampionShipStartScore = 0;
  // In per cent.
  float readyChampionShipGoldBonus = 0;
  int readyExperienceLevel = 0;
  int readyExperienceAwaken = 0;

  // --- Battles ---

  // In per cent.
  float readyBattleZoomValue = 0;
  std::string readyBattleRandomKey;
  std::string readyBattleText;

  // --- Bosses ---

  bool isBossPlay = false;
  bool isBonusPlay = false;
  // "A" to "F".
  std::string readyBossId;
  int readyBossLevel = 0;
  int64_t readyBossMaxHp = 0;
  int64_t readyBossDamagedHp = 0;
  float readyBossPlaySec = 0;

  // --- Episodes, practice and challenges ---

  std::string episodeID;
  int episodeStageType = 0;
  std::string practiceID;
  std::string practiceRule;
  std::string practiceContents;
};

}  // namespace tambrel
