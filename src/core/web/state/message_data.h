#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/state/advertisement_data.h"
#include "records/social_payloads.h"

namespace tambrel {

// One message of the inbox.
struct MessageData {
  enum class MessageType { None, Friend, Invite, System, Package };

  static MessageType ConvertMsgIdToMessageType(std::string_view word);

  MessageData(std::string id, const P_Message& message);
  // The letter that offers a reward for watching an advertisement.
  explicit MessageData(const AdvertisementData& offer);

  // In the player's language, where the server sent a text key.
  std::string GetNickName() const;
  std::string GetTitle() const;
  std::string GetText() const;

  bool IsFromNpc() const;
  std::string GetEtcValue(std::string_view key) const { return etc.ValueOr(key, "0"); }
  // A letter may be sealed until some time.
  bool IsOpenMessage() const;
  bool IsSystemMessage() const { return messageType != MessageType::Friend && messageType != MessageType::Invite; }
  // Whether it counts towards the badge of the letter, invitation or system tab.
  bool IsBadgedLatterMessage() const;
  bool IsBadgedInviteMessage() const { return messageType == MessageType::Invite; }
  bool IsBadgedSystemMessage() const;
  // Whether a gift box is among the rewards.
  bool IsExceptionReward() const;

  std::string id;
  std::string sender;
  MessageType messageType;
  // The deadline at which it expires.
  int leftSec = 0;
  // The base-62 number at the head of the id.
  int64_t time = 0;
  bool isAd = false;
  // "GOLD:500"
  std::vector<std::string> rewards;
  TextMap<std::string> etc;

 private:
  std::string nickName;
  std::string title;
  std::string text;
};

}  // namespace tambrel
