#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/social_payloads.h"
#include "server/command_table.h"
#include "server/game/purse.h"

namespace tambrel::server {

// Somebody who put this player on their list, while this player did not list them.
struct FriendRequest {
  int64_t from = 0;
  int flag = 0;  // 1 once it has been answered.
  int64_t sentAt = 0;
  JSON_FIELDS(from, flag, sentAt);
};

// Whom the player lists, and who asked to be listed. A list is one-way: each player keeps their own.
struct Friends {
  static constexpr std::string_view kDocumentName = "friends";
  static constexpr int kMostFriends = 30;
  static constexpr int kRecommendations = 5;
  static constexpr int kGiftsPerDay = 20;
  static constexpr int kMostGiftsReceived = 30;
  // Requests kept: beyond them the oldest go, those answered first.
  static constexpr int kMostRequests = 100;

  // Today's, with yesterday's counts gone.
  static Friends Of(const Account& account, int64_t now);

  bool Lists(int64_t id) const;
  int GiftsLeft() const { return kGiftsPerDay - static_cast<int>(giftedFriends.size() + giftedNpcs.size()); }

  std::vector<int64_t> listed;
  std::vector<FriendRequest> requests;
  int64_t partner = 0;
  // Rows of the NPC friends' table.
  std::vector<std::string> npcFriends;
  int partnerStep = 1;  // The next reward of the partner's rank.

  int day = 0;
  std::vector<std::string> giftedFriends;  // Ids of those gifted today.
  std::vector<std::string> giftedNpcs;     // The NPC friends' numbers.
  int giftsReceived = 0;
  // The last day on which the server's own friends sent their gifts.
  int serverGiftsDay = 0;
  // A newcomer is asked by two of the server's own players.
  bool isGreeted = false;
  JSON_FIELDS(listed, requests, partner, npcFriends, partnerStep, day, giftedFriends, giftedNpcs, giftsReceived,
              serverGiftsDay, isGreeted);
};

// Puts another player on the sender's list, and leaves them a request unless they list the sender. One of the server's
// own adds back at once. Refuses the sender, nobody, a full list, or a full list of theirs.
void AddFriend(Call& call, std::string_view friendId);
// Marks a request received as answered.
void AnswerFriendRequest(Call& call, std::string_view friendId);
// Takes a friend off the sender's list only.
void RemoveFriend(Call& call, std::string_view friendId);
// Two of the server's own players ask a newcomer, once.
void GreetNewcomer(Call& call);

// Names a listed friend, not an NPC, as the running partner, in place of the one before.
void RegisterPartner(Call& call, std::string_view friendId);
// Pays the partner rank's rubies once: only for the server's own step, when the player's level and those of everyone
// who named the player as partner reach its value. Answers the next step.
int TakePartnerReward(Call& call, Purse& purse, int rewardRank);
// Lists an NPC friend whose condition holds. Answers the NPC friends' rows.
std::vector<std::string> AddNpcFriend(Call& call, std::string_view row);
// The term's friend reward goes by this place among the friends, the player included and the NPC friends at their
// league's cut line; and by how many they are.
struct FriendPlace {
  int place = 1;
  int count = 1;
};
FriendPlace PlaceAmongFriends(Call& call, int64_t score);

// As the friend lists and the term record send them.
TextMap<P_LeagueData> FriendCards(Call& call, const Friends& friends);
std::vector<P_AddFriendData> RequestsOf(Call& call, const Friends& friends);
// Up to five, neither the player nor listed: those nearest the player's level, the real players first.
TextMap<P_LeagueData> Recommendations(Call& call, const Friends& friends);
// The partner, and the players who named this one as theirs.
TextMap<P_LeagueData> PartnerCard(Call& call, const Friends& friends);
TextMap<P_LeagueData> PartnerCandidates(Call& call);

// The server's own players who list the player.
std::vector<Account> ServerPlayersListing(Call& call, int64_t id);

}  // namespace tambrel::server
