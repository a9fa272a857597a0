/*
 * Links the calling account to identities on outside platforms, drops such links, and finds other
 * players by them. LinkPlatform records a link on the account once the platform's token is
 * verified, and FindPlatformFriends looks up Facebook links to turn platform ids into account ids.
 */
#include <algorithm>

#include "records/social_records.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

constexpr int kLinked = 0;
constexpr int kRefused = 1;
constexpr size_t kLongestPlatformId = 128;
constexpr ePlatformType kPlatforms[] = {ePlatformType::FaceBook, ePlatformType::Twitter, ePlatformType::Gpgs,
                                        ePlatformType::GameCenter};

ToC_LINK_PLATFORM LinkPlatform(Call& call, const ToS_LINK_PLATFORM& request) {
  std::vector<P_LinkPlatformStatus> states;
  for (const P_LinkPlatform& link : OrEmpty(request.linkPlatforms)) {
    const std::string& id = link.platformUserId;
    // One malformed entry ends the whole request, whereas a failed proof of ownership marks only
    // its own entry as refused.
    if (std::ranges::count(kPlatforms, link.platformType) == 0 || id.empty() || id.size() > kLongestPlatformId) {
      throw MalformedRequest();
    }
    // Without the service's word, anybody could claim the account, and be signed in as its owner on a new device.
    const bool isLinked = IsOwnedBySender(call.verifiers, link.platformType, id, link.platformAccessToken) &&
                          call.account.Link(link.platformType, id);
    // Refused covers both a token that does not prove ownership, in which case Link is not even
    // called, and a Link that returns false.
    states.push_back({link.platformType, isLinked ? kLinked : kRefused});
  }
  return {.userId = std::to_string(call.account.Id()), .linkStates = states};
}

ToC_LOGOUT_PLATFORM UnlinkPlatform(Call& call, const ToS_LOGOUT_PLATFORM& request) {
  call.account.Unlink(request.platformType);
  return {};
}

// Names the players among the sender's friends on the social network.
ToC_PLATFORM_FRIEND_LIST FindPlatformFriends(Call& call, const ToS_PLATFORM_FRIEND_LIST& request) {
  std::vector<P_PlatformFriendList> players;
  for (const P_PlatformFriendList& entry : OrEmpty(request.friendList)) {
    // Friends without a linked account are left out, so the answer can be shorter than the
    // request; the platform id goes back beside the account id to keep them matched.
    if (const auto account = call.accounts.FindLinked(ePlatformType::FaceBook, entry.platformUserId)) {
      players.push_back({entry.platformUserId, std::to_string(account->Id())});
    }
  }
  return {.friendList = players};
}

}  // namespace

void AddPlatformCommands(CommandTable& commands) {
  commands.Add(LinkPlatform);
  commands.Add(UnlinkPlatform);
  commands.Add(FindPlatformFriends);
}

}  // namespace tambrel::server
