#include "server/game/deletion.h"

#include <optional>
#include <string>

#include "server/game/calendar.h"
#include "server/refusal.h"

namespace tambrel::server {
namespace {

// The texts TEXT_SERVER_ACCOUNT_… tell the player this span.
constexpr int64_t kRestorableSeconds = kHour;

// When the player asked for the account to be deleted, if ever.
struct Deletion {
  static constexpr std::string_view kDocumentName = kDeletionDocumentName;
  std::optional<int64_t> requestedAt;
  JSON_FIELDS(requestedAt);
};

}  // namespace

void RequestDeletion(Account& account, int64_t now) {
  if (!account.Load<Deletion>().requestedAt) account.Save(Deletion{now});
}

void AdmitOrRestore(Account& account, std::string_view restoreKey) {
  const std::optional<int64_t> requestedAt = account.Load<Deletion>().requestedAt;
  if (!requestedAt) return;

  // No secret, since the sender has signed in: it only says which deletion is taken back.
  const std::string key = std::to_string(*requestedAt);
  if (restoreKey != key) {
    // The title gives this popup its own buttons. One that restarts would stop the client from sending the key.
    Refusal offer("TEXT_SERVER_ACCOUNT_RESTORABLE", Refusal::Then::Continue);
    offer.popup.type = "SPC#RESTORE";
    offer.popup.options = TextMap<std::string>{{"RESTORE_KEY", key}};
    throw offer;
  }
  account.Save(Deletion{});
}

bool IsDeletionRequested(const Account& account) { return account.Load<Deletion>().requestedAt.has_value(); }

bool CarryOutDueDeletion(Account& account, int64_t now) {
  const std::optional<int64_t> requestedAt = account.Load<Deletion>().requestedAt;
  if (!requestedAt || now < *requestedAt + kRestorableSeconds) return false;
  account.EraseDocuments();
  return true;
}

}  // namespace tambrel::server
