/*
 * Keeps the inbox messages and their badge count, and supplies photos and details of other users.
 * ParseMessageData puts the current advertisement, if there is one, ahead of the server's messages
 * and counts it as one more message.
 */
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/message_data.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace tambrel {

void GameData::ParseMessageData(const WireMap<P_Message>& messages) {
  if (messages) messageList = MakeRecords<MessageData>(*messages);
  const auto offer = GetAdData(AdvertisementData::eAdType::AD);
  // When the answer has no messages the old list stays, and the offer may already be in it. The id
  // check then prevents a second copy and a second count.
  if (!offer || FindRecord(messageList, &MessageData::id, std::to_string(offer->id))) return;
  messageList.insert(messageList.begin(), std::make_shared<MessageData>(*offer));
  messageCount = Saturate(int64_t{messageCount} + 1);
}

void GameData::RemoveMessageData(std::string_view ids) {
  // The ids are separated by commas, and an id that matches no message removes nothing.
  for (const std::string& id : Split(ids, ',')) std::erase(messageList, FindRecord(messageList, &MessageData::id, id));
}

int GameData::GetMessageBadgeCount() const {
  // Until the inbox has been loaded, the server's count stands in.
  if (messageList.empty()) return messageCount;
  return static_cast<int>(std::ranges::count_if(messageList, [](const auto& message) {
    return message->IsBadgedLatterMessage() || message->IsBadgedInviteMessage() || message->IsBadgedSystemMessage();
  }));
}

std::string GameData::GetUserPhotoUrl(const std::string& userId) const {
  // Championship data comes first, then the guild's members; a user found in neither gets an empty
  // text.
  if (const auto user = GetChampionshipUserData(userId)) return user->photoUrl;
  const auto member = guildData ? guildData->GetGuildMemberData(userId) : nullptr;
  return member ? member->photoUrl : "";
}

void GameData::ParseUserDetailData(const std::string& infoType, const std::string& userId,
                                   const std::optional<P_LeagueData>& user,
                                   const WireList<P_BeforeSeasnoData>& seasons) {
  // Both checks come before the first write, so a failed answer leaves the previous details whole.
  if (infoType.empty()) return Log::Error("infoType_p is NULL");
  if (!user) return Log::Error("P_TBLeagueData is NULL");
  userDetailType = infoType;
  userDetailData = std::make_shared<GameUserData>(userId, *user, OrEmpty(seasons));
}

}  // namespace tambrel
