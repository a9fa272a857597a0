/*
 * Stores accounts in SQLite: password hashes, JSON documents, links to outside services and scores
 * on boards. The AccountStore constructor lays out the tables, indexes and triggers that the other
 * methods rely on. Writing a document with a watched name makes a trigger list its account;
 * TakeChanged hands that list out and empties it, and Stand is how an account's score is set or
 * removed. Leaders keeps its last reading of a board in the database's records, and Stand drops
 * that reading when a change could alter it.
 */
#include "server/store/account_store.h"

#include <algorithm>

namespace tambrel::server {
namespace {

// The leaders of a board as read last, kept until a standing that could change them is written, or one of them
// leaves the board.
struct KeptLeaders {
  // How many were asked for, which may be more than the board had.
  int64_t count = 0;
  // The `now` of the reading. An earlier `now` is not answered from it, because a standing that
  // had run out by then might still count.
  int64_t readAt = 0;
  // The earliest end among the leaders. Somebody below them running out does not change who leads.
  int64_t until = 0;
  std::vector<AccountStore::Standing> leaders;
};

// Account 0 stands for no account, since a board belongs to none; the ids that SQLite gives out
// here start at 1.
Database::Key LeadersKey(std::string_view board) { return {"standings", 0, std::string(board)}; }

}  // namespace

std::optional<std::string> Account::ReadText(std::string_view name) const {
  const auto rows = database->Run("SELECT json FROM documents WHERE account = ? AND name = ?", {id, name});
  if (rows.empty()) return std::nullopt;
  return rows.front().Text(0);
}

// A document saved as it stands is not written again: nothing that is made from it changes.
void Account::WriteText(std::string_view name, std::string_view text) {
  // Writing the same text would also fire the triggers and make IsWrittenSince report a change.
  if (!database->Run("SELECT 1 FROM documents WHERE account = ? AND name = ? AND json = ?", {id, name, text}).empty()) {
    return;
  }
  // A replaced row counts as an insert for the triggers, so it is documents_inserted that notes
  // the change of a document already there.
  database->Run("INSERT OR REPLACE INTO documents (account, name, json) VALUES (?, ?, ?)", {id, name, text});
  database->NoteWritten(kTable, id);
}

void Account::EraseDocuments() {
  database->Run("DELETE FROM documents WHERE account = ?", {id});
  // Find would otherwise go on answering from the kept copies of rows that are gone.
  database->ForgetAll(kTable, id);
  database->NoteWritten(kTable, id);
  database->Run("DELETE FROM links WHERE account = ?", {id});
}

// The oldest kept hash stays in the account's own row, which cannot be without one.
void Account::AddPasswordHash(std::string_view hash) {
  database->Run("INSERT INTO further_passwords (account, password_hash) VALUES (?, ?)", {id, hash});
  // Rowids grow with each insert, so the highest is the newest. With kPasswords at 8 the offset is
  // 7: up to seven further rows find nothing here and all stay. The eighth makes nine hashes with
  // the account's own; the oldest further one is then found, overwrites the account's own, and its
  // row goes, which leaves eight.
  const auto oldestKept = database->Run(R"(SELECT rowid, password_hash FROM further_passwords WHERE account = ?
      ORDER BY rowid DESC LIMIT 1 OFFSET ?)",
                                        {id, int64_t{AccountStore::kPasswords - 1}});
  if (oldestKept.empty()) return;
  database->Run("UPDATE accounts SET password_hash = ? WHERE id = ?", {oldestKept.front().Text(1), id});
  // Takes the rows older than the moved one too, which trims an account that held more than the
  // limit.
  database->Run("DELETE FROM further_passwords WHERE account = ? AND rowid <= ?", {id, oldestKept.front().Integer(0)});
}

