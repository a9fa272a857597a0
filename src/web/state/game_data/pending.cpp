#include "web/state/game_data.h"

namespace tambrel {

// PENDING: user state
GameData::GameData() = default;
void GameData::ParsePlayerDatas(const TextMap<std::string>&) {}
std::shared_ptr<AdvertisementData> GameData::GetAdData(AdvertisementData::eAdType) const { return nullptr; }
void GameData::ParseEventData(const TextMap<std::optional<P_Event>>&) {}
void GameData::ParseCostumeCollectionDatas(const TextMap<P_CostumeCollection>&) {}
void GameData::ParseUpdateDatas(const std::vector<std::string>&) {}

}  // namespace tambrel
