#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "records/sign_in_records.h"
#include "server/outside_accounts.h"
#include "server/sockets/socket_sign_ins.h"
#include "server/store/account_store.h"
#include "server/store/session_store.h"

namespace tambrel::server {

// What a sign-in works with. The stores may be used only inside `inTurn`, which runs its argument alone, in one
// transaction, and hands it the server's time.
struct SignInDesk {
  AccountStore& accounts;
  SessionStore& sessions;
  const OutsideVerifiers& verifiers;
  const std::string& address;
  std::function<void(const std::function<void(int64_t now)>&)> inTurn;
  SocketSignIns& sockets;
};

// Opens a session for the account that the request names, or for a new one when it names none, and tells the client
// where the rest of the server at `address` is. Passwords are hashed and matched outside the turn.
ToC_AUTH SignIn(const ToS_AUTH& request, const SignInDesk& desk);

}  // namespace tambrel::server
