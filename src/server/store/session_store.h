#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/store/database.h"

namespace tambrel::server {

// Each account's current sign-in: a hash of its token, the sequence number that it has reached, and the last answer
// given under that number, when the command changed anything. All of it is on disk, so a client plays on across a
// restart of the server.
class SessionStore {
 public:
  // Tokens, and requests, which hold one, are kept only in this form. Any thread may make one, outside the turns.
  struct Digest {
    explicit Digest(std::string_view text);
    std::string hex;
  };

  explicit SessionStore(Database& database);

  // Ends the account's earlier sign-in, if any, and returns the new token.
  std::string Open(int64_t account);
  // The number of the last command carried out, 0 before the first. Empty unless the token is the current one.
  std::optional<int64_t> LastSequence(int64_t account, const Digest& token);

  // What this very request was answered before, if it was and the sequence has not moved on since.
  std::optional<std::string> RecallAnswer(int64_t account, const Digest& request);
  // Without an answer, the request is answered afresh when it comes again: for a command that changed nothing, whose
  // answer may be large (rankings, friend lists) and is made again for less than it costs to keep.
  void RememberAnswer(int64_t account, int64_t sequence, const Digest& request, std::optional<std::string_view> answer);

 private:
  Database& database;
};

}  // namespace tambrel::server
