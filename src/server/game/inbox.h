#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/social_payloads.h"
#include "server/command_table.h"
#include "server/game/friends.h"
#include "server/game/purse.h"

namespace tambrel::server {

// A message kept for the player. Names, titles and texts that begin with "TEXT_" are read in the player's language.
struct Letter {
  std::string type;  // "FRIEND", "NPCFRIEND", "SYSTEM" or "INVITE".
  std::string sender;
  std::string nickname;
  std::string title;
  std::string text;
  std::string reward;  // "GOLD:500,RUBY:10", or "GIFTBOX".
  int64_t expiresAt = 0;
  TextMap<std::string> etc;
  JSON_FIELDS(type, sender, nickname, title, text, reward, expiresAt, etc);
};

// The player's messages, by id: the base-62 milliseconds of its sending, "_" and a serial, which holds the owner's id
// so that no two players' messages share one.
struct Inbox {
  static constexpr std::string_view kDocumentName = "inbox";
  static constexpr int64_t kGiftSeconds = 7 * 24 * 3600;
  static constexpr int64_t kInviteSeconds = 10 * 60;

  // Without the messages that have expired.
  static Inbox Of(const Account& account, int64_t now);

  // Answers the new message's id.
  std::string Post(int64_t now, Letter letter);
  TextMap<P_Message> Listed(int64_t now) const;
  // The messages that the lobby's badge counts.
  int BadgeCount() const;

  TextMap<Letter> letters;
  int serial = 0;
  bool isWelcomed = false;
  JSON_FIELDS(letters, serial, isWelcomed);

  int64_t owner = 0;
};

// Leaves a newcomer the welcome letter, once, and the server's own friends' gifts of the day.
void DeliverDueLetters(Call& call);

// What the gift box of a letter holds: mostly gold, now and then a special ticket.
std::string DrawGiftBox(Call& call, std::string_view letterId);

// The sender's lists after a gift, and how many gifts the friend has had today.
struct GiftAnswer {
  Friends friends;
  int receivedByFriend = 0;
};
// Today's gift to a listed friend (kind 0) or to an NPC friend by its number (kind 1), which answers with a letter of
// gold. Refuses anything else. A friend who has had 30 today takes no more, and then nothing is spent.
GiftAnswer SendGift(Call& call, int kind, std::string_view friendId);

// Pays a message once and deletes it, or every open letter of friends for "FRIEND_ALLRWD"; an invitation is only
// deleted. Answers the ids deleted. Refuses an id that is not among the player's messages.
std::vector<std::string> AcceptLetters(Call& call, Purse& purse, std::string_view id);

// Posts an invitation into a room, from the inviter to the invitee.
void PostRoomInvitation(Call& call, Account& invitee, int roomNumber);

}  // namespace tambrel::server
