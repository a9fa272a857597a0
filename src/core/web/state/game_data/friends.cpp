/*
 * Unpacks the friend lists of a server answer into the state and lets them be queried and edited
 * by user id. myFriendsDic mixes in-game friends, social friends, the player and NPCs, so that one
 * map can serve the ranking; GetFriendDatas filters it down to the other players. Requests,
 * partner candidates and recommendations live in containers of their own. Whether a present may be
 * sent depends on a remaining count and on the lists of ids already sent to.
 */
#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "core/web/state/game_data/user_pools.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "records/run_records.h"

namespace tambrel {
namespace {

using FriendRequest = AddFriendData;

}  // namespace

void GameData::ParseFriendData(const ToC_REFRESH_TERMRECORD& answer) {
  ParseFriendDatas(answer.myFriends, answer.termFriendDatas);
  ParseMyRunningPartnerData(answer.runningPartner);
  ParseAddFriendData(answer.addFriends);
  ParseAddRunningPartnersData(answer.addRunningPartners);
  ParseRecommendFriendData(answer.recommendFriends);
  sendFriendList = OrEmpty(answer.sendFriends);
  presentToFriendCount = answer.presentToFriendCount;
  Log::Debug("Presents left today: {}", presentToFriendCount);
}

void GameData::ParseFriendDatas(const WireMap<P_LeagueData>& inGameFriends,
                                const WireMap<P_LeagueData>& socialFriends) {
  // Emptied first, so that a friend the server no longer lists disappears. The player's entry and
  // the NPCs come from championshipUserDataDic and npcFriendList, which must be filled beforehand
  // to show up here.
  myFriendsDic.clear();
  AddUsers(myFriendsDic, inGameFriends, FriendType::NORMAL);
  AddUsers(myFriendsDic, socialFriends, FriendType::FACEBOOK);
  AddSelfFrom(myFriendsDic, championshipUserDataDic);
  AddNpcFriends(myFriendsDic, npcFriendList);
  // Taken last, because a place worked out before all four groups are in could be wrong.
  myChampionshipLeagueFriendRanking = OwnPlaceIn(myFriendsDic);
}

void GameData::ParseMyRunningPartnerData(const WireMap<P_LeagueData>& partner) {
  // An absent or empty map clears the partner. If there are several entries, the last one is used.
  const SharedList<GameUserData> sent = MakeRecords<GameUserData>(OrEmpty(partner), FriendType::None);
  myRunningPartner = sent.empty() ? nullptr : sent.back();
}

void GameData::ParseAddFriendData(const WireList<P_AddFriendData>& requests) {
  // Written through the alias, since inside GameData the name AddFriendData finds the method and
  // not the record type.
  addFriendList = MakeRecords<FriendRequest>(OrEmpty(requests));
}

void GameData::ParseAddRunningPartnersData(const WireMap<P_LeagueData>& candidates) {
  addRunningPartnersDic.clear();
  AddUsers(addRunningPartnersDic, candidates, FriendType::NORMAL);
}

void GameData::ParseRecommendFriendData(const WireMap<P_LeagueData>& players) {
  recommendFriendsDic.clear();
  AddUsers(recommendFriendsDic, players);
}

SharedList<GameUserData> GameData::GetChampionshipFriendRankingList() const { return RankingOf(myFriendsDic); }
// Counts the player and the NPCs in the map too, unlike GetFriendCount.
int GameData::GetChampionshipFriendCount() const { return static_cast<int>(myFriendsDic.size()); }

SharedList<GameUserData> GameData::GetFriendDatas(bool withoutSocialFriends) const {
  SharedList<GameUserData> friends = RankingOf(myFriendsDic);
  // Filters the returned list and leaves the map as it is. The player's id is fetched once, in the
  // capture, and an id counts as an NPC if it contains "NPC" anywhere.
  std::erase_if(friends, [&, self = OwnUserId()](const auto& user) {
    return user->userID == self || Contains(user->userID, "NPC") ||
           (withoutSocialFriends && user->friendType == FriendType::FACEBOOK);
  });
  return friends;
}

int GameData::GetFriendCount() const { return static_cast<int>(GetFriendDatas(true).size()); }

std::shared_ptr<GameUserData> GameData::GetFriendData(std::string_view userId) const {
  return myFriendsDic.ValueOr(userId);
}

void GameData::AddFriendData(const std::shared_ptr<GameUserData>& user) {
  // The type becomes NORMAL only when Add reports success. A null user is ignored.
  if (user && myFriendsDic.Add(user->userID, user)) user->friendType = FriendType::NORMAL;
}

void GameData::RemoveFriendData(std::string_view userId) { myFriendsDic.Remove(userId); }
void GameData::RefreshFriendData(const std::shared_ptr<GameUserData>& user) { ReplaceUser(myFriendsDic, user); }

FriendType GameData::GetFriendType(std::string_view userId) const {
  const auto user = GetFriendData(userId);
  return user ? user->friendType : FriendType::None;
}

SharedList<GameUserData> GameData::GetRecommendFriendList() const { return ValuesOf(recommendFriendsDic); }
int GameData::GetRecommendFriendCount() const { return static_cast<int>(recommendFriendsDic.size()); }
void GameData::RemoveRecommendFriend(std::string_view userId) { recommendFriendsDic.Remove(userId); }
SharedList<GameUserData> GameData::GetAddRunningPartnerList() const { return ValuesOf(addRunningPartnersDic); }

SharedList<FriendRequest> GameData::GetAddFriendList() const {
  SharedList<FriendRequest> waiting = addFriendList;
  // Flagged requests are hidden from the copy but stay in addFriendList, so IsConnectedFriend
  // still finds them.
  std::erase_if(waiting, [](const auto& request) { return request->flag != 0; });
  return waiting;
}

bool GameData::IsConnectedFriend(std::string_view userId) const {
  return FindRecord(addFriendList, &FriendRequest::userID, userId) != nullptr;
}

bool GameData::IsPossibleSendMessageFriend(const std::string& friendId, bool isNpc) const {
  // An empty id or a used-up count ends the check before any list is searched.
  if (friendId.empty() || presentToFriendCount < 1) return false;
  if (!isNpc && friendId == OwnUserId()) return false;
  // An NPC's id goes through RemoveStringName, and the result is what gets compared with
  // sendNpcList and the invalid friends. A player's id is compared unchanged.
  const std::string id = isNpc ? Util::RemoveStringName(friendId) : friendId;
  return std::ranges::count(isNpc ? sendNpcList : sendFriendList, id) == 0 && !GameOptions::IsInvalidFriend(id);
}

}  // namespace tambrel
