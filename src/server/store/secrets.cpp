#include "server/store/secrets.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>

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

}  // namespace

std::string MakeSecret() { return ToHex(SecureRandomBytes(16)); }

std::string HashPassword(std::string_view password) { return HashWith(password, MakeSecret(), kRounds); }

bool MatchesPasswordHash(std::string_view password, std::string_view hash) {
  const std::vector<std::string> pieces = Split(hash, ':');
  const int rounds = ParseNumber<int>(pieces.front()).value_or(0);
  return pieces.size() == 3 && rounds > 0 && IsSameSecret(HashWith(password, pieces[1], rounds), hash);
}

}  // namespace tambrel::server
