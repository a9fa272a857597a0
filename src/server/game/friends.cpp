/*
 * Keeps a one-way friend list for each player as a document in their own account, along with
 * requests, partner and NPC friends, and builds the cards that show them. The commands load the
 * document with Friends::Of, check the request, change the loaded copy and save it, so a refusal
 * comes before anything is stored. Adding touches two accounts: List writes the lister's document
 * and then may write a request into the other's. Since List loads and saves by itself, a copy
 * loaded before it must not be saved after it. Partners and recommendations are looked up on score
 * boards, once KeepStandings has run.
 */
#include "server/game/friends.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "server/game/calendar.h"
#include "server/game/deletion.h"
#include "server/game/episode.h"
#include "server/game/game_content.h"
#include "server/game/players.h"
#include "server/game/profile.h"
#include "server/game/seed.h"
#include "server/game/standings.h"
#include "server/refusal.h"

namespace tambrel::server {
namespace {

constexpr int kGreeters = 2;
constexpr uint32_t kGreetingSeed = 0x5EED'F00D;

// Turns an id sent by the client into an account, or refuses the command, so that callers need not
// handle a missing player.
Account Other(Call& call, std::string_view friendId) {
  std::optional<Account> other = FindPlayer(call, friendId);
  if (!other) throw Refusal("TEXT_SERVER_UNKNOWN_PLAYER", Refusal::Then::Continue);
  return *other;
}

// Lists `id` on the account's own list, and leaves a request unless `id` is listed by it already. False when the
// list is full.
bool List(Account& lister, Account& listed, int64_t now) {
  Friends own = Friends::Of(lister, now);
  // Listing somebody twice succeeds without effect: no second entry is made, and an earlier
  // request is neither renewed nor reopened. It also comes before the check for room, so a full
  // list still answers true for those already on it.
  if (own.Lists(listed.Id())) return true;
  if (std::ssize(own.listed) >= Friends::kMostFriends) return false;
  own.listed.push_back(listed.Id());
  lister.Save(own);

  // Loaded only after the lister's document is saved. From here the lister's entry stands,
  // whatever becomes of the request.
  Friends theirs = Friends::Of(listed, now);
  if (theirs.Lists(lister.Id())) return true;
  // Each sender has at most one request. A repeated one, as after being removed and added again,
  // is overwritten where it stands: its flag returns to 0 and its time is renewed, but its place
  // in the order stays.
  const auto request = std::ranges::find(theirs.requests, lister.Id(), &FriendRequest::from);
  if (request == theirs.requests.end()) {
    // Kept in the order they first came, so the first answered one is the oldest of those.
    while (std::ssize(theirs.requests) >= Friends::kMostRequests) {
      const auto answered = std::ranges::find(theirs.requests, 1, &FriendRequest::flag);
      // An answered request goes before an unanswered one, however old the latter is. With 100
      // kept and the third the first answered, the third is erased; with none answered, the very
      // first is.
      theirs.requests.erase(answered != theirs.requests.end() ? answered : theirs.requests.begin());
    }
    theirs.requests.push_back({.from = lister.Id(), .sentAt = now});
  } else {
    *request = {.from = lister.Id(), .sentAt = now};
  }
  listed.Save(theirs);
  return true;
}

// Those who named the player as their partner, oldest first.
std::vector<Account> PartnerCandidateAccounts(Call& call) {
  KeepStandings(call);
  std::vector<Account> candidates;
  // The score on this board is the id of the player named as partner, so the accounts at the score
  // of this player's id are those who named them.
  for (const int64_t id : call.accounts.AtScore(Boards::kPartner, call.account.Id(), 0, INT64_MAX)) {
    if (id == call.account.Id()) continue;
    if (std::optional<Account> other = FindPlayer(call, std::to_string(id))) candidates.push_back(*other);
  }
  return candidates;
}

// The real players whom recommendations may name, at most `count` of them: by the gap between their level and
// `level`, and then by age. Each level is read from its board in order, so the walk goes only as far as it must.
std::vector<int64_t> NearestInLevel(Call& call, const Friends& friends, int level, size_t count) {
  std::vector<int64_t> nearest;
  const std::optional<std::pair<int64_t, int64_t>> range = call.accounts.ScoreRange(Boards::kLevel);
  if (!range) return nearest;
  const auto isLeftOut = [&](int64_t id) { return id == call.account.Id() || friends.Lists(id); };
  // Enough that the first ones left after those left out are among them.
  const auto reach = static_cast<int64_t>(count + friends.listed.size() + 1);
  // Walks outward from the player's level. At level 12 on a board that runs from 3 to 40, gap 10
  // reads only level 22, since 2 is below the range, and the walk ends at gap 29, where both -17
  // and 41 lie outside.
  for (int64_t gap = 0; nearest.size() < count; ++gap) {
    const int64_t below = level - gap;
    const int64_t above = level + gap;
    if (below < range->first && above > range->second) break;
    std::vector<int64_t> atGap;
    // At gap 0 both sides are the same level, which is read once, or its players would be named
    // twice.
    for (const int64_t at : gap == 0 ? std::vector{below} : std::vector{below, above}) {
      if (at < range->first || at > range->second) continue;
      for (const int64_t id : call.accounts.AtScore(Boards::kLevel, at, 0, reach)) {
        if (!isLeftOut(id)) atGap.push_back(id);
      }
    }
    // Two levels share a gap, so their players are merged by id before the cut. Without this, the
    // lower level would always come before the higher one.
    std::ranges::sort(atGap);
    for (const int64_t id : atGap) {
      if (nearest.size() == count) break;
      nearest.push_back(id);
    }
  }
  return nearest;
}

}  // namespace

// Clears the counts in the returned copy alone; the account keeps the old ones until a caller
// saves. Commands that change the document load it through here, so that a save never stamps an
// old day's gifts as today's. The lists, the partner and serverGiftsDay outlast the day.
Friends Friends::Of(const Account& account, int64_t now) {
  Friends friends = account.Load<Friends>();
  if (friends.day == DayOf(now)) return friends;
  friends.day = DayOf(now);
  friends.giftedFriends.clear();
  friends.giftedNpcs.clear();
  friends.giftsReceived = 0;
  return friends;
}

bool Friends::Lists(int64_t id) const { return std::ranges::count(listed, id) > 0; }

// For one of the server's own players, List runs a second time with the roles exchanged. The first
// run has saved the sender's list by then, so the second finds the other player on it and leaves
// the sender no request.
void AddFriend(Call& call, std::string_view friendId) {
  Account other = Other(call, friendId);
  if (other.Id() == call.account.Id()) throw Refusal("TEXT_SERVER_FRIEND_SELF", Refusal::Then::Continue);
  if (!List(call.account, other, call.now)) throw Refusal("TEXT_SERVER_FRIENDS_FULL", Refusal::Then::Continue);
  // The server's own players add back, while their lists have room.
  if (IsServerPlayer(other)) List(other, call.account, call.now);
}

// Answering neither removes the request nor lists its sender. The flag makes it one of the first
// to go when List needs room.
void AnswerFriendRequest(Call& call, std::string_view friendId) {
  Friends own = Friends::Of(call.account, call.now);
  const std::optional<int64_t> id = ParseNumber<int64_t>(friendId);
  const auto request = std::ranges::find(own.requests, id.value_or(0), &FriendRequest::from);
  // Text that is no number was searched for as 0 above, so the missing id has to refuse by itself,
  // whatever that search found.
  if (!id || request == own.requests.end()) throw Refusal("TEXT_SERVER_NO_FRIEND_REQUEST", Refusal::Then::Continue);
  request->flag = 1;
  call.account.Save(own);
}

void RemoveFriend(Call& call, std::string_view friendId) {
  Friends own = Friends::Of(call.account, call.now);
  const std::optional<int64_t> id = ParseNumber<int64_t>(friendId);
  if (!id || !own.Lists(*id)) throw Refusal("TEXT_SERVER_NOT_A_FRIEND", Refusal::Then::Continue);
  std::erase(own.listed, *id);
  // A partner has to be a listed friend, so the partner goes with the entry.
  if (own.partner == *id) own.partner = 0;
  call.account.Save(own);
}

void GreetNewcomer(Call& call) {
  Friends own = Friends::Of(call.account, call.now);
  if (own.isGreeted) return;
  own.isGreeted = true;
  // Saved before the greeters are drawn, because List loads this same document and adds requests
  // to it. Saving this copy afterwards would wipe them out.
  call.account.Save(own);

  std::vector<Account> players = ServerPlayers(call);
  // The seed comes from a constant and the account's id, so the draw does not depend on the time
  // of the call.
  RandomSource random(SeedOf(kGreetingSeed, call.account.Id()));
  // A greeter whose list is full does not count, and another is drawn in their place. Each one
  // drawn leaves the pool, so the loop ends even when fewer than two have room.
  for (int greeted = 0; greeted < kGreeters && !players.empty();) {
    const auto chosen = players.begin() + random.Range(0, static_cast<int>(players.size()));
    Account greeter = *chosen;
    players.erase(chosen);
    if (List(greeter, call.account, call.now)) ++greeted;
  }
}

void RegisterPartner(Call& call, std::string_view friendId) {
  Friends own = Friends::Of(call.account, call.now);
  const std::optional<int64_t> id = ParseNumber<int64_t>(friendId);
  // Being listed is not enough: an entry can outlive its player, and one who cannot be found is
  // refused as partner.
  if (!id || !own.Lists(*id) || !FindPlayer(call, friendId)) {
    throw Refusal("TEXT_SERVER_NOT_A_FRIEND", Refusal::Then::Continue);
  }
  own.partner = *id;
  call.account.Save(own);
}

int TakePartnerReward(Call& call, Purse& purse, int rewardRank) {
  Friends own = Friends::Of(call.account, call.now);
  // There is no row past the last step, which refuses further claims once all rewards are taken.
  const PartnerRankData* row = call.content.Shared().GetPartnerRankDatas(own.partnerStep);
  // A second claim of one step comes with the step before.
  if (rewardRank != own.partnerStep || !row) throw Refusal("TEXT_SERVER_PARTNER_REWARD_TAKEN", Refusal::Then::Continue);
  // The sum is the player's own level and those of the players who named them; the partner whom
  // the player chose adds nothing by that choice. Level 20 with two such players at 15 and 10
  // makes 45, which meets a value of 40 but not one of 50.
  int value = purse.Level();
  for (const Account& candidate : PartnerCandidateAccounts(call)) value += LevelOf(call, candidate);
  if (value < row->partnerRankValue) throw Refusal("TEXT_SERVER_PARTNER_RANK_LOW", Refusal::Then::Continue);
  // The rubies go into the caller's purse, which is not settled here.
  purse.Add("RUBY", row->rubyBouns);
  ++own.partnerStep;
  call.account.Save(own);
  return own.partnerStep;
}

std::vector<std::string> AddNpcFriend(Call& call, std::string_view row) {
  Friends own = Friends::Of(call.account, call.now);
  const DummyFriendData* npc = call.content.Shared().GetDummyFriendDatas(std::string(row));
  if (!npc) throw Refusal("TEXT_SERVER_UNKNOWN_PLAYER", Refusal::Then::Continue);
  // Asking again for an NPC friend already held just answers the list, without testing the
  // condition again.
  if (std::ranges::count(own.npcFriends, npc->id) > 0) return own.npcFriends;

  bool isEarned = false;
  if (npc->conditionId == "RANK") {
    // A condition value that is no number becomes the highest int, so a faulty row stays locked
    // instead of opening to everybody. A condition of an unknown kind stays locked too, as
    // isEarned is then never set.
    isEarned = LevelOf(call, call.account) >= ParseNumber<int>(npc->conditionValue).value_or(INT32_MAX);
  } else if (npc->conditionId == "EPISODECLEAR") {
    // Kept while the stage is looked at: the stage lives in it.
    const Episodes episodes = call.account.Load<Episodes>();
    const OpenedStage* stage = episodes.stages.Find(npc->conditionValue);
    isEarned = stage && stage->isClear;
  }
  if (!isEarned) throw Refusal("TEXT_SERVER_NPC_FRIEND_LOCKED", Refusal::Then::Continue);
  own.npcFriends.push_back(npc->id);
  call.account.Save(own);
  return own.npcFriends;
}

// Place and count both start at 1 for the player. Only a higher score pushes the player down, so
// ties share the better place: a score of 500 against 700, 500 and an NPC's 600 gives place 3 of
// 4. Friends who cannot be found are not counted. The document is loaded without Friends::Of,
// since the day's counts play no part.
FriendPlace PlaceAmongFriends(Call& call, int64_t score) {
  const Friends own = call.account.Load<Friends>();
  FriendPlace place;
  const auto meet = [&](int64_t theirs) {
    ++place.count;
    if (theirs > score) ++place.place;
  };
  for (const int64_t id : own.listed) {
    if (const std::optional<Account> other = FindPlayer(call, std::to_string(id))) meet(CardOf(call, *other).termScore);
  }
  for (const std::string& row : own.npcFriends) {
    if (const DummyFriendData* npc = call.content.Shared().GetDummyFriendDatas(row)) {
      meet(call.content.Shared().GetChampionshipCutLineScore(npc->league));
    }
  }
  return place;
}

TextMap<P_LeagueData> FriendCards(Call& call, const Friends& friends) {
  TextMap<P_LeagueData> cards;
  for (const int64_t id : friends.listed) {
    // One who has gone since is left out.
    if (const std::optional<Account> other = FindPlayer(call, std::to_string(id))) {
      cards.Add(std::to_string(id), CardOf(call, *other));
    }
  }
  return cards;
}

// Answered requests are sent too, told apart by their flag. Those whose sender cannot be found are
// skipped here but stay in the document.
std::vector<P_AddFriendData> RequestsOf(Call& call, const Friends& friends) {
  std::vector<P_AddFriendData> requests;
  for (const FriendRequest& request : friends.requests) {
    const std::optional<Account> other = FindPlayer(call, std::to_string(request.from));
    if (!other) continue;
    const Profile profile = other->Load<Profile>();
    requests.push_back({.userId = std::to_string(request.from),
                        .nickname = profile.nickname,
                        .picture = profile.picture,
                        .flag = request.flag,
                        .sendTime = request.sentAt});
  }
  return requests;
}

TextMap<P_LeagueData> Recommendations(Call& call, const Friends& friends) {
  const int level = LevelOf(call, call.account);
  const std::vector<Account> serverPlayers = ServerPlayers(call);
  KeepStandings(call);
  TextMap<P_LeagueData> cards;
  for (const int64_t id : NearestInLevel(call, friends, level, Friends::kRecommendations)) {
    cards.Add(std::to_string(id), CardOf(call, call.accounts.Known(id)));
  }
  if (cards.size() >= Friends::kRecommendations) return cards;

  // The server's own players after the real ones, also by the gap in level and then by age.
  struct Candidate {
    int levelGap;
    int64_t id;
    Account account;
  };
  std::vector<Candidate> candidates;
  for (const Account& other : serverPlayers) {
    if (other.Id() == call.account.Id() || friends.Lists(other.Id()) || IsDeletionRequested(other)) continue;
    if (other.Load<Profile>().nickname.empty()) continue;  // Not past the title yet.
    candidates.push_back({std::abs(LevelOf(call, other) - level), other.Id(), other});
  }
  const auto order = [](const Candidate& c) { return std::tuple(c.levelGap, c.id); };
  // The server's own players only fill what is left: after two real ones there is room for three,
  // or for fewer if there are fewer candidates.
  const size_t count = std::min<size_t>(candidates.size(), Friends::kRecommendations - cards.size());
  // Only the first `count` need to be in order. The id settles equal gaps, which keeps the choice
  // the same from call to call.
  std::ranges::partial_sort(candidates, candidates.begin() + static_cast<std::ptrdiff_t>(count), {}, order);
  for (size_t index = 0; index < count; ++index) {
    cards.Add(std::to_string(candidates[index].id), CardOf(call, candidates[index].account));
  }
  return cards;
}

TextMap<P_LeagueData> PartnerCard(Call& call, const Friends& friends) {
  TextMap<P_LeagueData> card;
  // A partner of 0 means none. One no longer listed is not shown either, and the card stays empty.
  if (friends.partner == 0 || !friends.Lists(friends.partner)) return card;
  if (const std::optional<Account> partner = FindPlayer(call, std::to_string(friends.partner))) {
    card.Add(std::to_string(friends.partner), CardOf(call, *partner));
  }
  return card;
}

TextMap<P_LeagueData> PartnerCandidates(Call& call) {
  TextMap<P_LeagueData> candidates;
  for (const Account& other : PartnerCandidateAccounts(call)) {
    candidates.Add(std::to_string(other.Id()), CardOf(call, other));
  }
  return candidates;
}

// Goes through every account that holds the server player's document and looks into its list. The
// plain load will do, because the turn of the day does not change whom a player lists.
std::vector<Account> ServerPlayersListing(Call& call, int64_t id) {
  std::vector<Account> listing;
  for (const Account& other : call.accounts.Holding(ServerPlayer::kDocumentName)) {
    if (other.Load<Friends>().Lists(id)) listing.push_back(other);
  }
  return listing;
}

}  // namespace tambrel::server
