/*
 * Implements the lookups that need more than a plain Find in a map. Small templates do the shared
 * work: checked access by position, the first match, copies of all matches, and a threshold
 * search. Lookups by position and by first match end in At, where an index out of range turns into
 * null. The threshold searches take the first row that fits, so they rely on the tables listing
 * their rows in ascending order.
 */
#include "engine/base/random.h"
#include "records/tables/parsing.h"
#include "records/tables/static_data.h"

namespace tambrel {
namespace {

template <class Row>
const Row* At(const std::vector<Row>& rows, int64_t index) {
  return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

// Levels, ranks and leagues count from 1.
template <class Row>
const Row* Numbered(const std::vector<Row>& rows, int number) {
  // Widened before the subtraction, which would overflow for the lowest int; 0 and below end as
  // null.
  return At(rows, int64_t{number} - 1);
}

template <class Row, class Predicate>
const Row* First(const std::vector<Row>& rows, Predicate matches) {
  // With no match, find_if gives the end, whose offset is the size, and At turns that into null.
  return At(rows, std::ranges::find_if(rows, matches) - rows.begin());
}

// The matches are copies in table order; no match gives an empty vector.
template <class Row>
std::vector<Row> AllWith(const std::vector<Row>& rows, std::string Row::* field, std::string_view value) {
  std::vector<Row> matches;
  std::ranges::copy_if(rows, std::back_inserter(matches), [&](const Row& row) { return row.*field == value; });
  return matches;
}

// Each end is exclusive. With ends 100, 250 and 400, 99 points give the first level, 100 the
// second, and 400 or more the last, which needs its own test because no end lies above such
// points.
template <class Row>
const Row* LevelReached(const std::vector<Row>& levels, int Row::* end, int64_t points) {
  if (levels.empty()) return nullptr;
  if (points >= levels.back().*end) return &levels.back();
  return First(levels, [&](const Row& level) { return level.*end > points; });
}

// An empty key is answered without a search, so even a row stored under an empty key is not found
// here.
template <class Row>
const Row* FindUnlessEmpty(const StaticData::Keyed<Row>& rows, std::string_view key) {
  return key.empty() ? nullptr : rows.Find(key);
}

// The count must be above 0, which the callers see to, and Range has to leave out its upper bound
// for the result to be a valid index.
int RandomIndex(size_t count) { return Random::Range(0, static_cast<int>(count)); }

}  // namespace

const ObjectLevelUpData* StaticData::GetObjectLevelUpData(int level) const { return Numbered(objectLevelDatas, level); }

const ObjectAwakenData* StaticData::GetObjectAwakenData(int awakenCount) const {
  return At(objectAwakenDatas, awakenCount);
}

int StaticData::GetCostumeLevelUpPriceDataCount(int rarity) const {
  const auto* steps = costumeLevelUpPriceDataDic.Find(rarity);
  return steps ? static_cast<int>(steps->size()) : 0;
}

const PriceData* StaticData::GetCostumeLevelUpPriceData(int rarity, int level) const {
  const auto* steps = costumeLevelUpPriceDataDic.Find(rarity);
  return steps ? At(*steps, level) : nullptr;
}

const AccountData* StaticData::GetAccountData(int level) const { return Numbered(accountDatas, level); }

const AccountData* StaticData::GetAccountDataByExp(int64_t exp) const {
  return LevelReached(accountDatas, &AccountData::maxExp, exp);
}

const GuildLevelData* StaticData::GetGuildLevelData(int level) const { return Numbered(guildLevelDatas, level); }

const GuildLevelData* StaticData::GetGuildLevelDataByGXP(int64_t gxp) const {
  return LevelReached(guildLevelDatas, &GuildLevelData::maxGXP, gxp);
}

const GuildFairyLevelUpData* StaticData::GetGuildFairyLevelUpData(int level) const {
  return Numbered(fairyLevelDatas, level);
}

const PriceData* StaticData::GetGuildMissionPriceData(int index) const { return At(guildMissionPriceDatas, index); }

const PartnerRankData* StaticData::GetPartnerRankDatas(int rank) const { return Numbered(partnerRankDatas, rank); }

std::vector<DummyFriendData> StaticData::GetDummyFriendList() const {
  std::vector<DummyFriendData> friends;
  for (const auto& [id, dummy] : dummyFriendDatas) friends.push_back(dummy);
  return friends;
}

const ChallengeDetailData* StaticData::GetChallengeDetailData(std::string_view id) const {
  return FindUnlessEmpty(challengeDataDic, id);
}

const BossDetailData* StaticData::GetBossDetailData(std::string_view id) const {
  return FindUnlessEmpty(bossDataDic, id);
}

const BattleData* StaticData::GetBattleData(std::string_view battleType) const {
  return FindUnlessEmpty(battleDataDic, battleType);
}

std::vector<CandyworldData> StaticData::GetCandyWorldDatas(std::string_view charCode) const {
  return AllWith(candyworldDatas, &CandyworldData::CHARACTERID, charCode);
}

const LobbyGameData* StaticData::GetLobbyGameData(std::string_view gmap) const {
  return First(lobbyGameDatas, [&](const LobbyGameData& row) { return row.gmap == gmap; });
}

std::string StaticData::GetRandomLoadingTip(const std::string& modeId, const std::string& key) const {
  const auto tips = loadingTipData.find({modeId, key});
  // A stored list is never empty, since the loader creates an entry only to push a tip into it at
  // once.
  return tips == loadingTipData.end() ? "" : tips->second[RandomIndex(tips->second.size())];
}

std::vector<ChampionshipData> StaticData::GetChampionshipDataList() const {
  constexpr int kLastStageAtStart = 10;
  std::vector<ChampionshipData> stages;
  for (const auto& [id, stage] : championshipDataDic) {
    // The id is compared as a number, since as text "9" would sort after "10".
    if (Util::ParseInt(id) <= kLastStageAtStart) stages.push_back(stage);
  }
  return stages;
}

int StaticData::GetChampionshipLeagueReward(int league, std::string_view type, int ranking) const {
  const auto* row = Numbered(championshipLeagueRewardDatas, league);
  return row ? row->GetRewardValueByRanking(type, ranking) : 0;
}

int StaticData::GetChampionshipFriendReward(int friendCount, std::string_view type, int ranking) const {
  // With rows for 5, 10 and 20 friends, 7 friends get the row of 10, and 21 find no row.
  const auto* row = First(championshipFriendRewardDatas, [&](const auto& r) { return r.friendCount >= friendCount; });
  return row ? row->GetRewardValueByRanking(type, ranking) : 0;
}

int64_t StaticData::GetChampionshipCutLineScore(int league) const {
  const int64_t* score = At(championshipCutLineScores, league);
  return score ? *score : 0;
}

int StaticData::GetChampionshipLeague(int64_t score) const {
  for (int league = static_cast<int>(championshipCutLineScores.size()) - 1; league > 0; --league) {
    if (score >= championshipCutLineScores[league]) return league;
  }
  return 0;
}

std::vector<int> StaticData::GetChampionshipObjectInfoData(std::string_view objectID) const {
  const auto* row = First(championshipObjectInfoDatas, [&](const auto& r) { return r.objectID == objectID; });
  return row ? row->aras : std::vector<int>();
}

const ChampionshipBoxData* StaticData::GetChampionshipBoxData(int league) const {
  return Numbered(championshipBoxDatas, league);
}

const ThemaRunRankRewardData* StaticData::GetThemaRunRankRewardData(int ranking) const {
  // With rows for 1, 3 and 10, ranking 2 gets the row of 3 and 11 gets null. The first test keeps
  // a ranking of 0 from matching the row of 1.
  return ranking < 1 ? nullptr : First(themaRunRankRewardDatas, [&](const auto& row) { return row.rank >= ranking; });
}

const UICardTransData* StaticData::GetUICardTransData(std::string_view id) const {
  return FindUnlessEmpty(uiCardTransDataDic, id);
}

std::vector<TextScriptData> StaticData::GetTextScriptDatas(std::string_view id) const {
  return AllWith(textScriptDatas, &TextScriptData::id, id);
}

std::vector<TextBoxData> StaticData::GetTextBoxDatas(std::string_view id) const {
  return AllWith(textBoxDatas, &TextBoxData::id, id);
}

std::vector<ReviewData> StaticData::GetReviewDatas(std::string_view key) const {
  return AllWith(reviewDatas, &ReviewData::key, key);
}

const ADDetailData* StaticData::GetRandomADDetailData() const {
  // Tests for an empty table first, as there is no index to draw from it. The pointer leads to the
  // stored record, not to a copy.
  return adDataDic.empty() ? nullptr : &std::next(adDataDic.begin(), RandomIndex(adDataDic.size()))->second;
}

}  // namespace tambrel
