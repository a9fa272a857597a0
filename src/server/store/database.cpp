#include "server/store/database.h"

#include <sqlite3.h>

#include "engine/base/strings.h"

namespace tambrel::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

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
  Run("PRAGMA synchronous = FULL");
  Run("PRAGMA foreign_keys = ON");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Argument> arguments) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

  int position = 0;
  for (const Argument& argument : arguments) Check(Bind(prepared, ++position, argument));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
  Check(status);
  return rows;
}

void Database::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(connection.get()));
}

Transaction::Transaction(Database& database) : database(database) { database.Run("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  sqlite3* connection = database.connection.get();
  const bool isOpen = sqlite3_get_autocommit(connection) == 0;
  if (isOpen) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() { database.Run("COMMIT"); }

}  // namespace tambrel::server
