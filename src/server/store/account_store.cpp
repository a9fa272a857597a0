#include "server/store/account_store.h"

#include "server/store/secrets.h"

namespace tambrel::server {

std::optional<std::string> Account::ReadText(std::string_view name) const {
  const auto rows = database->Run("SELECT json FROM documents WHERE account = ? AND name = ?", {id, name});
  if (rows.empty()) return std::nullopt;
  return rows.front().Text(0);
}

void Account::WriteText(std::string_view name, std::string_view text) {
  database->Run("INSERT OR REPLACE INTO documents (account, name, json) VALUES (?, ?, ?)", {id, name, text});
}

void Account::EraseDocuments() { database->Run("DELETE FROM documents WHERE account = ?", {id}); }

AccountStore::AccountStore(Database& database) : database(database) {
  // AUTOINCREMENT: the id of a deleted account is never given to another player.
  database.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
      id INTEGER PRIMARY KEY AUTOINCREMENT,
      password_hash TEXT NOT NULL))");
  database.Run(R"(CREATE TABLE IF NOT EXISTS documents (
      account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
      name TEXT NOT NULL,
      json TEXT NOT NULL,
      PRIMARY KEY (account, name)))");
}

Account AccountStore::Create(std::string_view password) {
  const auto rows =
      database.Run("INSERT INTO accounts (password_hash) VALUES (?) RETURNING id", {HashPassword(password)});
  return {database, rows.at(0).Integer(0)};
}

std::optional<Account> AccountStore::Unlock(int64_t id, std::string_view password) {
  const auto rows = database.Run("SELECT password_hash FROM accounts WHERE id = ?", {id});
  if (rows.empty() || !MatchesPasswordHash(password, rows.front().Text(0))) return std::nullopt;
  return Account(database, id);
}

std::optional<Account> AccountStore::Find(int64_t id) {
  if (database.Run("SELECT 1 FROM accounts WHERE id = ?", {id}).empty()) return std::nullopt;
  return Account(database, id);
}

}  // namespace tambrel::server
