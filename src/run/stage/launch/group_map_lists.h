#pragma once

#include <string>
#include <string_view>
#include <vector>

// Draws the stages of a run. Each list names the group maps to load at once; what the run needs to know about its
// stages goes into GamePlayData. A chained stage is four groups: start, middle, finish and calculate zone. What racers
// must agree on follows the digits of the random key. All of these may throw StartRefusal.
namespace tambrel {

struct BattleData;

using GroupMapList = std::vector<std::string>;

inline constexpr int kGroupMapsPerStage = 4;
// The later stages are parked, and loaded one by one during the run.
inline constexpr int kStagesLoadedAtStart = 10;

// The key's digit at that position, counted round and round.
int GetSubRandomKey(std::string_view randomKey, int index);

// The run begins in the character's own world.
GroupMapList GetChampionshipMapGroupFiles(std::string_view character, int startStage, const std::string& randomKey);
GroupMapList GetExperienceMapGroupFiles(int startStage, int themaCode, const std::string& randomKey);
GroupMapList GetChampionshipMapGroupFilesForTest(int startStage, int themaCode, int groupFileRandomKey,
                                                 int mapFileRandomKey);
GroupMapList GetThemaRunMapGroupFiles(int startStage, int themaCode);
GroupMapList GetBattleMapGroupFiles(const BattleData& battleData, const std::string& randomKey);

}  // namespace tambrel
