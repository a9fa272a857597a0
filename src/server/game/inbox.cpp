/*
 * Keeps a player's letters as one document of the account and pays out what they carry. Inbox::Of
 * hands out a copy without lapsed letters, and changes to that copy last only once it is saved.
 * Letters come in through PostTo or DeliverDueLetters and leave through AcceptLetters, which pays
 * into the caller's purse. Gift limits live in the separate Friends document, so sending a gift
 * changes both documents, on both sides when the friend is a player.
 */
#include "server/game/inbox.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "server/game/calendar.h"
#include "server/game/friends.h"
#include "server/game/game_content.h"
#include "server/game/players.h"
#include "server/game/profile.h"
#include "server/game/seed.h"
#include "server/refusal.h"

namespace tambrel::server {
namespace {

// Stands in for an id in AcceptLetters. It cannot be mistaken for one, since each id from Post has
// a '-' before its serial.
constexpr std::string_view kAllFromFriends = "FRIEND_ALLRWD";
// As a reward this is no amount: what the box holds is drawn when the letter is accepted.
constexpr std::string_view kGiftBox = "GIFTBOX";
constexpr int64_t kWelcomeSeconds = 30 * kDay;
constexpr std::string_view kWelcomeReward = "GOLD:3000,RUBY:30,SPECIALTICKET:2,BESTBOXTICKET:1";
// What an NPC friend sends back for a gift.
constexpr std::string_view kNpcThanks = "GOLD:300";

// A gift box: gold in most, a special ticket in one of eight.
constexpr int kTicketOneIn = 8;
constexpr int kLeastGold = 100;
constexpr int kMostGold = 500;
constexpr int kGoldStep = 50;

// Puts each digit in front of the last, so 62 gives "0", then "10". The loop runs once even for 0,
// which gives "0" and not an empty text.
std::string Base62(uint64_t value) {
  constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[value % kDigits.size()]);
    value /= kDigits.size();
  } while (value > 0);
  return digits;
}

// What "FRIEND_ALLRWD" sweeps up: gifts and NPC thanks, but neither system letters nor
// invitations.
bool IsFromFriend(const Letter& letter) { return letter.type == "FRIEND" || letter.type == "NPCFRIEND"; }

// Folds the text byte by byte, so the order of its characters matters. The cast gives bytes above
// 127 the same value whether or not char is signed.
uint32_t SeedOfText(std::string_view text) {
  uint32_t seed = 1;
  for (const char c : text) seed = SeedOf(seed, static_cast<unsigned char>(c));
  return seed;
}

// A gift from one player to another, with the sender's face.
Letter Gift(const Account& sender, int64_t now) {
  // Name and picture are copied into the letter, so a later change of profile does not alter a
  // gift already sent.
  const Profile profile = sender.Load<Profile>();
  return {.type = "FRIEND",
          .sender = std::to_string(sender.Id()),
          .nickname = profile.nickname,
          .title = "TEXT_SERVER_LETTER_GIFT_TITLE",
          .text = "TEXT_SERVER_LETTER_GIFT_TEXT",
          .reward = std::string(kGiftBox),
          .expiresAt = now + Inbox::kGiftSeconds,
          .etc = TextMap<std::string>{{"ICON", profile.picture}}};
}

// Loads and saves the inbox by itself. A caller that holds its own Inbox of the same account must
// post to that one instead, or its later save would drop this letter.
void PostTo(Account& account, int64_t now, Letter letter) {
  Inbox inbox = Inbox::Of(account, now);
  inbox.Post(now, std::move(letter));
  account.Save(inbox);
}

// Only the player's own NPC friends are searched: "3" finds the listed row whose npcID is "NPC_3".
// Null when none matches.
const DummyFriendData* NpcFriendOf(Call& call, const Friends& friends, std::string_view number) {
  for (const std::string& row : friends.npcFriends) {
    const DummyFriendData* npc = call.content.Shared().GetDummyFriendDatas(row);
    if (npc && npc->npcID == "NPC_" + std::string(number)) return npc;
  }
  return nullptr;
}

}  // namespace

