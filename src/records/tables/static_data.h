/*
 * Holds the game's static tables in memory and answers lookups by id, by position or by threshold.
 * Load or Reload fills the containers through a text source that the caller supplies, and the
 * lookups afterwards only read them. Records with a unique key sit in ordered maps, those found by
 * position, by threshold or by a repeatable value in vectors. Pointers and references handed out
 * lead into these containers, whereas lookups that return a vector or string by value give copies
 * that outlast a reload.
 */
#pragma once

#include <functional>
#include <map>

#include "engine/base/ordered_map.h"
#include "records/tables/account_rows.h"
#include "records/tables/battle_data.h"
#include "records/tables/candyworld_data.h"
#include "records/tables/championship_rows.h"
#include "records/tables/dialogue_rows.h"
#include "records/tables/object_rows.h"
#include "records/tables/prompt_rows.h"
#include "records/tables/shop_rows.h"
#include "records/tables/stage_rows.h"

namespace tambrel {

// Every table of static data, and the lookups in them. No lookup fails: what is not there is null, 0 or empty.
// Rows last until the tables are loaded again, which the title does; keep ids, not pointers.
class StaticData {
 public:
  // The key is a copy of one of the row's own fields, or of the first cell for a table without a
  // record. A repeated key makes the load fail.
  template <class Row>
  using Keyed = OrderedMap<std::string, Row>;
  // Answers the text of an asset such as "data_skill_client", or nothing when there is none.
  using TextSource = std::function<std::optional<std::string>(const std::string& assetName)>;

  // Throws TableError, naming the first table that is missing or malformed.
  static StaticData Load(const TextSource& source);
  // Replaces the rows in place and is not all or nothing: if it throws, tables loaded earlier in
  // the call are already new. Treat older pointers as dead even after a failure.
  void Reload(const TextSource& source);

  // --- Owned objects ---
  int GetObjectLevelUpDataCount() const { return static_cast<int>(objectLevelDatas.size()); }
  // Counts from 1: with two steps, levels 1 and 2 give a row, 0 and 3 give null.
  const ObjectLevelUpData* GetObjectLevelUpData(int level) const;
  int GetObjectAwakenDataCount() const { return static_cast<int>(objectAwakenDatas.size()); }
  // Counts from 0, unlike the level lookup above: 0 gives the first step, and a count equal to
  // GetObjectAwakenDataCount gives null.
  const ObjectAwakenData* GetObjectAwakenData(int awakenCount) const;
  const ObjectAbilityData* GetObjectAbilityData(std::string_view id) const { return objectAbilityDataDic.Find(id); }
  const SkillDetailData* GetSkillDetailData(std::string_view id) const { return skillDetailDataDic.Find(id); }
  const ExperienceData* GetExperienceData(std::string_view id) const { return experienceDataDic.Find(id); }
  const Keyed<ExperienceData>& GetExperienceDataDic() const { return experienceDataDic; }
  const TextList& GetComingSoonDatas() const { return comingSoonDatas; }
  const std::vector<UIAbilityGroupData>& GetUIAbilityGroupDatas() const { return uiAbilityGroupDatas; }

  // --- Costumes ---
  const CostumeDetailData* GetCostumeDetailData(std::string_view id) const { return costumeDetailDataDic.Find(id); }
  const Keyed<CostumeDetailData>& GetCostumeDetailDataDic() const { return costumeDetailDataDic; }
  // A rarity absent from the table has no steps, hence 0.
  int GetCostumeLevelUpPriceDataCount(int rarity) const;
  // The level is a position from 0 within the rarity's steps, so the last valid one is
  // GetCostumeLevelUpPriceDataCount less 1.
  const PriceData* GetCostumeLevelUpPriceData(int rarity, int level) const;
  // Answers the second cell of the collection row as plain text, not a record.
  const std::string* GetCostumeCollectionObject(std::string_view id) const { return costumeCollectionDataDic.Find(id); }

