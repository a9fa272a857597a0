// A table as the tables bundle holds it. The first line names the table, such as "costume"; the rest is its text. Every
// other table is there and empty.

#include <optional>
#include <string>

#include "fuzz_target.h"
#include "records/tables/static_data.h"
#include "records/tables/table_row.h"

namespace tambrel {
namespace {

// The lookups that compute over every row, rather than find one by its key.
void LookThrough(const StaticData& data) {
  for (int level = -1; level <= data.GetObjectLevelUpDataCount(); ++level) data.GetObjectLevelUpData(level);
  for (int count = -1; count <= data.GetObjectAwakenDataCount(); ++count) data.GetObjectAwakenData(count);
  for (int step = -1; step <= data.GetFairyLevelUpDataCount(); ++step) data.GetGuildFairyLevelUpData(step);
  for (int rarity = 0; rarity < 6; ++rarity) {
    const int count = data.GetCostumeLevelUpPriceDataCount(rarity);
    for (int level = 0; level <= count + 1; ++level) data.GetCostumeLevelUpPriceData(rarity, level);
  }
  for (const int64_t exp : {int64_t{-1}, int64_t{0}, int64_t{1000}, INT64_MAX}) {
    data.GetAccountDataByExp(exp);
    data.GetGuildLevelDataByGXP(exp);
    data.GetChampionshipLeague(exp);
  }
  for (int league = -1; league < 12; ++league) {
    data.GetChampionshipCutLineScore(league);
    data.GetChampionshipBoxData(league);
    data.GetChampionshipLeagueReward(league, "GOLD", 1);
    data.GetChampionshipFriendReward(league, "GOLD", 1);
    data.GetThemaRunRankRewardData(league);
    data.GetPartnerRankDatas(league);
    data.GetGuildMissionPriceData(league);
  }
  data.GetDummyFriendList();
  data.GetChampionshipDataList();
  data.GetCandyWorldDatas("C001");
  data.GetRandomLoadingTip("NORMAL", "1");
  data.GetRandomADDetailData();
  data.GetChampionshipObjectInfoData("C001");
}

}  // namespace
}  // namespace tambrel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tambrel::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tambrel;
  const std::string_view input = InputText(data, size);
  const size_t lineEnd = std::min(input.find('\n'), input.size());
  const std::string assetName = "data_" + std::string(input.substr(0, lineEnd)) + "_client";
  const std::string text(input.substr(std::min(lineEnd + 1, input.size())));
  try {
    LookThrough(StaticData::Load([&](const std::string& name) -> std::optional<std::string> {
      return name == assetName ? text : R"({"name":[]})";
    }));
  } catch (const TableError&) {
    AbortOnFaults();
    return 0;
  }
  AbortOnFaults();
  return 0;
}