Inbox Inbox::Of(const Account& account, int64_t now) {
  Inbox inbox = account.Load<Inbox>();
  // The owner is not among the stored fields, so it is set on each load; Post needs it for the
  // ids.
  inbox.owner = account.Id();
  std::vector<std::string> expired;
  // Ids are gathered first and removed afterwards, as removing would disturb the loop over the
  // same map. A letter lapses at the very second of expiresAt.
  for (const auto& [id, letter] : inbox.letters) {
    if (letter.expiresAt <= now) expired.push_back(id);
  }
  for (const std::string& id : expired) inbox.letters.Remove(id);
  return inbox;
}

std::string Inbox::Post(int64_t now, Letter letter) {
  // At second 1 the first letter of owner 42 gets "G8_42-1", 1000 being "G8" in base 62. The
  // serial is stored with the inbox and only rises, so letters of one second still differ.
  const std::string id = fmt::format("{}_{}-{}", Base62(static_cast<uint64_t>(now) * 1000), owner, ++serial);
  letters.Add(id, std::move(letter));
  return id;
}

TextMap<P_Message> Inbox::Listed(int64_t now) const {
  TextMap<P_Message> listed;
  for (const auto& [id, letter] : letters) {
    listed.Add(id, {.type = letter.type,
                    .sender = letter.sender,
                    .nickname = letter.nickname,
                    .title = letter.title,
                    .text = letter.text,
                    .reward = letter.reward,
                    .leftSec = letter.expiresAt - now,
                    .etc = letter.etc});
  }
  return listed;
}

int Inbox::BadgeCount() const { return static_cast<int>(letters.size()); }

void DeliverDueLetters(Call& call) {
  Inbox inbox = Inbox::Of(call.account, call.now);
  if (!inbox.isWelcomed) {
    // The flag is stored by the same save as the letter, so the welcome comes once even after the
    // letter is gone.
    inbox.isWelcomed = true;
    inbox.Post(call.now, {.type = "SYSTEM",
                          .nickname = "TEXT_OBJECT_NAME_NPC_1",
                          .title = "TEXT_SERVER_LETTER_WELCOME_TITLE",
                          .text = "TEXT_SERVER_LETTER_WELCOME_TEXT",
                          .reward = std::string(kWelcomeReward),
                          .expiresAt = call.now + kWelcomeSeconds});
  }

  // Each of the server's own players who lists the player sends a gift a day.
  Friends friends = Friends::Of(call.account, call.now);
  if (friends.serverGiftsDay != DayOf(call.now)) {
    // The day is noted before the gifts are posted: if the limit below cuts them short, the rest
    // are not made up later that day.
    friends.serverGiftsDay = DayOf(call.now);
    for (const Account& sender : ServerPlayersListing(call, call.account.Id())) {
      if (friends.giftsReceived >= Friends::kMostGiftsReceived) break;
      ++friends.giftsReceived;
      inbox.Post(call.now, Gift(sender, call.now));
    }
    call.account.Save(friends);
  }
  // Saved on each call, which also makes the removal of lapsed letters last.
  call.account.Save(inbox);
}

std::string DrawGiftBox(Call& call, std::string_view letterId) {
  // Seeded by player and letter alone, so the same letter holds the same thing however often it is
  // asked.
  RandomSource random(SeedOf(call.account.Id(), SeedOfText(letterId)));
  if (random.Range(0, kTicketOneIn) == 0) return "SPECIALTICKET:1";
  // Draws 2 to 10 steps of 50, which makes 100 to 500 gold.
  return fmt::format("GOLD:{}", random.Range(kLeastGold / kGoldStep, kMostGold / kGoldStep + 1) * kGoldStep);
}

