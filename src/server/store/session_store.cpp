/*
 * Keeps one sign-in row for each account and, hanging from it, the answer to its latest request.
 * Open replaces the row and hands out the token, and LastSequence looks the row up by account and
 * token. RememberAnswer sets the sequence and replaces the stored answer, which RecallAnswer finds
 * by the request's digest. A session must exist before an answer is stored, because answers refer
 * to it.
 */
#include "server/store/session_store.h"

#include "engine/base/hash.h"
#include "server/store/secrets.h"

namespace tambrel::server {

SessionStore::Digest::Digest(std::string_view text) : hex(ToHex(Sha256(text))) {}

SessionStore::SessionStore(Database& database) : database(database) {
  database.Run(R"(CREATE TABLE IF NOT EXISTS sessions (
      account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
      token_digest TEXT NOT NULL,
      sequence INTEGER NOT NULL))");
  database.Run(R"(CREATE TABLE IF NOT EXISTS answers (
      account INTEGER NOT NULL REFERENCES sessions ON DELETE CASCADE,
      request_digest TEXT NOT NULL,
      sequence INTEGER NOT NULL,
      answer TEXT NOT NULL,
      PRIMARY KEY (account, request_digest)))");
}

std::string SessionStore::Open(int64_t account) {
  std::string token = MakeSecret();
  // Deleting the row instead of updating it also drops the earlier sign-in's answers, through the
  // cascade.
  database.Run("DELETE FROM sessions WHERE account = ?", {account});
  database.Run("INSERT INTO sessions (account, token_digest, sequence) VALUES (?, ?, 0)", {account, Digest(token).hex});
  return token;
}

std::optional<int64_t> SessionStore::LastSequence(int64_t account, const Digest& token) {
  const auto rows =
      database.Run("SELECT sequence FROM sessions WHERE account = ? AND token_digest = ?", {account, token.hex});
  if (rows.empty()) return std::nullopt;
  return rows.front().Integer(0);
}

std::optional<std::string> SessionStore::RecallAnswer(int64_t account, const Digest& request) {
  const auto rows =
      database.Run("SELECT answer FROM answers WHERE account = ? AND request_digest = ?", {account, request.hex});
  if (rows.empty()) return std::nullopt;
  return rows.front().Text(0);
}

void SessionStore::RememberAnswer(int64_t account, int64_t sequence, const Digest& request,
                                  std::optional<std::string_view> answer) {
  database.Run("UPDATE sessions SET sequence = ? WHERE account = ?", {sequence, account});
  // Another request under the same number takes the place of the one before.
  database.Run("DELETE FROM answers WHERE account = ? AND sequence <= ?", {account, sequence});
  // Earlier answers are gone by now either way: after command 7 is remembered without one, neither
  // 6 nor 7 can be recalled.
  if (!answer) return;
  database.Run("INSERT INTO answers (account, request_digest, sequence, answer) VALUES (?, ?, ?, ?)",
               {account, request.hex, sequence, *answer});
}

}  // namespace tambrel::server
