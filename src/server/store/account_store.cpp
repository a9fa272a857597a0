#include "server/store/account_store.h"

#include <algorithm>

namespace tambrel::server {

std::optional<std::string> Account::ReadText(std::string_view name) const {
  const auto rows = database->Run("SELECT json FROM documents WHERE account = ? AND name = ?", {id, name});
  if (rows.empty()) return std::nullopt;
  return rows.front().Text(0);
}

void Account::WriteText(std::string_view name, std::string_view text) {
  database->Run("INSERT OR REPLACE INTO documents (account, name, json) VALUES (?, ?, ?)", {id, name, text});
}

void Account::EraseDocuments() {
  database->Run("DELETE FROM documents WHERE account = ?", {id});
  database->Run("DELETE FROM links WHERE account = ?", {id});
}

// The oldest kept hash stays in the account's own row, which cannot be without one.
void Account::AddPasswordHash(std::string_view hash) {
  database->Run("INSERT INTO further_passwords (account, password_hash) VALUES (?, ?)", {id, hash});
  const auto oldestKept = database->Run(R"(SELECT rowid, password_hash FROM further_passwords WHERE account = ?
      ORDER BY rowid DESC LIMIT 1 OFFSET ?)",
                                        {id, int64_t{AccountStore::kPasswords - 1}});
  if (oldestKept.empty()) return;
  database->Run("UPDATE accounts SET password_hash = ? WHERE id = ?", {oldestKept.front().Text(1), id});
  database->Run("DELETE FROM further_passwords WHERE account = ? AND rowid <= ?", {id, oldestKept.front().Integer(0)});
}

bool Account::Link(ePlatformType platform, std::string_view platformUserId) {
  const auto type = static_cast<int64_t>(platform);
  database->Run("INSERT OR IGNORE INTO links (account, platform, platform_user) VALUES (?, ?, ?)",
                {id, type, platformUserId});
  const auto rows = database->Run("SELECT platform_user FROM links WHERE account = ? AND platform = ?", {id, type});
  return !rows.empty() && rows.front().Text(0) == platformUserId;
}

void Account::Unlink(ePlatformType platform) {
  database->Run("DELETE FROM links WHERE account = ? AND platform = ?", {id, static_cast<int64_t>(platform)});
}

std::vector<int> Account::LinkedPlatforms() const {
  std::vector<int> platforms;
  for (const Database::Row& row : database->Run("SELECT platform FROM links WHERE account = ?", {id})) {
    platforms.push_back(static_cast<int>(row.Integer(0)));
  }
  return platforms;
}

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
  database.Run(R"(CREATE TABLE IF NOT EXISTS further_passwords (
      account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
      password_hash TEXT NOT NULL))");
  database.Run("CREATE INDEX IF NOT EXISTS further_passwords_by_account ON further_passwords (account)");
  database.Run(R"(CREATE TABLE IF NOT EXISTS links (
      account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
      platform INTEGER NOT NULL,
      platform_user TEXT NOT NULL,
      PRIMARY KEY (account, platform),
      UNIQUE (platform, platform_user)))");
}

Account AccountStore::Create(std::string_view passwordHash) {
  const auto rows = database.Run("INSERT INTO accounts (password_hash) VALUES (?) RETURNING id", {passwordHash});
  return {database, rows.at(0).Integer(0)};
}

// A file written before there was a limit may hold more rows, until the account's next new device.
std::vector<std::string> AccountStore::PasswordHashes(int64_t id) {
  const auto rows = database.Run(R"(SELECT password_hash FROM (
        SELECT password_hash FROM further_passwords WHERE account = ? ORDER BY rowid DESC LIMIT ?)
      UNION ALL SELECT password_hash FROM accounts WHERE id = ?)",
                                 {id, int64_t{kPasswords - 1}, id});
  std::vector<std::string> hashes;
  for (const Database::Row& row : rows) hashes.push_back(row.Text(0));
  return hashes;
}

std::optional<Account> AccountStore::Unlock(int64_t id, std::string_view passwordHash) {
  const std::vector<std::string> kept = PasswordHashes(id);
  if (std::ranges::count(kept, passwordHash) == 0) return std::nullopt;
  return Account(database, id);
}

std::optional<Account> AccountStore::FindLinked(ePlatformType platform, std::string_view platformUserId) {
  const auto rows = database.Run("SELECT account FROM links WHERE platform = ? AND platform_user = ?",
                                 {static_cast<int64_t>(platform), platformUserId});
  if (rows.empty()) return std::nullopt;
  return Account(database, rows.front().Integer(0));
}

std::optional<Account> AccountStore::Find(int64_t id) {
  if (database.Run("SELECT 1 FROM accounts WHERE id = ?", {id}).empty()) return std::nullopt;
  return Account(database, id);
}

std::vector<Account> AccountStore::Holding(std::string_view documentName) {
  std::vector<Account> holding;
  for (const Database::Row& row :
       database.Run("SELECT account FROM documents WHERE name = ? ORDER BY account", {documentName})) {
    holding.emplace_back(database, row.Integer(0));
  }
  return holding;
}

}  // namespace tambrel::server
