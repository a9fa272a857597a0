/*
 * Keeps the table of outside accounts, the player's and friends' alike, and answers questions
 * about it. The table is keyed by account id alone, so `me` and the platform type tell the entries
 * apart. The services' sign-ins fill it, their sign-outs remove from it, and SignOut picks the
 * right one by type.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "core/app/deployment.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/app/util.h"
#include "engine/base/utf8.h"
#include "engine/scene/single_instance.h"
#include "records/social_payloads.h"

namespace tambrel {

DEFINE_COMPONENT(PelvaneManager) {}

Ref<PelvaneManager> PelvaneManager::Instance() { return LastingInstance<PelvaneManager>("PelvaneManager"); }

void PelvaneManager::OnCreate() { ClaimInstance(*this); }

// Friends count here too, whereas GetMyPlatformData looks only at the player's own entries.
bool PelvaneManager::HasEntryOf(ePlatformType type) const {
  return std::ranges::any_of(platformFriendDic,
                             [type](const auto& entry) { return entry.second.platformtype == type; });
}

const PlatformFriendsData* PelvaneManager::GetMyPlatformData(std::optional<ePlatformType> type) const {
  for (const auto& [id, account] : platformFriendDic) {
    // The pointer leads into the table, so it must not be used after that entry is removed.
    if (account.me && (!type || account.platformtype == *type)) return &account;
  }
  return nullptr;
}

P_LinkPlatform PelvaneManager::ToLinkPlatformData(const PlatformFriendsData& account) {
  // Only a FaceBook account carries a live access token, read at the moment of the call. The
  // others send the configured placeholder.
  const bool hasToken = account.platformtype == ePlatformType::FaceBook;
  return {.platformType = account.platformtype,
          .platformUserId = account.id,
          .platformAccessToken =
              hasToken ? SocialNetwork::Current().AccessToken() : Deployment::Current().placeholderLinkToken,
          .forceLink = 0};
}

std::vector<P_LinkPlatform> PelvaneManager::GetMyPlatformDataToLinkPlatformData(ePlatformType type) const {
  std::vector<P_LinkPlatform> rows;
  for (const auto& [id, account] : platformFriendDic) {
    if (account.me && account.platformtype == type) rows.push_back(ToLinkPlatformData(account));
  }
  return rows;
}

void PelvaneManager::DeleteMyPlatformData(ePlatformType type) {
  RemoveLastEntry([type](const PlatformFriendsData& account) { return account.me && account.platformtype == type; });
}

// With matches at the first and third entries, only the third goes. Its id is copied and removed
// after the loop, so the table does not change while it is being walked.
void PelvaneManager::RemoveLastEntry(const std::function<bool(const PlatformFriendsData&)>& matches) {
  std::optional<std::string> last;
  for (const auto& [id, account] : platformFriendDic) {
    if (matches(account)) last = id;
  }
  if (last) platformFriendDic.Remove(*last);
}

void PelvaneManager::SignOut(ePlatformType type) {
  switch (type) {
    case ePlatformType::FaceBook: return FacebookLogout();
    case ePlatformType::Twitter: return TwitterLogOut();
    case ePlatformType::Gpgs:
    case ePlatformType::GameCenter: return GpgsAndGameCenterLogout();
    case ePlatformType::None: return;
  }
}

std::string PelvaneManager::GetValidNickname(std::string_view text) {
  // Cleaning comes before cutting, so removed characters do not use up the limit. The limit counts
  // UTF-16 units, of which an emoji usually takes two or more.
  return std::string(TruncateUtf16(Util::GetValidNickname(text), Util::NICKNAME_LENGTH_LIMIT));
}

// Emptied before the call, so the callback may set a successor and is not itself called twice.
void PelvaneManager::SendInitCompleteCallback(bool isSuccess) { std::exchange(onInitComplete, {})(isSuccess); }

}  // namespace tambrel
