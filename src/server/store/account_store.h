#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json_record.h"
#include "records/wire_types.h"
#include "server/store/database.h"

namespace tambrel::server {

// One player's account. Each feature keeps its state there as a document: a JSON record with a `kDocumentName`.
// A field added to a document later reads as its default, so no feature needs a table or a migration.
class Account {
 public:
  Account(Database& database, int64_t id) : database(&database), id(id) {}

  int64_t Id() const { return id; }

  // Empty until the document is first saved.
  template <JsonRecord Document>
  std::optional<Document> Find() const {
    const Database::Key key = KeyOf(Document::kDocumentName);
    if (const auto kept = database->Kept<std::optional<Document>>(key)) return *kept;
    const std::optional<std::string> text = ReadText(Document::kDocumentName);
    std::optional<Document> document;
    if (text) {
      document = FromJson<Document>(*text);
      // Defaults in its place would be saved over whatever can still be rescued.
      if (!document) throw DatabaseError("damaged document: " + std::string(Document::kDocumentName));
    }
    database->Keep(key, document);
    return document;
  }

  template <JsonRecord Document>
  Document Load() const {
    return Find<Document>().value_or(Document{});
  }

  template <JsonRecord Document>
  void Save(const Document& document) {
    const std::string text = ToJson(document);
    WriteText(Document::kDocumentName, text);
    // Kept as it will read back, so that what the document does not store, such as a note for this call alone, is not
    // kept with it.
    database->Keep(KeyOf(Document::kDocumentName), FromJson<Document>(text));
  }

  // Leaves only the id and the passwords.
  void EraseDocuments();

  // The account's score on a board of standings, until the time given (Unix seconds); off the board with none.
  void Stand(std::string_view board, std::optional<int64_t> score, int64_t until = INT64_MAX);

  // For another device, which cannot be told a password of which only the hash is kept. An account keeps the newest
  // `kPasswords`: each of them costs every sign-in that it does not match.
  void AddPasswordHash(std::string_view hash);

  // An account has one link to each outside service at most. False, and no change, when it has another to that
  // service, or the outside account is another player's.
  [[nodiscard]] bool Link(ePlatformType platform, std::string_view platformUserId);
  void Unlink(ePlatformType platform);
  std::vector<int> LinkedPlatforms() const;

  // The table of the documents, as the database counts their writes.
  static constexpr std::string_view kTable = "documents";

 private:
  Database::Key KeyOf(std::string_view name) const { return {kTable, id, std::string(name)}; }
  std::optional<std::string> ReadText(std::string_view name) const;
  void WriteText(std::string_view name, std::string_view text);

  Database* database;
  int64_t id;
};

// Every account on this server. Of a password it keeps only a hash (see `HashPassword`), which the caller makes and
// matches: that is slow, and needs no turn with the database.
class AccountStore {
 public:
  static constexpr int kPasswords = 8;

  explicit AccountStore(Database& database);

  Account Create(std::string_view passwordHash);
  // Those that the account keeps, none when there is no such account.
  std::vector<std::string> PasswordHashes(int64_t id);
  // Empty unless the account exists and still keeps the hash.
  std::optional<Account> Unlock(int64_t id, std::string_view passwordHash);
  std::optional<Account> Find(int64_t id);
  // One that a board or another table names, which therefore exists.
  Account Known(int64_t id) { return {database, id}; }
  std::optional<Account> FindLinked(ePlatformType platform, std::string_view platformUserId);
  // Every account that keeps the document, oldest first.
  std::vector<Account> Holding(std::string_view documentName);

  // Boards of standings are read by index, so that no reading walks every account.
  struct Standing {
    int64_t account = 0;
    int64_t score = 0;
    bool operator==(const Standing&) const = default;
  };
  // The first `count` of those whose time on the board has not run out at `now`: the highest scores first, and among
  // equal scores the older account.
  std::vector<Standing> Leaders(std::string_view board, int64_t now, int64_t count);
  // The first `count` accounts after `after` with exactly this score, oldest first.
  std::vector<int64_t> AtScore(std::string_view board, int64_t score, int64_t after, int64_t count);
  // The lowest and the highest score on the board; none when it is empty.
  std::optional<std::pair<int64_t, int64_t>> ScoreRange(std::string_view board);

  // A change of any of these documents, by any writer of the file, puts the account on the list of those changed,
  // where standings kept from them are brought up to date.
  void Watch(std::string_view documentName);
  // The accounts changed since the last call, taken off the list. All of them, when the file had no standings yet.
  std::vector<Account> TakeChanged();

  // Whether a document of any of the accounts has been written since the database's count of writes was `writes`.
  bool IsWrittenSince(const std::vector<Standing>& standings, uint64_t writes) const;
  // The database, whose records something made from many accounts is kept with.
  Database& Records() { return database; }

 private:
  Database& database;
};

}  // namespace tambrel::server
