/*
 * Stores what the launcher chose for the next run and maps the other racers' ids to their runner
 * indexes.
 */
#include "core/web/state/game_play_data.h"

#include <utility>

#include "core/web/web_server/web_server.h"

namespace tambrel {

// Sets just these ten fields; the party, cut lines, bonuses and boss flags keep their values
// unless ResetAllDatas runs first.
void GamePlayData::SetGamePlayDatas(std::string playMode, std::shared_ptr<GameMapData> mapData, std::string charCode,
                                    std::string rideCode, std::string petCode, std::string capsuleCode,
                                    std::string relayCharCode, std::string bgCode, int tileCode,
                                    std::string subPlayMode) {
  readyPlayMode = std::move(playMode);
  readyMapData = std::move(mapData);
  readyCharCode = std::move(charCode);
  readyRideCode = std::move(rideCode);
  readyPetCode = std::move(petCode);
  readyCapsuleCode = std::move(capsuleCode);
  readyRelayCharCode = std::move(relayCharCode);
  readyBgCode = std::move(bgCode);
  readyTileCode = tileCode;
  readySubPlayMode = std::move(subPlayMode);
}

void GamePlayData::SetMultiGamePlayDatas(const std::string& friendCode1, const std::string& friendCode2,
                                         const std::string& friendCode3) {
  readyMultiPlayerCodes = {friendCode1, friendCode2, friendCode3};
  // Without this, members of the previous race would stay in the map and be counted in the new
  // one.
  readyMultiPlayerCodeIndexes.clear();
  for (int slot = 0; slot < kPartySlotCount; ++slot) {
    const std::string& id = readyMultiPlayerCodes[slot];
    // The first slot is taken even when it is empty, the other two only when they are not.
    const bool isTaken = slot == 0 || !id.empty();
    // A repeated id keeps its first slot: "a", "b", "a" gives a slot 0 and b slot 1.
    if (isTaken && !readyMultiPlayerCodeIndexes.contains(id)) readyMultiPlayerCodeIndexes[id] = slot;
  }
}

int GamePlayData::GetMultiPlayerPartyIndex(const std::string& playerId) const {
  // Slots count from 0, but runner 0 is the local player, so slots 0 to 2 become runners 1 to 3.
  if (const int* slot = readyMultiPlayerCodeIndexes.Find(playerId)) return *slot + 1;
  return playerId == WebServer::Instance()->UserID() ? 0 : -1;
}

void GamePlayData::RemoveMultiPlayer(const std::string& playerId) { readyMultiPlayerCodeIndexes.Remove(playerId); }

}  // namespace tambrel
