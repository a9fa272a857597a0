#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_record.h"
#include "server/store/database.h"
#include "web/records/wire_types.h"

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
    const std::optional<std::string> text = ReadText(Document::kDocumentName);
    if (!text) return std::nullopt;
    std::optional<Document> document = FromJson<Document>(*text);
    // Defaults in its place would be saved over whatever can still be rescued.
    if (!document) throw DatabaseError("damaged document: " + std::string(Document::kDocumentName));
    return document;
  }

  template <JsonRecord Document>
  Document Load() const {
    return Find<Document>().value_or(Document{});
  }

  template <JsonRecord Document>
  void Save(const Document& document) {
    WriteText(Document::kDocumentName, ToJson(document));
  }

  // Leaves only the id and the passwords.
  void EraseDocuments();

  // For another device, which cannot be told a password of which only the hash is kept. An account keeps the newest
  // `kPasswords`: each of them costs every sign-in that it does not match.
  void AddPasswordHash(std::string_view hash);

  // An account has one link to each outside service at most. False, and no change, when it has another to that
  // service, or the outside account is another player's.
  [[nodiscard]] bool Link(ePlatformType platform, std::string_view platformUserId);
  void Unlink(ePlatformType platform);
  std::vector<int> LinkedPlatforms() const;

 private:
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
  std::optional<Account> FindLinked(ePlatformType platform, std::string_view platformUserId);
  // Every account that keeps the document, oldest first.
  std::vector<Account> Holding(std::string_view documentName);

 private:
  Database& database;
};

}  // namespace tambrel::server