bool Account::Link(ePlatformType platform, std::string_view platformUserId) {
  const auto type = static_cast<int64_t>(platform);
  // Ignored on either conflict: this account already has a link to the service, or the outside
  // user is linked elsewhere. Reading the row back tells which happened. With "u1" linked, asking
  // for "u2" reads "u1" and gives false, while asking for "u1" again gives true.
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

void Account::Stand(std::string_view board, std::optional<int64_t> score, int64_t until) {
  // A row comes back only when the standing has changed.
  const bool isChanged =
      !score ? !database->Run("DELETE FROM standings WHERE board = ? AND account = ? RETURNING 1", {board, id}).empty()
             : !database
                    ->Run(R"(INSERT INTO standings (board, account, score, until) VALUES (?, ?, ?, ?)
      ON CONFLICT (board, account) DO UPDATE SET score = excluded.score, until = excluded.until
      WHERE score != excluded.score OR until != excluded.until RETURNING 1)",
                          {board, id, *score, until})
                    .empty();
  if (!isChanged) return;
  // Kept leaders hold unless this account is among them, or its score reaches theirs.
  const Database::Key key = LeadersKey(board);
  const auto kept = database->Kept<KeptLeaders>(key);
  if (!kept) return;
  // One of them may have moved, left, or been given another end, and each of these makes the kept
  // list or its `until` wrong.
  const bool isAmongThem = std::ranges::any_of(kept->leaders, [&](const auto& leader) { return leader.account == id; });
  // With three asked for and scores of 90, 80 and 70 kept, a 69 changes nothing, but a 70 may,
  // since the older account goes first among equals. A list shorter than its count has room for
  // any score. The test for empty comes before back(), which needs an element.
  const bool mayJoin = score && (kept->leaders.empty() || std::ssize(kept->leaders) < kept->count ||
                                 *score >= kept->leaders.back().score);
  if (isAmongThem || mayJoin) database->Forget(key);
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
  // Serves the newest-first reading by account, and the cascade when an account is deleted.
  database.Run("CREATE INDEX IF NOT EXISTS further_passwords_by_account ON further_passwords (account)");
  database.Run(R"(CREATE TABLE IF NOT EXISTS links (
      account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
      platform INTEGER NOT NULL,
      platform_user TEXT NOT NULL,
      PRIMARY KEY (account, platform),
      UNIQUE (platform, platform_user)))");
  // Holding finds its accounts by name with this, already in order; the primary key begins with
  // the account and cannot serve that.
  database.Run("CREATE INDEX IF NOT EXISTS documents_by_name ON documents (name, account)");

  // Has to be asked before the table is created below, or the answer would always be yes.
  const bool hasStandings =
      !database.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'standings'").empty();
  database.Run(R"(CREATE TABLE IF NOT EXISTS standings (
      board TEXT NOT NULL,
      account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
      score INTEGER NOT NULL,
      until INTEGER NOT NULL,
      PRIMARY KEY (board, account)) WITHOUT ROWID)");
  // In the order that Leaders sorts by, so it can stop after `count` rows that still run; AtScore
  // uses it to go straight to one score.
  database.Run("CREATE INDEX IF NOT EXISTS standings_by_score ON standings (board, score DESC, account)");
  // Kept in the file, not in memory, because the triggers look the names up at every write,
  // whoever makes it.
  database.Run("CREATE TABLE IF NOT EXISTS watched_documents (name TEXT PRIMARY KEY) WITHOUT ROWID");
  // The primary key lists an account once, however many of its documents change between two calls
  // of TakeChanged.
  database.Run("CREATE TABLE IF NOT EXISTS changed_accounts (account INTEGER PRIMARY KEY)");
  for (const char* trigger : {
           R"(CREATE TRIGGER IF NOT EXISTS documents_inserted AFTER INSERT ON documents
               WHEN NEW.name IN (SELECT name FROM watched_documents)
               BEGIN INSERT OR IGNORE INTO changed_accounts (account) VALUES (NEW.account); END)",
           R"(CREATE TRIGGER IF NOT EXISTS documents_updated AFTER UPDATE ON documents
               WHEN NEW.name IN (SELECT name FROM watched_documents)
               BEGIN INSERT OR IGNORE INTO changed_accounts (account) VALUES (NEW.account); END)",
           R"(CREATE TRIGGER IF NOT EXISTS documents_deleted AFTER DELETE ON documents
               WHEN OLD.name IN (SELECT name FROM watched_documents)
               BEGIN INSERT OR IGNORE INTO changed_accounts (account) VALUES (OLD.account); END)",
       }) {
    database.Run(trigger);
  }
  // A file from before there were standings: each account is placed from its documents once.
  if (!hasStandings) database.Run("INSERT OR IGNORE INTO changed_accounts (account) SELECT id FROM accounts");
}

