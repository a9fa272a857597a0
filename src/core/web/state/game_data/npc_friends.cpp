/*
 * Asks the server to add each NPC friend whose condition is met and whose id is not yet in
 * npcFriendList. That list is not changed here, so repeated calls send the request again until it
 * holds the id.
 */
#include <algorithm>

#include "core/resources/game_tables.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

bool IsEarned(const GameData& state, const DummyFriendData& npc) {
  // For RANK the value is a level, met from that level upwards; for EPISODECLEAR it names a stage
  // that must exist and be clear. Other conditions are not earned.
  if (npc.conditionId == "RANK") return state.level >= Util::ParseInt(npc.conditionValue);
  if (npc.conditionId != "EPISODECLEAR") return false;
  const auto stage = state.GetEpisodeStageData(npc.conditionValue);
  return stage && stage->isClear;
}

}  // namespace

void GameData::CheckNpcFriend() const {
  for (const DummyFriendData& npc : Tables().GetDummyFriendList()) {
    if (std::ranges::count(npcFriendList, npc.id) == 0 && IsEarned(*this, npc))
      WebServer::Instance()->SendAddNpcFriend(npc.id, {});
  }
}

}  // namespace tambrel
