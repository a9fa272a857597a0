/*
 * Fills the pools of ranked players from league answers, NPC table rows and the player's own
 * record, then sorts them by score to give rankings and places.
 */
#include "core/web/state/game_data/user_pools.h"

#include "core/resources/game_tables.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data/record_lists.h"
#include "core/web/web_server/web_server.h"

namespace tambrel {

std::string OwnUserId() { return WebServer::Instance()->UserID(); }

void AddUsers(UserPool& pool, const WireMap<P_LeagueData>& users, FriendType friendType) {
  for (const auto& [id, user] : OrEmpty(users)) pool.Add(id, std::make_shared<GameUserData>(id, user, friendType));
}

void AddNpcFriends(UserPool& pool, const std::vector<std::string>& rowIds) {
  for (const std::string& rowId : rowIds) {
    const DummyFriendData* npc = Tables().GetDummyFriendDatas(rowId);
    // An id without a table row is skipped, so the pool can end up smaller than the list of ids.
    if (!npc) continue;
    pool.Add(npc->npcID, std::make_shared<GameUserData>(npc->npcID, UIUtil::GetNpcNameText(npc->npcID), npc->league,
                                                        npc->rank, Tables().GetChampionshipCutLineScore(npc->league)));
  }
}

void AddSelfFrom(UserPool& pool, const UserPool& league) {
  // Adds the league's own record, not a copy, so a change made to that object shows in both pools.
  if (const auto self = league.ValueOr(OwnUserId())) pool.Add(self->userID, self);
}

void ReplaceUser(UserPool& pool, const std::shared_ptr<GameUserData>& user) {
  if (auto* slot = user ? pool.Find(user->userID) : nullptr) *slot = user;
}

SharedList<GameUserData> RankingOf(const UserPool& pool) { return HighestFirst(ValuesOf(pool), &GameUserData::score); }

int OwnPlaceIn(const UserPool& pool) {
  const SharedList<GameUserData> ranking = RankingOf(pool);
  const auto self = std::ranges::find(ranking, OwnUserId(), &GameUserData::userID);
  // The player at index 0 is in place 1. Equal scores still get different places, following the
  // pool's order.
  return self == ranking.end() ? 0 : static_cast<int>(self - ranking.begin()) + 1;
}

}  // namespace tambrel
