#include <algorithm>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/math.h"

namespace tambrel {
namespace {

// A party's objects, and its levels, each bring at most so many points.
constexpr int kMaxPointsOfAKind = 12;
// One full team brings none.
constexpr int kObjectsInATeam = 4;
constexpr float kPointsPerLevel = 0.1f;
constexpr int kPointsPerRank = 5;
constexpr int kTopRankIndex = 4;

}  // namespace

void GameData::ParseChampionshipTodaySpecialDatas(const WireList<P_TodaySpecial>& specials) {
  championshipTodaySpecialDatas.clear();
  for (const P_TodaySpecial& special : OrEmpty(specials)) championshipTodaySpecialDatas.emplace_back(special);
}

int GameData::GetChampionshipTodaySpecialBonusLevel(std::string_view objectCode) const {
  const auto special = std::ranges::find(championshipTodaySpecialDatas, objectCode, &ChampionshipTodaySpecialData::id);
  return special == championshipTodaySpecialDatas.end() ? 0 : special->bonusLevel;
}

bool GameData::IsTodaySpecialBonus() const {
  const GamePlayData& run = GamePlayData::Get();
  const std::array team{GetCode(run.readyCharCode), GetCode(run.readyRideCode), GetCode(run.readyPetCode),
                        GetCode(run.readyCapsuleCode)};
  return std::ranges::all_of(championshipTodaySpecialDatas,
                             [&team](const auto& special) { return std::ranges::count(team, special.id) > 0; });
}

void GameData::ParseChampionshipPartyBonusRank(int totalObjectCount, int totalUserLevel, int totalGuildPoints) {
  const int points = Saturate(int64_t{totalGuildPoints} + GetChampionshipRankByOwnObject(totalObjectCount) +
                              GetChampionshipRankByUserLevel(totalUserLevel));
  const int rankIndex = std::clamp(points / kPointsPerRank, 0, kTopRankIndex);
  championshipPartyBonusByRankBouns = static_cast<float>(rankIndex + 1);
  championshipPartyBonusByRankGauge =
      rankIndex == kTopRankIndex ? 1
                                 : Clamp01(static_cast<float>(points - rankIndex * kPointsPerRank) / kPointsPerRank);
  championshipPartyBonusByRankName = TextDataManager::GetText(Format("TEXT_CHAMPIONSHIP_PARTY_NAME_{0}", rankIndex));
}

int GameData::GetChampionshipRankByOwnObject(int totalObjectCount) {
  return std::min(Saturate(int64_t{totalObjectCount} - kObjectsInATeam), kMaxPointsOfAKind);
}

int GameData::GetChampionshipRankByUserLevel(int totalUserLevel) {
  return std::min(ToInt(static_cast<float>(totalUserLevel) * kPointsPerLevel), kMaxPointsOfAKind);
}

}  // namespace tambrel
