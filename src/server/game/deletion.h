#pragma once

#include <cstdint>
#include <string_view>

#include "server/store/account_store.h"

namespace tambrel::server {

// The document that holds a deletion's request.
inline constexpr std::string_view kDeletionDocumentName = "deletion";

// A deleted account can be restored for a while. Asking again does not put the deletion off.
void RequestDeletion(Account& account, int64_t now);

// Lets an account in unless it is to be deleted. Then the refusal offers a key, and that key restores it.
void AdmitOrRestore(Account& account, std::string_view restoreKey);

// Whether the account waits for its deletion: others no longer find it.
bool IsDeletionRequested(const Account& account);

// Empties the account once its time for restoring is over. The device keeps its id, and starts the game afresh.
bool CarryOutDueDeletion(Account& account, int64_t now);

}  // namespace tambrel::server