GiftAnswer SendGift(Call& call, int kind, std::string_view friendId) {
  if (kind == 2) throw Refusal("TEXT_SERVER_NO_SOCIAL_NETWORK", Refusal::Then::Continue);
  if (kind != 0 && kind != 1) throw MalformedRequest();
  Friends own = Friends::Of(call.account, call.now);
  if (own.GiftsLeft() < 1) throw Refusal("TEXT_SERVER_NO_GIFTS_LEFT", Refusal::Then::Continue);

  if (kind == 1) {
    const DummyFriendData* npc = NpcFriendOf(call, own, friendId);
    if (!npc) throw Refusal("TEXT_SERVER_NOT_A_FRIEND", Refusal::Then::Continue);
    const std::string number(friendId);
    if (std::ranges::count(own.giftedNpcs, number) > 0) {
      throw Refusal("TEXT_SERVER_GIFT_SENT_TODAY", Refusal::Then::Continue);
    }
    own.giftedNpcs.push_back(number);
    call.account.Save(own);
    PostTo(call.account, call.now,
           {.type = "NPCFRIEND",
            .sender = npc->npcID,
            .nickname = "TEXT_OBJECT_NAME_" + npc->npcID,
            .title = "TEXT_SERVER_LETTER_NPC_THANKS_TITLE",
            .text = "TEXT_SERVER_LETTER_NPC_THANKS_TEXT",
            .reward = std::string(kNpcThanks),
            .expiresAt = call.now + Inbox::kGiftSeconds,
            .etc = TextMap<std::string>{{"ICON", npc->npcID}}});
    return {.friends = own};
  }

  const std::optional<int64_t> id = ParseNumber<int64_t>(friendId);
  std::optional<Account> receiver = FindPlayer(call, friendId);
  if (!id || !receiver || !own.Lists(*id)) throw Refusal("TEXT_SERVER_NOT_A_FRIEND", Refusal::Then::Continue);
  // Written from the parsed number and not from the text sent, so that a friend has a single
  // spelling in giftedFriends.
  const std::string key = std::to_string(*id);
  if (std::ranges::count(own.giftedFriends, key) > 0) {
    throw Refusal("TEXT_SERVER_GIFT_SENT_TODAY", Refusal::Then::Continue);
  }
  Friends theirs = Friends::Of(*receiver, call.now);
  // Returns before anything is changed, so the sender keeps the gift and may still send this
  // friend one today.
  if (theirs.giftsReceived >= Friends::kMostGiftsReceived) {
    return {.friends = own, .receivedByFriend = theirs.giftsReceived};
  }
  ++theirs.giftsReceived;
  receiver->Save(theirs);
  PostTo(*receiver, call.now, Gift(call.account, call.now));
  own.giftedFriends.push_back(key);
  call.account.Save(own);
  return {.friends = own, .receivedByFriend = theirs.giftsReceived};
}

std::vector<std::string> AcceptLetters(Call& call, Purse& purse, std::string_view id) {
  Inbox inbox = Inbox::Of(call.account, call.now);
  std::vector<std::string> taken;
  if (id == kAllFromFriends) {
    // With no friends' letters waiting, the answer is an empty list and no refusal.
    for (const auto& [letterId, letter] : inbox.letters) {
      if (IsFromFriend(letter)) taken.push_back(letterId);
    }
  } else if (inbox.letters.contains(id)) {
    taken.emplace_back(id);
  } else {
    // Taken already, another player's, or the advertisement's, which its video pays.
    throw Refusal("TEXT_SERVER_NO_LETTER", Refusal::Then::Continue);
  }

  for (const std::string& letterId : taken) {
    // A reference into the inbox: it ends with the Remove below, so the reward has to be paid
    // before that.
    const Letter& letter = *inbox.letters.Find(letterId);
    // An invitation pays nothing: it is only deleted.
    if (letter.reward == kGiftBox) {
      purse.AddReward(DrawGiftBox(call, letterId));
    } else if (letter.type != "INVITE") {
      purse.AddReward(letter.reward);
    }
    inbox.letters.Remove(letterId);
  }
  call.account.Save(inbox);
  return taken;
}

void PostRoomInvitation(Call& call, Account& invitee, int roomNumber) {
  const Profile inviter = call.account.Load<Profile>();
  // Carries no reward. AcceptLetters knows it by the type "INVITE" and deletes it without paying.
  PostTo(invitee, call.now,
         {.type = "INVITE",
          .sender = std::to_string(call.account.Id()),
          .nickname = inviter.nickname,
          .text = "TEXT_SERVER_LETTER_INVITE_TEXT",
          .expiresAt = call.now + Inbox::kInviteSeconds,
          .etc = TextMap<std::string>{{"INVITETYPE", "GAME"},
                                      {"ROOMNUMBER", std::to_string(roomNumber)},
                                      {"GUILDNAME", inviter.nickname},
                                      {"ICON", inviter.picture}}});
}

}  // namespace tambrel::server
