#pragma once

#include <string>
#include <vector>

#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"

// The pools of players that are ranked against each other: leagues and friends. An id keeps its first record.
namespace tambrel {

using UserPool = SharedMap<GameUserData>;

std::string OwnUserId();

void AddUsers(UserPool& pool, const WireMap<P_LeagueData>& users, FriendType friendType = FriendType::None);
// By the ids of their table rows. Each scores exactly the cut line of its league.
void AddNpcFriends(UserPool& pool, const std::vector<std::string>& rowIds);
// The player's record in that league, when there is one.
void AddSelfFrom(UserPool& pool, const UserPool& league);
// Only replaces; a player who is not in the pool stays out.
void ReplaceUser(UserPool& pool, const std::shared_ptr<GameUserData>& user);

SharedList<GameUserData> RankingOf(const UserPool& pool);
// From 1; 0 when the player is not in the pool.
int OwnPlaceIn(const UserPool& pool);

}  // namespace tambrel
