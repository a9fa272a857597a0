#include "server/sign_in.h"

#include <algorithm>
#include <vector>

#include "engine/base/strings.h"
#include "server/asset_files.h"
#include "server/game/deletion.h"
#include "server/refusal.h"
#include "server/store/secrets.h"

namespace tambrel::server {
namespace {

struct OutsideId {
  ePlatformType platform;
  std::string id;
};

// An id that is unknown here gets no new account in its place: the client would store that one over the only copy of
// a password that is still good on the server it came from. The player may choose to do that.
Refusal UnknownAccount() {
  Refusal offer("TEXT_SERVER_UNKNOWN_ACCOUNT", Refusal::Then::Continue);
  offer.popup.button = "TEXT_SERVER_NEW_ACCOUNT,NEWGAME";
  offer.popup.close = "TEXT_COMMON_CANCEL,RESTART";
  return offer;
}

std::vector<OutsideId> OutsideIdsIn(const ToS_AUTH& request) {
  std::vector<OutsideId> ids;
  for (const auto& [platform, id] : {std::pair{request.platformType, OrEmpty(request.platformUserId)},
                                     std::pair{request.platformType02, OrEmpty(request.platformUserId02)}}) {
    if (!id.empty()) ids.push_back({platform, id});
  }
  return ids;
}

// A new device finds its account by an outside one only on the word of that service: the id alone would sign anybody
// in as its owner. The popup leads back to the title, where a new game can start.
std::vector<OutsideId> VerifiedOutsideIds(const ToS_AUTH& request, const OutsideVerifiers& verifiers) {
  std::vector<OutsideId> ids = OutsideIdsIn(request);
  const auto isOwned = [&](const OutsideId& id) { return IsOwnedBySender(verifiers, id.platform, id.id, {}); };
  if (!std::ranges::all_of(ids, isOwned)) throw Refusal("TEXT_SERVER_OUTSIDE_UNCONFIRMED", Refusal::Then::Restart);
  return ids;
}

std::optional<Account> FindLinked(const std::vector<OutsideId>& ids, AccountStore& accounts) {
  for (const OutsideId& id : ids) {
    if (std::optional<Account> account = accounts.FindLinked(id.platform, id.id)) return account;
  }
  return std::nullopt;
}

// The hash that the password matches, of those that the account keeps.
std::string MatchingHash(const ToS_AUTH& request, int64_t id, const SignInDesk& desk) {
  std::vector<std::string> hashes;
  desk.inTurn([&](int64_t) { hashes = desk.accounts.PasswordHashes(id); });
  const std::optional<size_t> match = FindPasswordHash(request.password, hashes);
  if (!match) throw UnknownAccount();
  return hashes[*match];
}

// A new device's, under the salt of the account that its outside account is linked to, if it is.
std::string NewDeviceHash(const std::string& password, const std::vector<OutsideId>& outsideIds,
                          const SignInDesk& desk) {
  std::string like;
  if (!outsideIds.empty()) {
    desk.inTurn([&](int64_t) {
      const std::optional<Account> known = FindLinked(outsideIds, desk.accounts);
      const std::vector<std::string> hashes =
          known ? desk.accounts.PasswordHashes(known->Id()) : std::vector<std::string>{};
      if (!hashes.empty()) like = hashes.front();
    });
  }
  return HashPassword(password, like);
}

}  // namespace

ToC_AUTH SignIn(const ToS_AUTH& request, const SignInDesk& desk) {
  const bool isNewDevice = request.userId.empty() || request.userId == "-1";
  const int64_t id = isNewDevice ? 0 : ParseNumber<int64_t>(request.userId).value_or(0);
  const std::vector<OutsideId> outsideIds =
      isNewDevice ? VerifiedOutsideIds(request, desk.verifiers) : std::vector<OutsideId>{};
  const std::string password = isNewDevice ? MakeSecret() : request.password;
  const std::string hash = isNewDevice ? NewDeviceHash(password, outsideIds, desk) : MatchingHash(request, id, desk);

  ToC_AUTH answer;
  desk.inTurn([&](int64_t now) {
    std::optional<Account> known = isNewDevice ? FindLinked(outsideIds, desk.accounts) : desk.accounts.Unlock(id, hash);
    // The account went, or dropped that password for a newer device's, since the match.
    if (!isNewDevice && !known) throw UnknownAccount();
    if (isNewDevice && known) known->AddPasswordHash(hash);
    const bool isNew = !known;
    Account account = known ? *known : desk.accounts.Create(hash);
    const bool startsAfresh = isNew || CarryOutDueDeletion(account, now);
    answer = {
        .userId = account.Id(),
        .gameUrl = desk.address,
        .assetUrl = desk.address + std::string(kAssetFolder),
        .assetVer = std::string(kAssetVersion),
        .supportUrl = desk.address + std::string(kAssetFolder) + std::string(kAssetVersion) + "/Pages/help.html",
        .commSvrAddr = desk.sockets.GetAddresses().community,
        .commSvrKey = desk.sockets.OpenCommunity(account.Id()),
        .accessToken = desk.sessions.Open(account.Id()),
        .newUser = startsAfresh ? 1 : 0,
        .password = password,
        .serverKind = "LOCAL",
    };
  });
  return answer;
}

}  // namespace tambrel::server
