/*
 * Reads the championship's tables and works out which map a key picks, what a ranking earns and
 * what a box holds after some time. Maps are fixed by the key, while the tile is drawn at random.
 */
#include "records/tables/championship_rows.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

std::string Choose(std::string_view alternatives, int key) {
  const TextList names = Split(alternatives, ',');
  // The cast keeps the index in range for a negative key: with four names, -1 picks the last.
  // Equal keys pick the same name.
  return names[static_cast<unsigned>(key) % names.size()];
}

std::string GetMap(const TextList& worlds, int thema, int key) {
  return thema >= 0 && thema < std::ssize(worlds) ? Choose(worlds[thema], key) : "";
}

RankingRewards ReadRewards(TableRow& row) {
  RankingRewards read;
  // GetRewardValueByRanking picks by position, so this order must match its limits, with one
  // column more than there are limits.
  for (const char* column :
       {"REWARD1", "REWARD2", "REWARD3", "REWARD10", "REWARD20", "REWARD30", "REWARD40", "REWARD50"}) {
    read.rewards.push_back(row.Text(column));
  }
  return read;
}

}  // namespace

ChampionshipData ChampionshipData::Read(TableRow& row) {
  return {
      .id = row.Text("STAGE_ID"),
      .speed = row.Float("SPD"),
      .startScore = row.Long("START_SCORE"),
      .goldBonus = row.Float("GOLD_BONUS"),
      .requireLeague = row.Int("REQUIRE_LEAGUE"),
      .requireText = row.Text("REQUIRE_TEXT"),
      .middleMapList = row.Pieces("MIDDLE", '|'),
      .themaMiddleMapList = row.Pieces("THEMA_MIDDLE", '|'),
  };
}

std::string ChampionshipData::GetMiddleMap(int thema, int key) const { return GetMap(middleMapList, thema, key); }
std::string ChampionshipData::GetThemeMiddleMap(int thema, int key) const {
  return GetMap(themaMiddleMapList, thema, key);
}

ChampionshipMapData ChampionshipMapData::Read(TableRow& row) {
  return {
      .id = row.Text("ID"),
      .tileThemes = row.Ints("TILE"),
      .longStartMapList = row.Text("START_LONG"),
      .shortStartMapList = row.Text("START_SHORT"),
      .finishMapList = row.Text("FINISH"),
  };
}

std::string ChampionshipMapData::GetLongStartMap(int key) const { return Choose(longStartMapList, key); }
std::string ChampionshipMapData::GetShortStartMap(int key) const { return Choose(shortStartMapList, key); }
std::string ChampionshipMapData::GetFinishMap(int key) const { return Choose(finishMapList, key); }

int RankingRewards::GetRewardValueByRanking(std::string_view type, int ranking) const {
  // Without this, 0 would pass no limit and earn the first place's reward.
  if (ranking < 1) return 0;
  constexpr int kLastPlaces[] = {1, 2, 3, 10, 20, 30, 40};
  // Ranking 5 passes three limits and takes index 3, REWARD10; a ranking past 40 passes all seven
  // and takes REWARD50.
  const auto bracket = std::ranges::count_if(kLastPlaces, [ranking](int last) { return ranking > last; });
  return Util::ParseInt(Util::StringToDictionary(rewards.at(bracket)).ValueOr(type));
}

ChampionshipLeagueRewardData ChampionshipLeagueRewardData::Read(TableRow& row) {
  row.Text("LEAGUE");
  return {ReadRewards(row)};
}

ChampionshipFriendRewardData ChampionshipFriendRewardData::Read(TableRow& row) {
  const int friendCount = row.Int("FRIEND_COUNT");
  return {ReadRewards(row), friendCount};
}

ChampionshipBoxData ChampionshipBoxData::Read(TableRow& row) {
  row.Text("LEAGUE");
  // COSTUME counts in tenths: 25 becomes 2.5.
  return {
      .baseCard = row.Int("BASECARD"),
      .baseGold = row.Int("BASEGOLD"),
      .addCard = row.Float("ADDCARD"),
      .addGold = row.Float("ADDGOLD"),
      .costumeChance = row.Int("COSTUME") * 0.1f,
  };
}

bool ChampionshipBoxData::IsOpenable(int league, DateTime boxTime, DateTime now) {
  // A box can be opened from exactly MINIMUM_TIME on, but not in a league below 1.
  return league >= 1 && now - boxTime >= std::chrono::seconds(MINIMUM_TIME);
}

ChampionshipBoxData::Contents ChampionshipBoxData::ContentsAfter(int64_t seconds) const {
  // Clamping before the cast keeps a huge time from overflowing int. Negative time counts as 0,
  // and filling stops at MAXIMUM_TIME.
  const int filled = static_cast<int>(std::clamp<int64_t>(seconds, 0, MAXIMUM_TIME));
  // In single precision, as the figures have always been worked out.
  const int periods = FloorToInt(static_cast<float>(filled) * 0.1f / 60.0f);
  // A period is 600 seconds and only whole ones count, so 1500 seconds make 2. With addGold at
  // 1.25 they add 2.5, rounded up to 3.
  const int addedGold = CeilToInt(static_cast<float>(periods) * addGold);
  // Halves round up here.
  const auto roundHalfUp = [](float value) { return ToInt(value + 0.5f); };
  // The two parts of adGold are rounded separately: base 25 and added 15 give 13 + 2 = 15, where
  // rounding the sum would give 14.
  return {
      .periods = periods,
      .gold = baseGold + addedGold,
      .cards = baseCard + CeilToInt(static_cast<float>(periods) * addCard),
      .adGold = roundHalfUp(static_cast<float>(baseGold) * 0.5f) + roundHalfUp(static_cast<float>(addedGold) * 0.1f),
  };
}

int ChampionshipBgData::GetTileCodeRandomOne() const {
  // An empty list gives 0 without drawing a random number.
  return tileCodes.empty() ? 0 : tileCodes[Random::Range(0, static_cast<int>(tileCodes.size()))];
}

ChampionshipObjectInfoData ChampionshipObjectInfoData::Read(TableRow& row) {
  return {.objectID = row.Text("OBJECTID"), .aras = row.Ints("AREAS")};
}

}  // namespace tambrel
