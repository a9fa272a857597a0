#include "server/sign_in.h"

#include "engine/base/strings.h"
#include "server/asset_files.h"
#include "server/game/deletion.h"
#include "server/refusal.h"
#include "server/store/secrets.h"

namespace tambrel::server {
namespace {

// An id that is unknown here gets no new account in its place: the client would store that one over the only copy of
// a password that is still good on the server it came from. The player may choose to do that.
Account Unlock(const ToS_AUTH& request, AccountStore& accounts) {
  const auto account = accounts.Unlock(ParseNumber<int64_t>(request.userId).value_or(0), request.password);
  if (account) return *account;
  Refusal offer("TEXT_SERVER_UNKNOWN_ACCOUNT", Refusal::Then::Continue);
  offer.popup.button = "TEXT_SERVER_NEW_ACCOUNT,NEWGAME";
  offer.popup.close = "TEXT_COMMON_CANCEL,RESTART";
  throw offer;
}

// The request proves nothing about the outside account. That will do for a server that only this machine can reach.
std::optional<Account> FindLinked(const ToS_AUTH& request, AccountStore& accounts) {
  const std::optional<Account> social = accounts.FindLinked(request.platformType, OrEmpty(request.platformUserId));
  return social ? social : accounts.FindLinked(request.platformType02, OrEmpty(request.platformUserId02));
}

}  // namespace

ToC_AUTH SignIn(const ToS_AUTH& request, AccountStore& accounts, SessionStore& sessions, const std::string& address,
                int64_t now) {
  const bool isNewDevice = request.userId.empty() || request.userId == "-1";
  const std::string password = isNewDevice ? MakeSecret() : request.password;
  std::optional<Account> known = isNewDevice ? FindLinked(request, accounts) : Unlock(request, accounts);
  if (isNewDevice && known) known->AddPassword(password);
  const bool isNew = !known;
  Account account = known ? *known : accounts.Create(password);
  const bool startsAfresh = isNew || CarryOutDueDeletion(account, now);
  // PENDING: guild chat (the community server's address and key)
  return {
      .userId = account.Id(),
      .gameUrl = address,
      .assetUrl = address + std::string(kAssetFolder),
      .assetVer = std::string(kAssetVersion),
      .supportUrl = address + std::string(kAssetFolder) + std::string(kAssetVersion) + "/Pages/help.html",
      .accessToken = sessions.Open(account.Id()),
      .newUser = startsAfresh ? 1 : 0,
      .password = password,
      .serverKind = "LOCAL",
  };
}

}  // namespace tambrel::server
