/*
 * Answers requests about other players: profiles, rankings, friends, the running partner, gifts,
 * room invitations and letters. Most handlers hand the request to a function that does the work
 * and shape its result into the answer. Profiles are looked up among the accounts first and then
 * among the computer players. Handlers that pay pass a Purse along and settle it into the answer
 * last, while InviteGame also needs the sockets, to find the inviter's room and to send toasts.
 */
#include <fmt/format.h>

#include <algorithm>

#include "records/social_records.h"
#include "server/game/career.h"
#include "server/game/friends.h"
#include "server/game/game_content.h"
#include "server/game/guild_members.h"
#include "server/game/guilds.h"
#include "server/game/inbox.h"
#include "server/game/players.h"
#include "server/game/profile.h"
#include "server/game/purse.h"
#include "server/game/rivals.h"
#include "server/game/thema_run.h"
#include "server/handlers/handlers.h"
#include "server/sockets/socket_sign_ins.h"

namespace tambrel::server {
namespace {

// The `friendType` that asks only for the requests received.
constexpr int8_t kFriendRequests = 5;

// The computer players whom the player has met: the league's and the thema run's of today.
TextMap<P_LeagueData> RivalsMet(Call& call) {
  // Starts from the standings of the player's current league term and adds the thema run's rivals
  // at their progress for this moment, all keyed by id, so that one lookup covers both.
  const Career career = call.account.Load<Career>();
  const Purse purse(call);
  TextMap<P_LeagueData> known = career.Standings(call, purse, career.term);
  const ThemaRunDay today = ThemaRunDay::Of(call.now);
  for (const auto& [id, rival] : ThemaRun::RivalsOn(call, today, today.Progress(call.now))) known.Add(id, rival);
  return known;
}

ToC_USERINFO_DETAIL UserDetail(Call& call, const ToS_USERINFO_DETAIL& request) {
  ToC_USERINFO_DETAIL answer{.infoType = request.infoType, .reqUserId = request.reqUserId};
  // A real player brings the season data as well; a computer player further down fills only the
  // user info.
  if (const std::optional<Account> player = FindPlayer(call, request.reqUserId)) {
    answer.userInfo = CardOf(call, *player);
    answer.seasonData = SeasonsOf(call, *player);
    return answer;
  }
  // An answer without a player would leave the last one's profile on the screen.
  const TextMap<P_LeagueData> rivals = RivalsMet(call);
  // Find returns a pointer into the map, so the map is kept in a variable until the entry has been
  // copied into the answer.
  const P_LeagueData* rival = rivals.Find(request.reqUserId);
  if (!rival) throw Refusal("TEXT_SERVER_UNKNOWN_PLAYER", Refusal::Then::Continue);
  answer.userInfo = *rival;
  return answer;
}

// The season and term rankings come from TopPlayers as finished text and are attached under their
// field names; only the guild list is built as ordinary answer data.
Prewritten<ToC_TOP_RANKING> TopRanking(Call& call, const ToS_TOP_RANKING&) {
  const TopPlayers top = TopPlayers::Of(call);
  return {.answer = {.guildList = TopGuilds(call)},
          .pieces = {{.field = "championSeason", .text = top.season}, {.field = "championWeek", .text = top.term}}};
}

ToC_FRIEND_DATAS FriendLists(Call& call, const ToS_FRIEND_DATAS& request) {
  const Friends friends = Friends::Of(call.account, call.now);
  ToC_FRIEND_DATAS answer{.addFriends = RequestsOf(call, friends)};
  // The received requests are already in the answer at this point. Returning here skips the cards,
  // recommendations and partner candidates and leaves their fields unset.
  if (request.friendType == kFriendRequests) return answer;
  answer.myFriends = FriendCards(call, friends);
  answer.runningPartner = PartnerCard(call, friends);
  answer.recommendFriends = Recommendations(call, friends);
  answer.addRunningPartner = PartnerCandidates(call);
  answer.NPCFriends = friends.npcFriends;
  answer.sendFriendList = friends.giftedFriends;
  answer.sendNPCList = friends.giftedNpcs;
  return answer;
}

ToC_ADD_FRIEND Befriend(Call& call, const ToS_ADD_FRIEND& request) {
  AddFriend(call, request.friendId);
  return {.friendId = request.friendId};
}

ToC_CHANGE_ADDFRIEND AnswerRequest(Call& call, const ToS_CHANGE_ADDFRIEND& request) {
  AnswerFriendRequest(call, request.friendId);
  return {.friendId = request.friendId};
}

ToC_REMOVE_FRIEND Unfriend(Call& call, const ToS_REMOVE_FRIEND& request) {
  RemoveFriend(call, request.friendId);
  return {.friendId = request.friendId};
}

ToC_REFRESH_RECOMMEND_FRIEND RecommendAgain(Call& call, const ToS_REFRESH_RECOMMEND_FRIEND&) {
  return {.recommendFriends = Recommendations(call, Friends::Of(call.account, call.now))};
}

ToC_REGISTER_RUNNING_PARTNER NamePartner(Call& call, const ToS_REGISTER_RUNNING_PARTNER& request) {
  RegisterPartner(call, request.friendId);
  return {.friendId = request.friendId};
}

ToC_RUNNINGPARTNER_RANK_REWARD PartnerReward(Call& call, const ToS_RUNNINGPARTNER_RANK_REWARD& request) {
  Purse purse(call);
  // TakePartnerReward pays into the purse while the answer is being built, so the purse is settled
  // only afterwards.
  ToC_RUNNINGPARTNER_RANK_REWARD answer{.result = "SUCCESS",
                                        .nextRank = TakePartnerReward(call, purse, request.rewardRank)};
  purse.Settle(answer);
  return answer;
}

ToC_ADD_NPC_FRIEND BefriendNpc(Call& call, const ToS_ADD_NPC_FRIEND& request) {
  return {.NPCFriends = AddNpcFriend(call, request.npcFriendId)};
}

// An invitation into the room that the inviter is in: a letter for each friend named, and the toast for those on line;
// or a card in the chat of the inviter's guild.
ToC_INVITE_GAME InviteGame(Call& call, const ToS_INVITE_GAME& request) {
  if (request.type != "FRIEND" && request.type != "GUILD") throw MalformedRequest();
  // Without sockets the room is empty and the check below refuses the request. This is why Notify
  // can be called further down without testing the pointer again.
  const std::string room = call.sockets ? call.sockets->RoomOf(call.account.Id()) : std::string();
  // The number in the request must be the room that the inviter is really in. Rooms are compared
  // as text, so 42 has to match "42".
  if (room.empty() || room != std::to_string(request.roomNumber)) {
    throw Refusal("TEXT_SERVER_NOT_IN_ROOM", Refusal::Then::Continue);
  }
  // The guild gets a single card, and the list of invited friends is not read.
  if (request.type == "GUILD") {
    InviteGuildToRoom(call, request.roomNumber);
    return {.result = true};
  }

  const Friends friends = Friends::Of(call.account, call.now);
  // All invitees are found and checked before the first letter is posted. One id that is unknown
  // or not a friend therefore refuses the whole invitation, and nobody receives half of it.
  std::vector<Account> invitees;
  for (const std::string& id : OrEmpty(request.inviteUserIdList)) {
    std::optional<Account> invitee = FindPlayer(call, id);
    if (!invitee || !friends.Lists(invitee->Id())) throw Refusal("TEXT_SERVER_NOT_A_FRIEND", Refusal::Then::Continue);
    invitees.push_back(*invitee);
  }
  const Profile inviter = call.account.Load<Profile>();
  for (Account& invitee : invitees) {
    PostRoomInvitation(call, invitee, request.roomNumber);
    // The toast is worded in the language of the friend who reads it, not in the inviter's.
    const std::string language = invitee.Load<Profile>().language;
    // The toast's parts are parted by '|', which a name may hold.
    std::string name = inviter.nickname;
    // A nickname such as "A|da" becomes "Ada" in the toast; left as it is, it would add a part to
    // the message.
    std::erase(name, '|');
    // The pattern comes from the content and is known only at run time, hence fmt::runtime. It is
    // not checked at compile time, and the name is the only argument that it can use.
    const std::string words = fmt::format(fmt::runtime(call.content.Own().Notice("INVITE_GAME", language)), name);
    // The parts are the room number, the picture and the words, in this order. An inviter without
    // a picture sends "N", so that the second part is not empty: room 42 gives "42|N|" and then
    // the words.
    call.sockets->Notify(
        invitee.Id(), "InviteGame",
        fmt::format("{}|{}|{}", request.roomNumber, inviter.picture.empty() ? "N" : inviter.picture, words));
  }
  return {.result = true};
}

ToC_PRESENT_TO_FRIEND Present(Call& call, const ToS_PRESENT_TO_FRIEND& request) {
  // The answer is filled from the friends that SendGift returns, so the gifts left and the lists
  // of those already gifted are not loaded again.
  const GiftAnswer gift = SendGift(call, request.frinedType, request.friendId);
  return {.frinedType = request.frinedType,
          .friendId = request.friendId,
          .presentToFriendCount = gift.friends.GiftsLeft(),
          .friendRecvCount = gift.receivedByFriend,
          .sendFriendList = gift.friends.giftedFriends,
          .sendNPCList = gift.friends.giftedNpcs};
}

ToC_MESSAGE_LIST Messages(Call& call, const ToS_MESSAGE_LIST&) {
  // Letters that have fallen due are delivered first, so that they appear in this very list.
  DeliverDueLetters(call);
  return {.messages = Inbox::Of(call.account, call.now).Listed(call.now)};
}

ToC_ACCEPT_MESSAGE AcceptMessage(Call& call, const ToS_ACCEPT_MESSAGE& request) {
  Purse purse(call);
  // Accepting pays into the purse and returns the ids of the letters that are gone. They are sent
  // as one text, such as "12,15", while the reward list is sent empty rather than left unset.
  const std::vector<std::string> deleted = AcceptLetters(call, purse, request.msgId);
  ToC_ACCEPT_MESSAGE answer{.reward = std::vector<std::string>{}, .deletedMsgIdList = Join(deleted, ",")};
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddSocialCommands(CommandTable& commands) {
  commands.Add(UserDetail);
  commands.Add(TopRanking);
  commands.Add(FriendLists);
  commands.Add(Befriend);
  commands.Add(AnswerRequest);
  commands.Add(Unfriend);
  commands.Add(RecommendAgain);
  commands.Add(Present);
  commands.Add(Messages);
  commands.Add(AcceptMessage);
  commands.Add(NamePartner);
  commands.Add(PartnerReward);
  commands.Add(BefriendNpc);
  commands.Add(InviteGame);
}

}  // namespace tambrel::server
