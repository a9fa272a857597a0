#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "records/run_records.h"

namespace tambrel {

void GameData::ParseAdData(const ToC_REFRESH_TERMRECORD& answer) {
  if (!answer.advertisementDatas) return;
  advertisementDatas = MakeRecords<AdvertisementData>(*answer.advertisementDatas);
  // Of two offers of one type, lookups find the one sent last.
  std::ranges::reverse(advertisementDatas);
}

std::shared_ptr<AdvertisementData> GameData::GetAdData(AdvertisementData::eAdType type) const {
  return FindRecord(advertisementDatas, &AdvertisementData::adType, type);
}

void GameData::RemoveData(AdvertisementData::eAdType type) {
  if (type != AdvertisementData::eAdType::TODAY) std::erase(advertisementDatas, GetAdData(type));
}

}  // namespace tambrel
