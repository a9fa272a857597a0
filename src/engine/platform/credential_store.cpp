/*
 * Looks after named secrets in up to three places: a map in memory, the keyring once it is
 * enabled, and a file per name when the keyring takes nothing. Get answers from memory and turns
 * to the file, then the keyring, only for a name it has not met. Set updates memory first, then
 * tries the keyring, then the file. All of it hangs on one State per world.
 */
#include "engine/platform/credential_store.h"

#include <libsecret/secret.h>

#include <optional>

#include "engine/base/files.h"
#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/folders.h"
#include "engine/scene/world_state.h"

namespace tambrel::CredentialStore {
namespace {

// Lookup, store and clear must all pass these two attributes. The folder is one of them so that
// equal names in two data folders stay separate entries.
const SecretSchema kSchema = {"org.tambrel.Credential",
                              SECRET_SCHEMA_NONE,
                              {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// The desktop's keyring. Its calls block, so after one failure it is left alone for the rest of the run.
class Keyring {
 public:
  void Enable() { enabled = true; }

  std::string Find(const std::string& name) {
    if (!enabled) return {};
    GError* error = nullptr;
    // The strings behind c_str() are temporaries that last until the end of this statement, which
    // is enough because the call blocks.
    gchar* found = secret_password_lookup_sync(&kSchema, nullptr, &error, "folder", Folder().c_str(), "name",
                                               name.c_str(), nullptr);
    // Without an entry, found is null and there is no error, so both are tested before the text is
    // copied. The copy has to come before the free below.
    const std::string secret = Succeeded(error) && found ? found : "";
    secret_password_free(found);
    return secret;
  }

  bool Store(const std::string& name, const std::string& secret) {
    if (!enabled) return false;
    GError* error = nullptr;
    const bool stored =
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Tambrel " + name).c_str(), secret.c_str(),
                                   nullptr, &error, "folder", Folder().c_str(), "name", name.c_str(), nullptr);
    return Succeeded(error) && stored;
  }

  void Remove(const std::string& name) {
    if (!enabled) return;
    GError* error = nullptr;
    secret_password_clear_sync(&kSchema, nullptr, &error, "folder", Folder().c_str(), "name", name.c_str(), nullptr);
    // Called for its effects: it frees the error and turns the keyring off.
    Succeeded(error);
  }

 private:
  // Resolves links and dots, so that one folder reached by two routes gives the same attribute.
  static Path Folder() {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(Folders::Data(), ignored);
  }

  // Takes ownership of the error.
  bool Succeeded(GError* error) {
    if (!error) return true;
    Log::Debug("No keyring ({}); passwords are kept in the data folder", error->message);
    g_error_free(error);
    enabled = false;
    return false;
  }

  bool enabled = false;
};

struct State {
  Keyring keyring;
  StringMap<std::string> known;
};

// Hex digits keep slashes and dots in a name from acting as parts of the path: "a.b" becomes
// 612e62.
Path FileOf(std::string_view name) { return Folders::Data() / "credentials" / ToHex(name); }

void RemoveFile(std::string_view name) {
  std::error_code ignored;
  std::filesystem::remove(FileOf(name), ignored);
}

}  // namespace

void UseKeyring() { WorldState<State>().keyring.Enable(); }

std::string Get(std::string_view name) {
  State& state = WorldState<State>();
  // Inserts an empty entry for an unknown name, so a secret that is found nowhere is also
  // remembered and not looked up again.
  const auto [entry, isNew] = state.known.try_emplace(std::string(name));
  if (isNew) {
    // A file exists only if the keyring did not take the last write, so it is the newer of the two.
    const std::optional<std::string> inFile = ReadFile(FileOf(name));
    entry->second = inFile ? *inFile : state.keyring.Find(entry->first);
  }
  return entry->second;
}

bool Set(std::string_view name, std::string_view secret) {
  State& state = WorldState<State>();
  const auto entry = state.known.insert_or_assign(std::string(name), std::string(secret)).first;
  if (state.keyring.Store(entry->first, entry->second)) {
    // Get prefers the file, so an old one left here would hide the new secret in the next run.
    RemoveFile(name);
    return true;
  }
  if (WriteFile(FileOf(name), secret, FileAccess::OwnerOnly)) return true;
  Log::Warning("The credential {} could not be stored", name);
  return false;
}

void Delete(std::string_view name) {
  State& state = WorldState<State>();
  // The entry is emptied, not erased; otherwise the next Get would search the file and the keyring
  // again.
  state.known[std::string(name)].clear();
  state.keyring.Remove(std::string(name));
  RemoveFile(name);
}

}  // namespace tambrel::CredentialStore
