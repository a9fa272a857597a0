/*
 * Defines members of GameData whose parsers ignore their input and whose queries give an empty
 * answer: no completed tutorial, no episode stages and no advertisement.
 */
#include "web/state/game_data.h"

namespace tambrel {

// PENDING: user state
GameData::GameData() = default;
bool GameData::IsCompletedTutorial(std::string_view) const { return false; }
void GameData::ParseGuildFairyData(const WireList<P_GuildFairy>&) {}
SharedList<EpisodeStageData> GameData::GetEpisodeStageDatas(const std::string&) const { return {}; }
void GameData::ParsePlayerDatas(const TextMap<std::string>&) {}
// The answer is null for every type, so callers have to test it before use.
std::shared_ptr<AdvertisementData> GameData::GetAdData(AdvertisementData::eAdType) const { return nullptr; }
void GameData::ParseEventData(const TextMap<std::optional<P_Event>>&) {}
void GameData::ParseCostumeCollectionDatas(const TextMap<P_CostumeCollection>&) {}
void GameData::ParseUpdateDatas(const std::vector<std::string>&) {}

}  // namespace tambrel