  // --- Account, guild and friends ---
  const std::vector<AccountData>& GetAccountDatas() const { return accountDatas; }
  const AccountData* GetAccountData(int level) const;
  // The last level for experience past the table's end.
  const AccountData* GetAccountDataByExp(int64_t exp) const;
  const std::vector<GuildLevelData>& GetGuildLevelDatas() const { return guildLevelDatas; }
  const GuildLevelData* GetGuildLevelData(int level) const;
  // Follows the same rule as GetAccountDataByExp, with maxGXP as the end of each level.
  const GuildLevelData* GetGuildLevelDataByGXP(int64_t gxp) const;
  int GetFairyLevelUpDataCount() const { return static_cast<int>(fairyLevelDatas.size()); }
  // Counts from 1 up to GetFairyLevelUpDataCount.
  const GuildFairyLevelUpData* GetGuildFairyLevelUpData(int level) const;
  const GuildFairyAbilityData* GetFairyAbilityData(std::string_view id) const { return fairyAbilityDataDic.Find(id); }
  // Counts from 0 over the prices kept, as blank cells are left out when the table is read.
  const PriceData* GetGuildMissionPriceData(int index) const;
  const PartnerRankData* GetPartnerRankDatas(int rank) const;
  std::vector<DummyFriendData> GetDummyFriendList() const;
  const DummyFriendData* GetDummyFriendDatas(std::string_view id) const { return dummyFriendDatas.Find(id); }

  // --- Stages ---
  int GetEpisodeDataCount() const { return static_cast<int>(episodeDatas.size()); }
  const Keyed<EpisodeChapterDetailData>& GetEpisodeChapterDataDic() const { return episodeChapterDic; }
  const EpisodeChapterDetailData* GetEpisodeChapterData(std::string_view id) const {
    return episodeChapterDic.Find(id);
  }
  const Keyed<EpisodeStageDetailData>& GetEpisodeStageDataDic() const { return episodeStageDic; }
  const EpisodeStageDetailData* GetEpisodeStageData(std::string_view id) const { return episodeStageDic.Find(id); }
  const Keyed<PracticeDetailData>& GetPracticeDataDic() const { return practiceDataDic; }
  const PracticeDetailData* GetPracticeData(std::string_view id) const { return practiceDataDic.Find(id); }
  const Keyed<ChallengeDetailData>& GetChallengeDataDic() const { return challengeDataDic; }
  const ChallengeDetailData* GetChallengeData(std::string_view id) const { return challengeDataDic.Find(id); }
  // Differs from GetChallengeData only for an empty id, which gives null here without a search.
  const ChallengeDetailData* GetChallengeDetailData(std::string_view id) const;
  // Takes the bare boss id, as GetBossID gives it, without the level.
  const BossDetailData* GetBossDetailData(std::string_view id) const;
  const Keyed<BossDetailData>& GetBossDetailDataDic() const { return bossDataDic; }
  const BattleData* GetBattleData(std::string_view battleType) const;
  const Keyed<BattleData>& GetBattleDataDic() const { return battleDataDic; }
  std::vector<CandyworldData> GetCandyWorldDatas(std::string_view charCode) const;
  const LobbyGameData* GetLobbyGameData(std::string_view gmap) const;
  const std::vector<LobbyGameData>& GetLobbyGameDatas() const { return lobbyGameDatas; }
  // A text id.
  std::string GetRandomLoadingTip(const std::string& modeId, const std::string& key) const;

  // --- Championship and thema run ---
  const Keyed<ChampionshipData>& GetChampionshipDataDic() const { return championshipDataDic; }
  // The stages up to the tenth: those that a run loads at its start.
  std::vector<ChampionshipData> GetChampionshipDataList() const;
  const ChampionshipData* GetChampionshipData(std::string_view stageId) const {
    return championshipDataDic.Find(stageId);
  }
  const ChampionshipMapData* GetChampionshipMapData(std::string_view id) const {
    return championshipMapDataDic.Find(id);
  }
  // The league counts from 1 here, so league 0, which GetChampionshipLeague can return, has a
  // reward of 0.
  int GetChampionshipLeagueReward(int league, std::string_view type, int ranking) const;
  // Takes the first row whose friendCount is at least the given one; a count above all rows gives
  // 0.
  int GetChampionshipFriendReward(int friendCount, std::string_view type, int ranking) const;
  const std::vector<int64_t>& GetChampionshipCutLineScores() const { return championshipCutLineScores; }
  // The league is the position itself here: 0 names the first row, and a league outside the table
  // gives 0.
  int64_t GetChampionshipCutLineScore(int league) const;
  // The highest league whose cut line the score reaches.
  int GetChampionshipLeague(int64_t score) const;
  // Empty both for an unknown object and for one whose row lists nothing.
  std::vector<int> GetChampionshipObjectInfoData(std::string_view objectID) const;
  const ChampionshipBoxData* GetChampionshipBoxData(int league) const;
  // Null below rank 1 and past the last rank listed.
  const ThemaRunRankRewardData* GetThemaRunRankRewardData(int ranking) const;

