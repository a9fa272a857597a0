#pragma once

#include <string>

#include "server/store/account_store.h"
#include "server/store/session_store.h"
#include "web/records/sign_in_records.h"

namespace tambrel::server {

// Opens a session for the account that the request names, or for a new one when it names none, and tells the client
// where the rest of the server at `address` is.
ToC_AUTH SignIn(const ToS_AUTH& request, AccountStore& accounts, SessionStore& sessions, const std::string& address,
                int64_t now);

}  // namespace tambrel::server
