/*
 * Sends the commands about friends, running partners, messages, rankings, lobbies and invitations.
 * Each method builds one request for Send. Longer answers are taken by TakeFriends,
 * TakePresentCounts and RememberPlatformFriends, shorter ones by a lambda, and the rest go on to
 * ServerComplete with nothing applied here. Most of what is taken lands in GameData, so a caller
 * finds it there when `onComplete` runs. Platform friends go to the key-value store instead, and
 * SendFindLobbyServer also sets the lobby address and key on the WebServer itself.
 */
#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/completions.h"
#include "core/web/web_server/send.h"
#include "engine/base/log.h"
#include "engine/platform/key_value_store.h"
#include "records/social_records.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

// The `friendType` that asks only for the requests received.
constexpr int8_t kFriendRequests = 5;
constexpr int kMostPresentsReceived = 30;

void TakeFriends(const ToC_FRIEND_DATAS& answer) {
  GameData& state = GameData::Get();
  // The ranking takes the NPC friends already known; the answer's own list is kept for the next one.
  state.ParseFriendDatas(answer.myFriends, answer.lastTermFriendDatas);
  state.ParseMyRunningPartnerData(answer.runningPartner);
  state.ParseAddFriendData(answer.addFriends);
  state.ParseAddRunningPartnersData(answer.addRunningPartner);
  state.ParseRecommendFriendData(answer.recommendFriends);
  // Has to stay below ParseFriendDatas, which reads the previous list. OrEmpty makes a list that
  // is absent from the answer clear the one held, so no old entries remain.
  state.npcFriendList = OrEmpty(answer.NPCFriends);
  state.sendFriendList = OrEmpty(answer.sendFriendList);
  state.sendNpcList = OrEmpty(answer.sendNPCList);
}

void TakePresentCounts(const ToC_PRESENT_TO_FRIEND& answer) {
  // At 30 or more the friend is marked as invalid and the counts and lists stay as they were; at
  // 29 the answer is taken as usual.
  if (answer.friendRecvCount >= kMostPresentsReceived) {
    GameOptions::SetInvalidFriend(answer.friendId);
    return;
  }
  GameData& state = GameData::Get();
  state.presentToFriendCount = answer.presentToFriendCount;
  state.sendFriendList = OrEmpty(answer.sendFriendList);
  state.sendNpcList = OrEmpty(answer.sendNPCList);
}

// These share the store with the settings, which an id from outside must not overwrite.
void RememberPlatformFriends(const ToC_PLATFORM_FRIEND_LIST& answer) {
  for (const P_PlatformFriendList& entry : OrEmpty(answer.friendList)) {
    // The id becomes the storage key below, so an entry without one has nowhere to go.
    if (entry.platformUserId.empty()) continue;
    if (GameOptions::IsSettingsKey(entry.platformUserId)) {
      Log::Warning("a platform friend's id is the name of a setting, and is not kept");
    } else {
      // The key is the bare platform id, without a prefix, which is why the check above is needed.
      // A friend with no user id is stored as empty text, replacing any earlier value.
      KeyValueStore::SetString(entry.platformUserId, entry.userId.value_or(""));
    }
  }
}

}  // namespace

// Takes the whole answer whatever `friendType` is: TakeFriends replaces the friends, partners,
// recommendations and sent lists together.
void WebServer::SendFriendDatas(int8_t friendType, OnCompleteRequest onComplete, OnErrorRequest onError) {
  Send(ToS_FRIEND_DATAS{.friendType = friendType}, {onComplete, onError}, TakeFriends);
}

void WebServer::SendAddFriendDatas(OnCompleteRequest onComplete) {
  // The same request as SendFriendDatas, but only `addFriends` is read. TakeFriends would also
  // overwrite the lists that this type does not ask for.
  Send(ToS_FRIEND_DATAS{.friendType = kFriendRequests}, {onComplete},
       [](const auto& answer) { GameData::Get().ParseAddFriendData(answer.addFriends); });
}

void WebServer::SendAddFriend(const std::string& friendId, OnCompleteRequest onComplete) {
  Send(ToS_ADD_FRIEND{.friendId = friendId}, {onComplete});
}

void WebServer::SendDeleteFriend(const std::string& friendId, OnCompleteRequest onComplete) {
  Send(ToS_REMOVE_FRIEND{.friendId = friendId}, {onComplete});
}

void WebServer::SendChangeAddFriend(const std::string& friendId, OnCompleteRequest onComplete) {
  Send(ToS_CHANGE_ADDFRIEND{.friendId = friendId}, {onComplete});
}

void WebServer::SendRefreshRecommendFriendList(OnCompleteRequest onComplete) {
  // Only the recommendations are replaced; the friend list and the requests received are not
  // touched.
  Send(ToS_REFRESH_RECOMMEND_FRIEND{}, {onComplete},
       [](const auto& answer) { GameData::Get().ParseRecommendFriendData(answer.recommendFriends); });
}

void WebServer::SendRegisterRunningPartner(const std::string& friendId, OnCompleteRequest onComplete) {
  Send(ToS_REGISTER_RUNNING_PARTNER{.friendId = friendId}, {onComplete}, [](const auto& answer) {
    GameData& state = GameData::Get();
    // An empty id in the answer keeps the present partner. Otherwise the partner is looked up by
    // the id the server returned, not by the argument, so that friend must already be in GameData.
    if (!answer.friendId.empty()) state.myRunningPartner = state.GetFriendData(answer.friendId);
  });
}

