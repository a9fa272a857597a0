#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/files.h"

struct sqlite3;

namespace tambrel::server {

// The database cannot be opened, read or written.
class DatabaseError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// One SQLite file. Values reach a statement only as bound arguments.
class Database {
 public:
  using Argument = std::variant<int64_t, std::string_view>;

  // One row of a result, by column number.
  struct Row {
    const std::string& Text(size_t column) const { return cells.at(column); }
    int64_t Integer(size_t column) const;

    std::vector<std::string> cells;
  };

  explicit Database(const Path& file);

  // Runs one statement, with an argument for each '?'.
  std::vector<Row> Run(const char* sql, std::initializer_list<Argument> arguments = {});

 private:
  friend class Transaction;

  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

// Everything written while it lives is undone unless it is committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  // The writes are on disk when this returns.
  void Commit();

 private:
  Database& database;
};

}  // namespace tambrel::server
