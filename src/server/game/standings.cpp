/*
 * Decides for each changed account which boards it stands on and with what value. WatchStandings
 * names the documents whose changes matter, and KeepStandings runs Place on the changed accounts.
 * Place goes through all four boards each time, giving no value where the account does not belong,
 * so that one that asks for deletion or loses its name does not keep an old place.
 */
#include "server/game/standings.h"

#include <optional>

#include "server/game/career.h"
#include "server/game/deletion.h"
#include "server/game/friends.h"
#include "server/game/players.h"
#include "server/game/profile.h"
#include "server/game/purse.h"

namespace tambrel::server {
namespace {

// A score of 0 means no place on the board, not the last one.
std::optional<int64_t> AboveZero(int64_t score) { return score > 0 ? std::optional(score) : std::nullopt; }

void Place(Call& call, Account& account) {
  const std::optional<Profile> profile = account.Find<Profile>();
  const bool isSeen = profile && !IsDeletionRequested(account);
  const std::optional<ServerPlayer> server = isSeen ? account.Find<ServerPlayer>() : std::nullopt;
  const bool isReal = isSeen && !server;

  std::optional<int64_t> term;
  int64_t termUntil = INT64_MAX;
  std::optional<int64_t> season = server ? AboveZero(server->seasonBest) : std::nullopt;
  if (isReal) {
    const Career career = account.Load<Career>();
    term = AboveZero(career.term.score);
    // A newcomer's placing runs count until the first term starts.
    if (career.term.league != 0) termUntil = career.term.endsAt;
    season = AboveZero(career.seasonBest);
  }
  const bool isNamed = isReal && !profile->nickname.empty();
  const int64_t partner = isSeen ? account.Load<Friends>().partner : 0;

  account.Stand(Boards::kTerm, term, termUntil);
  account.Stand(Boards::kSeason, season);
  account.Stand(Boards::kLevel, isNamed ? std::optional<int64_t>(LevelOf(call, account)) : std::nullopt);
  account.Stand(Boards::kPartner, partner != 0 ? std::optional(partner) : std::nullopt);
}

}  // namespace

void WatchStandings(AccountStore& accounts) {
  // These must cover what Place reads, the wallet being there for the experience that sets the
  // level. If Place comes to read another document, add it here, or its changes will not reach the
  // boards.
  for (const std::string_view name : {Profile::kDocumentName, kDeletionDocumentName, ServerPlayer::kDocumentName,
                                      Career::kDocumentName, Purse::Wallet::kDocumentName, Friends::kDocumentName}) {
    accounts.Watch(name);
  }
}

void KeepStandings(Call& call) {
  for (Account& account : call.accounts.TakeChanged()) Place(call, account);
}

}  // namespace tambrel::server