void WebServer::SendRunningPartnerRankReward(OnCompleteRequest onComplete) {
  // The step to claim is read from the state at the time of the call, and the answer moves it on.
  // If 3 is claimed and the answer says 4, the next call sends 4. Until the answer comes, the step
  // is unchanged.
  Send(ToS_RUNNINGPARTNER_RANK_REWARD{.rewardRank = GameData::Get().runningPartnerRankStep}, {onComplete},
       [](const auto& answer) { GameData::Get().runningPartnerRankStep = answer.nextRank; });
}

void WebServer::SendPresentToFriend(int8_t friendType, const std::string& friendId, OnCompleteRequest onComplete) {
  Send(ToS_PRESENT_TO_FRIEND{.frinedType = friendType, .friendId = friendId}, {onComplete}, TakePresentCounts);
}

void WebServer::SendAddNpcFriend(const std::string& npcFriendId, OnCompleteRequest onComplete) {
  // The answer carries the full list, so it replaces the one held instead of adding the new friend
  // to it.
  Send(ToS_ADD_NPC_FRIEND{.npcFriendId = npcFriendId}, {onComplete},
       [](const auto& answer) { GameData::Get().npcFriendList = OrEmpty(answer.NPCFriends); });
}

void WebServer::SendPlatformFriendList(const std::vector<P_PlatformFriendList>& friendList,
                                       OnCompleteRequest onComplete, OnErrorRequest onError) {
  Send(ToS_PLATFORM_FRIEND_LIST{.friendList = friendList}, {onComplete, onError}, RememberPlatformFriends);
}

void WebServer::SendRequestMessageList(OnCompleteRequest onComplete, OnErrorRequest onError) {
  Send(ToS_MESSAGE_LIST{}, {onComplete, onError},
       [](const auto& answer) { GameData::Get().ParseMessageData(answer.messages); });
}

void WebServer::SendAcceptMessage(const std::string& msgId, OnCompleteRequest onComplete) {
  Send(ToS_ACCEPT_MESSAGE{.msgId = msgId}, {onComplete}, [](const auto& answer) {
    // The ids to remove come from the answer, not from `msgId`, so one call can remove several
    // messages, and a message the server does not list stays.
    GameData::Get().RemoveMessageData(answer.deletedMsgIdList);
    TakeBoxResults(answer.reward);
  });
}

void WebServer::SendRequestUserDetail(const std::string& infoType, const std::string& userID,
                                      OnCompleteRequest onComplete) {
  Send(ToS_USERINFO_DETAIL{.infoType = infoType, .reqUserId = userID}, {onComplete}, [](const auto& answer) {
    // Filed under the type and user id in the answer, so the data match the user the server
    // replied about.
    GameData::Get().ParseUserDetailData(answer.infoType, answer.reqUserId, answer.userInfo, answer.seasonData);
  });
}

void WebServer::SendRequestTop100(OnCompleteRequest onComplete) {
  Send(ToS_TOP_RANKING{}, {onComplete}, [](const auto& answer) { GameData::Get().ParseTop100Datas(answer); });
}

void WebServer::SendFindLobbyServer(const std::string& type, const std::string& roomNumber,
                                    OnCompleteRequest onComplete, OnErrorRequest onError) {
  const ToS_FIND_LOBBY_SERVER request{.roomNumber = Util::ParseInt(roomNumber), .type = type};
  // Cleared before sending, so that a search that fails does not leave the battle of an earlier
  // search in place.
  GameData::Get().battleID.clear();
  Send(request, {onComplete, onError}, [this](const auto& answer) {
    GameData& state = GameData::Get();
    // A test id takes the place of the answer's battle type for one search only: std::exchange
    // hands it over and leaves `testBattleID` empty. With "A" set and "B" in the answer, this
    // search gives "A" and the next one takes the answer's value again.
    state.battleID = state.testBattleID.empty() ? answer.battleType : std::exchange(state.testBattleID, {});
    lobbyServerAddr = answer.lobbySvrAddr;
    lobbyLoginServerKey = answer.lobbySvrKey;
  });
}

void WebServer::SendChampInviteFriend(const std::string& roomNumber, const std::vector<std::string>& inviteIdList,
                                      OnCompleteRequest onComplete) {
  // A friend invitation names its guests in `inviteUserIdList`; the room number is sent as a
  // number, though callers hold it as text.
  Send(ToS_INVITE_GAME{.type = "FRIEND", .inviteUserIdList = inviteIdList, .roomNumber = Util::ParseInt(roomNumber)},
       {onComplete});
}

void WebServer::SendChampInviteGuildMember(const std::string& roomNumber, OnCompleteRequest onComplete) {
  // The same request with another type. `inviteUserIdList` is left at its default, since "GUILD"
  // goes out without naming any members.
  Send(ToS_INVITE_GAME{.type = "GUILD", .roomNumber = Util::ParseInt(roomNumber)}, {onComplete});
}

}  // namespace tambrel
