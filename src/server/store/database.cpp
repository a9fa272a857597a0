#include "server/store/database.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace tambrel::server {
namespace {

constexpr int kBusyMilliseconds = 5000;
// Enough for every document of a few thousand players; past it, everything kept is forgotten and kept afresh.
constexpr size_t kMostKept = 50'000;
// A log this long is copied into the file, as SQLite would do inside the commit that reached it.
constexpr int kCopyAtPages = 1000;
// Beyond this the copy takes the writers' turn, so that the next commit starts the log over.
constexpr int kLongestLogPages = 4000;
// A log that has not reached its length is copied once commits have paused for this long.
constexpr std::chrono::seconds kQuietCopy{1};

int Bind(sqlite3_stmt* statement, int position, const Database::Argument& argument) {
  if (const auto* number = std::get_if<int64_t>(&argument)) return sqlite3_bind_int64(statement, position, *number);
  const std::string_view text = std::get<std::string_view>(argument);
  // A view without data would be bound as NULL.
  return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    row.cells.emplace_back(text, text + sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

int64_t Database::Row::Integer(size_t column) const { return ParseNumber<int64_t>(Text(column)).value_or(0); }

Database::Database(const Path& file) : connection(nullptr, sqlite3_close) {
  std::filesystem::create_directories(file.parent_path());
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  connection.reset(opened);
  Check(status);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  Run("PRAGMA journal_mode = WAL");
  // A commit is in the log before the answer leaves, so it outlives the process; only the machine's own crash could
  // lose the last few, and never the file. Waiting for the disk on each one would make every player wait in turn.
  Run("PRAGMA synchronous = NORMAL");
  Run("PRAGMA foreign_keys = ON");
}

Database::~Database() {
  for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
}

sqlite3_stmt* Database::Prepared(const char* sql) {
  const auto kept = statements.find(sql);
  if (kept != statements.end()) return kept->second;
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
  statements.emplace(sql, prepared);
  return prepared;
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Argument> arguments) {
  sqlite3_stmt* prepared = Prepared(sql);
  // Ready for the next run however this one ends, and without holding on to the arguments.
  const auto reset = [](sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  };
  const std::unique_ptr<sqlite3_stmt, decltype(reset)> statement(prepared, reset);

  int position = 0;
  for (const Argument& argument : arguments) Check(Bind(prepared, ++position, argument));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
  Check(status);
  return rows;
}

int64_t Database::RowsChanged() const { return sqlite3_total_changes64(connection.get()); }

void Database::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(connection.get()));
}

size_t Database::KeyHash::operator()(const Key& key) const {
  return std::hash<std::string_view>()(key.name) ^ (std::hash<int64_t>()(key.id) * 31) ^
         std::hash<std::string_view>()(key.table);
}

void Database::KeepAny(Key key, std::shared_ptr<const void> record, const std::type_info* type) {
  if (kept.size() >= kMostKept) kept.clear();
  if (isInTransaction) keptInTransaction.push_back(key);
  kept.insert_or_assign(std::move(key), Record{std::move(record), type});
}

void Database::Forget(const Key& key) { kept.erase(key); }

void Database::ForgetAll(std::string_view table, int64_t id) {
  std::erase_if(kept, [&](const auto& entry) { return entry.first.table == table && entry.first.id == id; });
}

void Database::NoteWritten(std::string_view table, int64_t id) {
  TableWrites& rows = written[table];
  rows.last = ++writes;
  rows.rows.insert_or_assign(id, writes);
}

uint64_t Database::LastWritten(std::string_view table, int64_t id) const {
  const auto found = written.find(table);
  if (found == written.end()) return 0;
  const auto row = found->second.rows.find(id);
  return row == found->second.rows.end() ? 0 : row->second;
}

uint64_t Database::LastWritten(std::string_view table) const {
  const auto found = written.find(table);
  return found == written.end() ? 0 : found->second.last;
}

void Database::ForgetTransactionsRecords() {
  for (const Key& key : keptInTransaction) kept.erase(key);
  keptInTransaction.clear();
}

Transaction::Transaction(Database& database) : database(database) {
  database.Run("BEGIN IMMEDIATE");
  database.isInTransaction = true;
  database.keptInTransaction.clear();
}

Transaction::~Transaction() {
  sqlite3* connection = database.connection.get();
  const bool isOpen = sqlite3_get_autocommit(connection) == 0;
  if (isOpen) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  // Not committed, here or by a failure that rolled it back: what was kept meanwhile may be of rows that are gone.
  if (database.isInTransaction) database.ForgetTransactionsRecords();
  database.isInTransaction = false;
}

void Transaction::Commit() {
  database.Run("COMMIT");
  database.isInTransaction = false;
  database.keptInTransaction.clear();
}

LogCheckpoints::LogCheckpoints(Database& writer, const Path& file, InTurn inTurn)
    : writer(writer), inTurn(std::move(inTurn)), connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  connection.reset(opened);
  if (status != SQLITE_OK) throw DatabaseError(opened ? sqlite3_errmsg(opened) : "cannot open the file's log");
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  // A connection finds the log at its first reading; until then it has none to copy.
  if (sqlite3_exec(opened, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw DatabaseError(sqlite3_errmsg(opened));
  }
  // In place of the hook that copies inside the commit.
  sqlite3_wal_hook(writer.connection.get(), &Committed, this);
  thread = std::jthread([this](const std::stop_token& stop) { CopyAsLogGrows(stop); });
}

LogCheckpoints::~LogCheckpoints() {
  thread.request_stop();
  thread.join();
  sqlite3_wal_autocheckpoint(writer.connection.get(), kCopyAtPages);
}

int LogCheckpoints::Committed(void* self, sqlite3*, const char*, int logPages) {
  auto& checkpoints = *static_cast<LogCheckpoints*>(self);
  bool isDue = false;
  {
    const std::scoped_lock lock(checkpoints.mutex);
    ++checkpoints.commits;
    checkpoints.logPages = logPages;
    // Pages that no copy has seen: all of them once the log has started over.
    const int uncopied = logPages - (logPages < checkpoints.copiedPages ? 0 : checkpoints.copiedPages);
    if (uncopied >= kCopyAtPages && !checkpoints.isDue) isDue = checkpoints.isDue = true;
  }
  if (isDue) checkpoints.grown.notify_one();
  return SQLITE_OK;
}

void LogCheckpoints::CopyAsLogGrows(const std::stop_token& stop) {
  uint64_t copiedCommits = 0;
  bool isLong = false;
  while (!stop.stop_requested()) {
    {
      std::unique_lock lock(mutex);
      grown.wait_for(lock, stop, kQuietCopy, [&] { return isDue; });
      if (stop.stop_requested()) return;
      isDue = false;
      if (commits == copiedCommits) continue;
      copiedCommits = commits;
      isLong = logPages >= kLongestLogPages;
    }
    int log = 0;
    int copied = 0;
    const auto copy = [&] {
      return sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied);
    };
    int status = SQLITE_OK;
    if (isLong) {
      inTurn([&] { status = copy(); });
    } else {
      status = copy();
    }
    {
      const std::scoped_lock lock(mutex);
      copiedPages = status == SQLITE_OK ? log : 0;
    }
    // Busy while another connection copies; the next round tries again.
    if (status != SQLITE_OK && status != SQLITE_BUSY) {
      Log::Warning("server: the database's log cannot be copied into it: {}", sqlite3_errmsg(connection.get()));
    }
  }
}

}  // namespace tambrel::server
