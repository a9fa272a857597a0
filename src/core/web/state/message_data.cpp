/*
 * Represents inbox entries, whether sent by the server or made locally from an advertisement
 * offer. Both constructors fill the same fields, so the getters and badge checks treat the two
 * alike except where isAd is tested. Names and texts are stored raw and translated on each read.
 * Badges depend on the message type, the opening time, the rewards and the confirmations kept in
 * GameOptions.
 */
#include "core/web/state/message_data.h"

#include <algorithm>

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/base62.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

std::string Localised(const std::string& textOrKey) {
  return textOrKey.starts_with("TEXT_") ? TextDataManager::GetText(textOrKey) : textOrKey;
}

std::vector<std::string> RewardList(std::string_view rewards) {
  return rewards.empty() ? std::vector<std::string>() : Split(rewards, ',');
}

}  // namespace

MessageData::MessageType MessageData::ConvertMsgIdToMessageType(std::string_view word) {
  if (word == "FRIEND" || word == "INGAMEFRIEND" || word == "NPCFRIEND") return MessageType::Friend;
  if (word == "INVITE") return MessageType::Invite;
  if (word == "SYSTEM") return MessageType::System;
  if (word == "PACKAGE") return MessageType::Package;
  return MessageType::None;
}

// The time is read from the id member, since the parameter has been moved from by then. An id
// "1aZ_7" yields the digits "1aZ"; without a '_' the whole id is converted.
MessageData::MessageData(std::string messageId, const P_Message& message)
    : id(std::move(messageId)),
      sender(message.sender),
      messageType(ConvertMsgIdToMessageType(message.type)),
      leftSec(DeadlineIn(message.leftSec)),
      time(Base62::FromBase62(id.substr(0, id.find('_')))),
      rewards(RewardList(message.reward)),
      etc(OrEmpty(message.etc)),
      nickName(message.nickname),
      title(message.title),
      text(message.text) {}

MessageData::MessageData(const AdvertisementData& offer)
    : id(std::to_string(offer.id)),
      sender("NPC_1"),
      messageType(MessageType::Friend),
      isAd(true),
      rewards(RewardList(offer.reward)),
      nickName("TEXT_OBJECT_NAME_NPC_1"),
      title("TEXT_AD_LETTER_TITLE"),
      text("TEXT_AD_LETTER_DESC") {}

std::string MessageData::GetNickName() const { return Localised(nickName); }
std::string MessageData::GetTitle() const { return Localised(title); }
std::string MessageData::GetText() const { return Localised(text); }

bool MessageData::IsFromNpc() const { return Util::ParseInt(sender) < 1; }

bool MessageData::IsOpenMessage() const {
  const std::string openTime = GetEtcValue("OPENTIME");
  if (openTime.empty()) return true;
  // OPENTIME is in seconds and the server clock in milliseconds, hence the factor. A missing entry
  // reads as "0" and so counts as open.
  return static_cast<float>(Util::ParseLong(openTime)) < static_cast<float>(GameData::Get().GetServerTimeMS()) * 0.001f;
}

bool MessageData::IsBadgedLatterMessage() const {
  return messageType == MessageType::Friend && IsOpenMessage() && !(isAd && GameOptions::IsConfirmedSystemMessage(id));
}

// Types None and Package count as system messages too. One with rewards keeps its badge even after
// it has been confirmed; one without loses it then.
bool MessageData::IsBadgedSystemMessage() const {
  return IsSystemMessage() && (!rewards.empty() || !GameOptions::IsConfirmedSystemMessage(id));
}

bool MessageData::IsExceptionReward() const {
  return std::ranges::any_of(rewards, [](const std::string& reward) { return Contains(reward, "GIFTBOX"); });
}

}  // namespace tambrel
