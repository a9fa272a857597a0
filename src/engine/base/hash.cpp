/*
 * Wraps OpenSSL's digests, random source and constant-time comparison for strings of raw bytes,
 * and writes such bytes as hex. A failure in OpenSSL's digest or random call throws, so a caller
 * does not go on with a buffer of zeros.
 */
#include "engine/base/hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace tambrel {
namespace {

unsigned char* Unsigned(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
  // The string is sized first because EVP_Digest writes straight into it: 20 bytes for SHA-1, 32
  // for SHA-256.
  std::string digest(EVP_MD_get_size(algorithm), '\0');
  if (EVP_Digest(bytes.data(), bytes.size(), Unsigned(digest), nullptr, algorithm, nullptr) != 1) {
    throw std::runtime_error("the system cannot compute a digest");
  }
  return digest;
}

}  // namespace

std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }
std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Unsigned(bytes), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the system has no random bytes to give");
  }
  return bytes;
}

bool IsSameSecret(std::string_view a, std::string_view b) {
  // The lengths must match first, since CRYPTO_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  // The byte must be unsigned: a signed 0xAF would shift to a negative index, whereas here it
  // gives 10 and 15, "AF".
  for (const unsigned char byte : bytes) hex.append({kDigits[byte >> 4], kDigits[byte & 15]});
  return hex;
}

}  // namespace tambrel
