/*
 * Fills the tables of StaticData from text. Reload pairs each table name with a Reader that knows
 * how to empty one container and how to add one row to it, then hands the pairs to LoadTable in
 * list order. The helpers differ in what they do with a row: keep it, skip it, merge it or reject
 * it as a repeat. The readers refer to members of the object being filled, so they may be used
 * only while that object stays in place.
 */
#include <fmt/format.h>

#include "records/tables/parsing.h"
#include "records/tables/static_data.h"

namespace tambrel {
namespace {

using RowReader = std::function<void(const TextList& cells)>;

enum class Presence { Required, Optional };

// How a table's container is emptied, and how each of its rows is read into it.
struct Reader {
  // Kept apart from read so that it can run once, after the text has parsed and before the first
  // row.
  std::function<void()> empty;
  RowReader read;
};

struct Table {
  // The middle of the asset name: "boss" is read from "data_boss_client".
  std::string_view name;
  Reader reader;
  Presence presence = Presence::Required;
};

template <class Container>
std::function<void()> Emptying(Container& container) {
  // Assigns to the container through a reference, so it stays at the same address and the row
  // reader's own reference still holds.
  return [&container] { container = Container(); };
}

template <class Row>
Row ReadRow(const TextList& cells) {
  TableRow row(cells);
  Row record = Row::Read(row);
  // Checks for cells left over after Read, so a column added to the table needs a matching read in
  // the record.
  row.ExpectEnd();
  return record;
}

template <class Row>
void AddOnce(StaticData::Keyed<Row>& rows, const std::string& key, const Row& row) {
  // Add answers false for a key already present; throwing here keeps a repeated row from being
  // dropped unnoticed.
  if (!rows.Add(key, row)) throw TableError(fmt::format("the key \"{}\" is repeated", key));
}

// Keeps each row in table order, repeats included, which the lookups by position and by threshold
// depend on.
template <class Row>
Reader Listed(std::vector<Row>& rows) {
  return {Emptying(rows), [&rows](const TextList& cells) { rows.push_back(ReadRow<Row>(cells)); }};
}

// A step that costs no cards is no step, and takes no place in the list.
template <class Row>
Reader CardSteps(std::vector<Row>& rows) {
  // With card counts 0, 10 and 20, two steps are kept, and the one for 10 becomes the first.
  return {Emptying(rows), [&rows](const TextList& cells) {
            if (Row row = ReadRow<Row>(cells); row.requireCardCount > 0) rows.push_back(std::move(row));
          }};
}

// The key is Row::id unless the caller names another member, as the tables keyed by boxCode,
// guideid or type do.
template <class Row>
Reader ByKey(StaticData::Keyed<Row>& rows, std::string Row::* key = &Row::id) {
  return {Emptying(rows), [&rows, key](const TextList& cells) {
            const Row row = ReadRow<Row>(cells);
            AddOnce(rows, row.*key, row);
          }};
}

// For the tables without a record: shorter rows are skipped, and further cells ignored.
template <class Container>
Reader FirstCells(Container& container, size_t count, RowReader read) {
  return {Emptying(container), [count, read = std::move(read)](const TextList& cells) {
            // The count must exceed the highest index that the reader uses, as this test is its
            // only bounds check.
            if (cells.size() >= count) read(cells);
          }};
}

// The first cell is the rarity and the third the amount. A row with an empty second cell or an
// amount of 0 or less adds no step, and a rarity with only such rows gets no entry at all.
Reader CostumePriceSteps(OrderedMap<int, std::vector<PriceData>>& stepsOfRarity) {
  return FirstCells(stepsOfRarity, 3, [&](const TextList& cells) {
    const int value = Util::ParseInt(cells[2]);
    if (value > 0 && !cells[1].empty())
      stepsOfRarity[Util::ParseInt(cells[0])].push_back(PriceData::Of(cells[1], value));
  });
}

// Each row gives one amount of one rank's reward.
Reader ThemaRunRewards(std::vector<ThemaRunRankRewardData>& rewards) {
  return FirstCells(rewards, 3, [&](const TextList& cells) {
    using Reward = ThemaRunRankRewardData;
    // The rows 1,EXP,100 and 1,GOLD,50 make one entry for rank 1 with exp 100 and gold 50. A type
    // repeated for a rank overwrites the earlier amount.
    constexpr std::pair<std::string_view, int Reward::*> kAmounts[] = {
        {"EXP", &Reward::exp}, {"GOLD", &Reward::gold}, {"GXP", &Reward::guildExp}, {"GCOIN", &Reward::guildCoin}};
    const int rank = Util::ParseInt(cells[0]);
    auto reward = std::ranges::find(rewards, rank, &Reward::rank);
    // Inserting may move the elements, so the returned iterator replaces the old one. The rank is
    // added before the type is looked at, so a row with an unknown type still creates the entry.
    if (reward == rewards.end()) reward = rewards.insert(reward, {.rank = rank});
    for (const auto& [type, amount] : kAmounts) {
      if (cells[1] == type) (*reward).*amount = Util::ParseInt(cells[2]);
    }
  });
}

void LoadTable(const Table& table, const StaticData::TextSource& source) {
  const std::string assetName = fmt::format("data_{}_client", table.name);
  try {
    if (const std::optional<std::string> text = source(assetName)) {
      const TableText rows = TableText::Parse(*text);
      // Emptied only after the parse, so text that cannot be parsed leaves the old rows. A row
      // that fails later leaves the new rows before it in place.
      table.reader.empty();
      for (const TextList& cells : rows.rows) table.reader.read(cells);
    } else if (table.presence == Presence::Required) {
      throw TableError("it is missing");
    }
  } catch (const std::runtime_error& error) {
    // Puts the asset name in front, as in "data_boss_client: it is missing". Exceptions not
    // derived from std::runtime_error pass through unchanged.
    throw TableError(fmt::format("{}: {}", assetName, error.what()));
  }
}

}  // namespace

StaticData StaticData::Load(const TextSource& source) {
  StaticData data;
  // Starts from empty containers, so a failure discards the half-filled object and the caller gets
  // none.
  data.Reload(source);
  return data;
}

// Table by table, as the tables stand in the list: a failure leaves those before it new, itself in part and those
// after it as they were. A table that may be missing keeps what it held when it is.
void StaticData::Reload(const TextSource& source) {
  StaticData& data = *this;
  const auto addCollection = [&](const TextList& cells) { AddOnce(data.costumeCollectionDataDic, cells[0], cells[1]); };
  const auto addComingSoon = [&](const TextList& cells) {
    if (!cells[0].empty()) data.comingSoonDatas.push_back(cells[0]);
  };
  const auto addEpisode = [&](const TextList& cells) { data.episodeDatas.push_back(cells[0]); };
  const auto addScrollPrice = [&](const TextList& cells) {
    // Blank cells add nothing, so positions count prices, not rows.
    if (!cells[0].empty()) data.guildMissionPriceDatas.push_back(PriceData::FromText(cells[0]));
  };
  const auto addCutLine = [&](const TextList& cells) {
    // The first cell is not used: the league comes from the order of the rows.
    data.championshipCutLineScores.push_back(Util::ParseLong(cells[1]));
  };
  const auto addTip = [&](const TextList& cells) { data.loadingTipData[{cells[0], cells[1]}].push_back(cells[2]); };

  // The order matters only when a table fails, as no reader looks at another's container.
  const Table tables[] = {
      {"rankupreward", Listed(data.accountDatas)},
      {"guildrankup", Listed(data.guildLevelDatas)},
      {"costume", ByKey(data.costumeDetailDataDic)},
      {"costumelevelup", CostumePriceSteps(data.costumeLevelUpPriceDataDic)},
      {"costumecollection", FirstCells(data.costumeCollectionDataDic, 2, addCollection)},
      {"objlevelup", CardSteps(data.objectLevelDatas)},
      {"objawake", CardSteps(data.objectAwakenDatas)},
      {"object_ability", ByKey(data.objectAbilityDataDic)},
      {"skill", ByKey(data.skillDetailDataDic)},
      {"experience", ByKey(data.experienceDataDic)},
      {"coming_soon", FirstCells(data.comingSoonDatas, 1, addComingSoon)},
      {"episode", FirstCells(data.episodeDatas, 1, addEpisode)},
      {"episode_chapter", ByKey(data.episodeChapterDic)},
      {"episode_stage", ByKey(data.episodeStageDic)},
      {"practice", ByKey(data.practiceDataDic)},
      {"challenge", ByKey(data.challengeDataDic), Presence::Optional},
      {"fairylevelup", CardSteps(data.fairyLevelDatas)},
      {"fairy_ability", ByKey(data.fairyAbilityDataDic)},
      {"guildscrollprice", FirstCells(data.guildMissionPriceDatas, 1, addScrollPrice)},
      {"boss", ByKey(data.bossDataDic)},
      {"championship", ByKey(data.championshipDataDic)},
      {"championshipmap", ByKey(data.championshipMapDataDic)},
      {"championshiptermreward", Listed(data.championshipLeagueRewardDatas)},
      {"championshipfriendreward", Listed(data.championshipFriendRewardDatas)},
      {"championshipclasscutline", FirstCells(data.championshipCutLineScores, 2, addCutLine)},
      {"championshipobjectinfo", Listed(data.championshipObjectInfoDatas)},
      {"guildbattle", ByKey(data.battleDataDic, &BattleData::type)},
      {"themerunreward", ThemaRunRewards(data.themaRunRankRewardDatas)},
      {"textscript", Listed(data.textScriptDatas)},
      {"textbox", Listed(data.textBoxDatas)},
      {"card_trans", ByKey(data.uiCardTransDataDic)},
      {"ability_group", Listed(data.uiAbilityGroupDatas)},
      {"candyworld", Listed(data.candyworldDatas)},
      {"loadingtip", FirstCells(data.loadingTipData, 3, addTip)},
      {"guide", ByKey(data.guideDataDic, &GuideDatas::guideid), Presence::Optional},
      {"boxinfo", ByKey(data.boxInfoDatas, &BoxInfoData::boxCode)},
      {"objcardprob", Listed(data.objCardProbDatas)},
      {"championshipbox", Listed(data.championshipBoxDatas)},
      {"review", Listed(data.reviewDatas)},
      {"lobbybg", Listed(data.lobbyGameDatas)},
      {"partnerrankup", Listed(data.partnerRankDatas)},
      {"dummyfriend", ByKey(data.dummyFriendDatas)},
      {"ad", ByKey(data.adDataDic)},
  };
  for (const Table& table : tables) LoadTable(table, source);
}

}  // namespace tambrel
