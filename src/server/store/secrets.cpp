/*
 * Turns passwords into salted hashes whose text carries the rounds and the salt, so that a stored
 * hash alone is enough to repeat its derivation. A new hash draws a random salt; hashing like an
 * earlier one, or searching a list, first reads the setting out of the stored text and derives the
 * key again under it. Text that does not parse as a hash lends no setting and matches nothing.
 */
#include "server/store/secrets.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/hash.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace tambrel::server {
namespace {

// Modest, because the server chooses every password and nobody can guess 128 bits at any speed.
constexpr int kRounds = 10'000;

// "<rounds>:<salt>:<PBKDF2-HMAC-SHA256>"
std::string HashWith(std::string_view password, std::string_view salt, int rounds) {
  std::string key(32, '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), Saturate(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                        Saturate(salt.size()), rounds, EVP_sha256(), Saturate(key.size()),
                        reinterpret_cast<unsigned char*>(key.data())) != 1) {
    throw std::runtime_error("the system cannot hash a password");
  }
  return fmt::format("{}:{}:{}", rounds, salt, ToHex(key));
}

// The rounds and the salt of a hash, or none when it is not one.
std::optional<std::pair<int, std::string>> SettingOf(std::string_view hash) {
  if (hash.empty()) return std::nullopt;
  const std::vector<std::string> pieces = Split(hash, ':');
  // A first piece that is no number counts as 0 rounds, so it is turned down below together with a
  // wrong count of pieces.
  const int rounds = ParseNumber<int>(pieces.front()).value_or(0);
  if (pieces.size() != 3 || rounds <= 0) return std::nullopt;
  return std::pair{rounds, pieces[1]};
}

}  // namespace

std::string MakeSecret() { return ToHex(SecureRandomBytes(16)); }

std::string HashPassword(std::string_view password, std::string_view like) {
  const auto setting = SettingOf(like);
  return setting ? HashWith(password, setting->second, setting->first) : HashWith(password, MakeSecret(), kRounds);
}

std::optional<size_t> FindPasswordHash(std::string_view password, const std::vector<std::string>& hashes) {
  // Keyed by rounds and salt together: three hashes under one setting cost a single derivation,
  // and a fourth under another salt costs one more.
  std::map<std::pair<int, std::string>, std::string> hashedUnder;
  for (size_t index = 0; index < hashes.size(); ++index) {
    const auto setting = SettingOf(hashes[index]);
    if (!setting) continue;
    auto hashed = hashedUnder.find(*setting);
    if (hashed == hashedUnder.end()) {
      hashed = hashedUnder.emplace(*setting, HashWith(password, setting->second, setting->first)).first;
    }
    if (IsSameSecret(hashed->second, hashes[index])) return index;
  }
  return std::nullopt;
}

}  // namespace tambrel::server
