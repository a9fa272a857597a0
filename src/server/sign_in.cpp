#include "server/sign_in.h"

#include "engine/base/strings.h"
#include "server/asset_files.h"
#include "server/game/deletion.h"
#include "server/refusal.h"
#include "server/store/secrets.h"

namespace tambrel::server {
namespace {

// An id that is unknown here gets no new account in its place: the client would store that one over the only copy of
// a password that is still good on the server it came from.
Account Unlock(const ToS_AUTH& request, AccountStore& accounts) {
  const auto account = accounts.Unlock(ParseNumber<int64_t>(request.userId).value_or(0), request.password);
  if (!account) throw Refusal("TEXT_SERVER_UNKNOWN_ACCOUNT", Refusal::Then::Restart);
  return *account;
}

}  // namespace

ToC_AUTH SignIn(const ToS_AUTH& request, AccountStore& accounts, SessionStore& sessions, const std::string& address,
                int64_t now) {
  const bool isNew = request.userId.empty() || request.userId == "-1";
  const std::string password = isNew ? MakeSecret() : request.password;
  Account account = isNew ? accounts.Create(password) : Unlock(request, accounts);
  const bool startsAfresh = isNew || CarryOutDueDeletion(account, now);
  // PENDING: guild chat (the community server's address and key)
  return {
      .userId = account.Id(),
      .gameUrl = address,
      .assetUrl = address + std::string(kAssetFolder),
      .assetVer = std::string(kAssetVersion),
      .accessToken = sessions.Open(account.Id()),
      .newUser = startsAfresh ? 1 : 0,
      .password = password,
      .serverKind = "LOCAL",
  };
}

}  // namespace tambrel::server