  // --- Shop ---
  const BoxInfoData* GetBoxInfoData(std::string_view id) const { return boxInfoDatas.Find(id); }
  const std::vector<ObjCardProbData>& GetObjCardProbDatas() const { return objCardProbDatas; }
  const UICardTransData* GetUICardTransData(std::string_view id) const;

  // --- Dialogue and prompts ---
  std::vector<TextScriptData> GetTextScriptDatas(std::string_view id) const;
  std::vector<TextBoxData> GetTextBoxDatas(std::string_view id) const;
  const GuideDatas* GetGuideDatas(std::string_view guideid) const { return guideDataDic.Find(guideid); }
  std::vector<ReviewData> GetReviewDatas(std::string_view key) const;
  int GetADCount() const { return static_cast<int>(adDataDic.size()); }
  // Null only when the table has no rows.
  const ADDetailData* GetRandomADDetailData() const;

 private:
  std::vector<AccountData> accountDatas;
  std::vector<GuildLevelData> guildLevelDatas;
  Keyed<CostumeDetailData> costumeDetailDataDic;
  // Price steps by rarity, each list in the order of the table.
  OrderedMap<int, std::vector<PriceData>> costumeLevelUpPriceDataDic;
  Keyed<std::string> costumeCollectionDataDic;
  // Rows that cost no cards are left out on loading, so a position counts real steps, not table
  // rows.
  std::vector<ObjectLevelUpData> objectLevelDatas;
  std::vector<ObjectAwakenData> objectAwakenDatas;
  Keyed<ObjectAbilityData> objectAbilityDataDic;
  Keyed<SkillDetailData> skillDetailDataDic;
  Keyed<ExperienceData> experienceDataDic;
  TextList comingSoonDatas;
  // Holds the first cell of each row, blank ones too, so blank rows add to the episode count.
  TextList episodeDatas;
  Keyed<EpisodeChapterDetailData> episodeChapterDic;
  Keyed<EpisodeStageDetailData> episodeStageDic;
  Keyed<PracticeDetailData> practiceDataDic;
  Keyed<ChallengeDetailData> challengeDataDic;
  std::vector<GuildFairyLevelUpData> fairyLevelDatas;
  Keyed<GuildFairyAbilityData> fairyAbilityDataDic;
  std::vector<PriceData> guildMissionPriceDatas;
  Keyed<BossDetailData> bossDataDic;
  Keyed<ChampionshipData> championshipDataDic;
  Keyed<ChampionshipMapData> championshipMapDataDic;
  std::vector<ChampionshipLeagueRewardData> championshipLeagueRewardDatas;
  std::vector<ChampionshipFriendRewardData> championshipFriendRewardDatas;
  // The position is the league, starting at 0.
  std::vector<int64_t> championshipCutLineScores;
  std::vector<ChampionshipObjectInfoData> championshipObjectInfoDatas;
  Keyed<BattleData> battleDataDic;
  // One entry for each rank, merged from several table rows, in order of first appearance.
  std::vector<ThemaRunRankRewardData> themaRunRankRewardDatas;
  std::vector<TextScriptData> textScriptDatas;
  std::vector<TextBoxData> textBoxDatas;
  Keyed<UICardTransData> uiCardTransDataDic;
  std::vector<UIAbilityGroupData> uiAbilityGroupDatas;
  std::vector<CandyworldData> candyworldDatas;
  // Text ids by mode and key.
  std::map<std::pair<std::string, std::string>, TextList> loadingTipData;
  Keyed<GuideDatas> guideDataDic;
  Keyed<BoxInfoData> boxInfoDatas;
  std::vector<ObjCardProbData> objCardProbDatas;
  std::vector<ChampionshipBoxData> championshipBoxDatas;
  std::vector<ReviewData> reviewDatas;
  std::vector<LobbyGameData> lobbyGameDatas;
  std::vector<PartnerRankData> partnerRankDatas;
  Keyed<DummyFriendData> dummyFriendDatas;
  Keyed<ADDetailData> adDataDic;
};

}  // namespace tambrel
