#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/base64.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/folders.h"

namespace tambrel {
namespace {

using LocalAccount = GameData::LocalAccount;

// Apart from the sign-in's own entries, which a new account overwrites.
std::string_view BackupPasswordName(std::string_view fileName) {
  return fileName == GameData::kAccountFileJa ? "BACKUP_PW" : "BACKUP_PW_EN";
}

// The file is four Base64 fields between bars. Earlier versions kept the password in the second, which now stays empty.
std::optional<LocalAccount> ReadAccountFile(std::string_view fileName) {
  const std::vector<std::string> fields = Split(ReadFile(Folders::Data() / fileName).value_or(""), '|');
  if (fields.size() < 4) return std::nullopt;
  const auto userId = FromBase64(fields[0]);
  const auto password = FromBase64(fields[1]);
  const auto level = FromBase64(fields[2]);
  const auto nickname = FromBase64(fields[3]);
  if (!userId || !password || !level || !nickname) return std::nullopt;
  return LocalAccount{*userId, *password, *level, *nickname};
}

bool WriteAccountFile(std::string_view fileName, const LocalAccount& account) {
  const std::string line =
      Join({ToBase64(account.userId), "", ToBase64(account.level), ToBase64(account.nickname)}, "|");
  const bool isWritten = WriteFile(Folders::Data() / fileName, line, FileAccess::OwnerOnly);
  if (!isWritten) Log::Warning("Could not write the account backup {}", fileName);
  return isWritten;
}

}  // namespace

std::string_view GameData::GetAccountFileName() {
  return GameOptions::GetServerType() == GameOptions::eServerType::JA ? kAccountFileJa : kAccountFileEn;
}

void GameData::SaveLocalAccountData(const std::string& userId, int level, const std::string& nickname) {
  const Ref<WebServer> server = WebServer::Instance();
  const std::string_view fileName = GetAccountFileName();
  // When the old file stays, so must the password that belongs to it.
  if (!WriteAccountFile(fileName, {.userId = userId, .level = std::to_string(level), .nickname = nickname})) return;
  if (!CredentialStore::Set(BackupPasswordName(fileName), server->UserPW())) {
    Log::Warning("Could not keep the password of the account backup {}", fileName);
  }
}

std::optional<LocalAccount> GameData::LoadLocalAccountData(std::string_view fileName) {
  std::optional<LocalAccount> account = ReadAccountFile(fileName);
  if (!account) return std::nullopt;
  if (account->password.empty()) {
    account->password = CredentialStore::Get(BackupPasswordName(fileName));
  } else if (CredentialStore::Set(BackupPasswordName(fileName), account->password)) {
    // An earlier version's file gives up its password only once the store holds it.
    WriteAccountFile(fileName, *account);
  }
  return account;
}

}  // namespace tambrel
