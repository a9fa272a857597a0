#include "engine/platform/key_value_store.h"

#include <sqlite3.h>

#include <memory>
#include <set>
#include <utility>
#include <variant>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/folders.h"
#include "engine/scene/world_state.h"

namespace tambrel::KeyValueStore {
namespace {

using Value = std::variant<int, float, std::string>;
using Database = std::unique_ptr<sqlite3, decltype([](sqlite3* database) { sqlite3_close(database); })>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* query) { sqlite3_finalize(query); })>;

// With a write-ahead log a write is whole after a kill, and yet does not wait for the disk.
constexpr char kSetUp[] =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr int kBusyMilliseconds = 250;

void Bind(sqlite3_stmt* query, int slot, int value) { sqlite3_bind_int(query, slot, value); }
void Bind(sqlite3_stmt* query, int slot, float value) { sqlite3_bind_double(query, slot, value); }
void Bind(sqlite3_stmt* query, int slot, const std::string& value) {
  sqlite3_bind_text64(query, slot, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TextIn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Value ValueIn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    default: return TextIn(row, column);
  }
}

// Reads come from memory and writes go through to the file. A value that could not be written lasts for this run and
// is written again with the next write of its key and with each Save. Without a usable file the values last for this
// run, and each write tries the file again.
class Store {
 public:
  Store() : file(Folders::Data() / "settings.db") {
    int result = Load();
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) result = StartOver();
    if (result == SQLITE_OK) return;
    Log::Warning("Settings will not be kept: {}: {}", file.string(), sqlite3_errstr(result));
    database.reset();
  }

  const Value* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  }

  bool Set(const std::string& key, Value value) {
    if (const Value* old = Find(key); old && *old == value && !unsaved.contains(key)) return true;
    const bool written = Write(key, value);
    values[key] = std::move(value);
    return written;
  }

  void Delete(const std::string& key) {
    unsaved.erase(key);
    if (values.erase(key) > 0) Run("DELETE FROM entries WHERE key = ?", key);
  }

  bool Save() {
    for (const std::string& key : std::vector(unsaved.begin(), unsaved.end())) Write(key, values[key]);
    return Run("PRAGMA wal_checkpoint(FULL)") && unsaved.empty();
  }

 private:
  int Load() {
    sqlite3* handle = nullptr;
    int result = sqlite3_open(file.c_str(), &handle);
    database.reset(handle);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    if (result = sqlite3_exec(handle, kSetUp, nullptr, nullptr, nullptr); result != SQLITE_OK) return result;

    const Statement rows = Prepare("SELECT key, value FROM entries");
    if (!rows) return sqlite3_errcode(handle);
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[TextIn(rows.get(), 0)] = ValueIn(rows.get(), 1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
  }

  // Puts the damaged file aside, and carries over what could be read of it.
  int StartOver() {
    Log::Warning("{} is damaged; starting a new one", file.string());
    database.reset();
    std::error_code ignored;
    std::filesystem::rename(file, file.string() + ".damaged", ignored);
    const int result = Load();
    for (const auto& [key, value] : values) Write(key, value);
    return result;
  }

  // Opens the file that could not be used before. What this run has set stands over what the file holds.
  bool Reopen() {
    StringMap<Value> held = std::exchange(values, {});
    if (Load() != SQLITE_OK) {
      database.reset();
      values = std::move(held);
      return false;
    }
    for (auto& [key, value] : held) {
      values[key] = std::move(value);
      unsaved.insert(key);
    }
    return true;
  }

  bool Write(const std::string& key, const Value& value) {
    const bool written = std::visit(
        [&](const auto& held) { return Run("INSERT OR REPLACE INTO entries VALUES (?, ?)", key, held); }, value);
    if (written) {
      unsaved.erase(key);
    } else {
      unsaved.insert(key);
    }
    return written;
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &query, nullptr);
    return Statement(query);
  }

  bool Run(const char* sql, const auto&... arguments) {
    if (!database && !Reopen()) return false;
    if (const Statement query = Prepare(sql)) {
      [[maybe_unused]] int slot = 0;
      (Bind(query.get(), ++slot, arguments), ...);
      if (const int result = sqlite3_step(query.get()); result == SQLITE_DONE || result == SQLITE_ROW) return true;
    }
    Log::Warning("A setting could not be written: {}", sqlite3_errmsg(database.get()));
    return false;
  }

  Path file;
  Database database;
  StringMap<Value> values;
  // Keys whose value in memory is not the one in the file.
  std::set<std::string, std::less<>> unsaved;
};

template <class Kind>
Kind Get(std::string_view key, Kind fallback) {
  const Kind* value = std::get_if<Kind>(WorldState<Store>().Find(key));
  return value ? *value : fallback;
}

}  // namespace

bool HasKey(std::string_view key) { return WorldState<Store>().Find(key) != nullptr; }
int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

bool SetInt(std::string_view key, int value) { return WorldState<Store>().Set(std::string(key), value); }
bool SetFloat(std::string_view key, float value) { return WorldState<Store>().Set(std::string(key), value); }
bool SetString(std::string_view key, std::string_view value) {
  return WorldState<Store>().Set(std::string(key), std::string(value));
}
void DeleteKey(std::string_view key) { WorldState<Store>().Delete(std::string(key)); }
bool Save() { return WorldState<Store>().Save(); }

}  // namespace tambrel::KeyValueStore
