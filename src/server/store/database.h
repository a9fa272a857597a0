#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/files.h"

struct sqlite3;
struct sqlite3_stmt;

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
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs one statement, with an argument for each '?'. Each text is compiled once, and kept for the next run.
  std::vector<Row> Run(const char* sql, std::initializer_list<Argument> arguments = {});

  // Records made from rows, kept so that a row read again and again is neither read nor parsed again. The stores keep
  // a record as they read or write its row, and forget it as they delete the row; whatever is kept inside a
  // transaction that is rolled back is forgotten with it. So only this connection may write those rows while it is
  // open.
  struct Key {
    std::string_view table;  // A literal, which outlives the key.
    int64_t id;
    std::string name;
    bool operator==(const Key&) const = default;
  };
  template <class Record>
  std::shared_ptr<const Record> Kept(const Key& key) const {
    const auto found = kept.find(key);
    if (found == kept.end() || found->second.type != &typeid(Record)) return nullptr;
    return std::static_pointer_cast<const Record>(found->second.record);
  }
  template <class Record>
  void Keep(Key key, const Record& record) {
    KeepAny(std::move(key), std::make_shared<const Record>(record), &typeid(Record));
  }
  void Forget(const Key& key);
  // Every record kept of the table's rows with that id.
  void ForgetAll(std::string_view table, int64_t id);

  // The stores count each write of a row that records are made from, so that something made from many rows can tell
  // whether any of them has changed since it was made: by the count when the row was last written (0 if not since the
  // file was opened), or when any row of the table was.
  void NoteWritten(std::string_view table, int64_t id);
  uint64_t Writes() const { return writes; }
  // Rows inserted, changed or deleted since the file was opened, by statements and their triggers.
  int64_t RowsChanged() const;
  uint64_t LastWritten(std::string_view table, int64_t id) const;
  uint64_t LastWritten(std::string_view table) const;

 private:
  friend class Transaction;
  friend class LogCheckpoints;

  void Check(int status) const;
  sqlite3_stmt* Prepared(const char* sql);

  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Record {
    std::shared_ptr<const void> record;
    const std::type_info* type;
  };
  void KeepAny(Key key, std::shared_ptr<const void> record, const std::type_info* type);
  void ForgetTransactionsRecords();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  std::unordered_map<std::string, sqlite3_stmt*> statements;
  std::unordered_map<Key, Record, KeyHash> kept;
  bool isInTransaction = false;
  std::vector<Key> keptInTransaction;
  struct TableWrites {
    uint64_t last = 0;
    std::unordered_map<int64_t, uint64_t> rows;
  };
  uint64_t writes = 0;
  std::unordered_map<std::string_view, TableWrites> written;  // By table, whose names are literals.
};

// Everything written while it lives is undone unless it is committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  // The writes are kept when this returns, even if the process is killed straight after.
  void Commit();

 private:
  Database& database;
};

// Copies the commits from the file's log into the file itself on a thread of its own, with a connection of its own, so
// that no commit waits for it or for the disk. The log starts over only at a commit that finds all of it copied, which
// commits without a pause may never do: a log grown long is copied in the writers' turn, which leaves little to copy
// by then.
class LogCheckpoints {
 public:
  using InTurn = std::function<void(const std::function<void()>& work)>;

  // `writer` is the connection that commits, and stops copying its own log; `inTurn` runs its work where no commit can.
  LogCheckpoints(Database& writer, const Path& file, InTurn inTurn);
  ~LogCheckpoints();
  LogCheckpoints(const LogCheckpoints&) = delete;
  LogCheckpoints& operator=(const LogCheckpoints&) = delete;

 private:
  static int Committed(void* self, sqlite3* connection, const char* name, int logPages);
  void CopyAsLogGrows(const std::stop_token& stop);

  Database& writer;
  const InTurn inTurn;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  std::mutex mutex;
  std::condition_variable_any grown;
  int logPages = 0;     // As the last commit left it.
  int copiedPages = 0;  // The log's length at the last copy.
  uint64_t commits = 0;
  bool isDue = false;
  std::jthread thread;
};

}  // namespace tambrel::server