Account AccountStore::Create(std::string_view passwordHash) {
  const auto rows = database.Run("INSERT INTO accounts (password_hash) VALUES (?) RETURNING id", {passwordHash});
  return {database, rows.at(0).Integer(0)};
}

// A file written before there was a limit may hold more rows, until the account's next new device.
std::vector<std::string> AccountStore::PasswordHashes(int64_t id) {
  // At most seven further hashes and the account's own, so no more than kPasswords. An unknown id
  // matches neither part and gives an empty list.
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
  // Read again here, because AddPasswordHash may have pushed the hash out since the caller matched
  // the password against it.
  if (std::ranges::count(kept, passwordHash) == 0) return std::nullopt;
  return Account(database, id);
}

std::optional<Account> AccountStore::FindLinked(ePlatformType platform, std::string_view platformUserId) {
  // The UNIQUE constraint on links allows one row at most.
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

namespace tambrel::server {

std::vector<AccountStore::Standing> AccountStore::Leaders(std::string_view board, int64_t now, int64_t count) {
  const Database::Key key = LeadersKey(board);
  if (const auto kept = database.Kept<KeptLeaders>(key)) {
    // A list kept for another count is not cut down or extended but read anew, and then replaces
    // the kept one.
    if (kept->count == count && kept->readAt <= now && now < kept->until) return kept->leaders;
  }
  // An empty board keeps this `until`, so its empty list holds until Stand puts somebody on it.
  KeptLeaders read{.count = count, .readAt = now, .until = INT64_MAX};
  for (const Database::Row& row : database.Run(R"(SELECT account, score, until FROM standings
        WHERE board = ? AND until > ? ORDER BY score DESC, account LIMIT ?)",
                                               {board, now, count})) {
    read.leaders.push_back({.account = row.Integer(0), .score = row.Integer(1)});
    // With ends at 500 and 300 the list holds up to 299. At 300 the query's `until > ?` would
    // leave the second one out, so the kept list ends at the same moment.
    read.until = std::min(read.until, row.Integer(2));
  }
  database.Keep(key, read);
  return read.leaders;
}

std::vector<int64_t> AccountStore::AtScore(std::string_view board, int64_t score, int64_t after, int64_t count) {
  std::vector<int64_t> accounts;
  // Passing the last account returned as the next `after` walks a large group in pages, without
  // repeats even when accounts join or leave in between.
  for (const Database::Row& row : database.Run(R"(SELECT account FROM standings
        WHERE board = ? AND score = ? AND account > ? ORDER BY account LIMIT ?)",
                                               {board, score, after, count})) {
    accounts.push_back(row.Integer(0));
  }
  return accounts;
}

std::optional<std::pair<int64_t, int64_t>> AccountStore::ScoreRange(std::string_view board) {
  // Two queries, because SQLite answers a lone MIN or MAX from the end of an index, but scans the
  // rows when both are asked at once.
  const auto lowest = database.Run("SELECT MIN(score) FROM standings WHERE board = ?", {board});
  const auto highest = database.Run("SELECT MAX(score) FROM standings WHERE board = ?", {board});
  // MIN over no rows still returns a row, holding NULL, so the value is tested and not the number
  // of rows.
  if (lowest.front().Text(0).empty()) return std::nullopt;
  return std::pair{lowest.front().Integer(0), highest.front().Integer(0)};
}

void AccountStore::Watch(std::string_view documentName) {
  // May be repeated at every start. Accounts that already hold the document are not listed by
  // this, only those whose document changes afterwards.
  database.Run("INSERT OR IGNORE INTO watched_documents (name) VALUES (?)", {documentName});
}

std::vector<Account> AccountStore::TakeChanged() {
  std::vector<Account> changed;
  // Reading and emptying are one statement, so no change can fall between them and be lost; a
  // later one waits for the next call.
  for (const Database::Row& row : database.Run("DELETE FROM changed_accounts RETURNING account")) {
    changed.emplace_back(database, row.Integer(0));
  }
  return changed;
}

bool AccountStore::IsWrittenSince(const std::vector<Standing>& standings, uint64_t writes) const {
  // With `writes` at 10, a last write numbered 10 is already accounted for and 11 is news. An
  // empty list gives false.
  return std::ranges::any_of(standings, [&](const Standing& standing) {
    return database.LastWritten(Account::kTable, standing.account) > writes;
  });
}

}  // namespace tambrel::server
