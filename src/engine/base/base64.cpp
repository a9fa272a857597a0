/*
 * Converts bytes to base64 text and back through OpenSSL's block functions, sizing the buffers and
 * cutting the results to length.
 */
#include "engine/base/base64.h"

#include <openssl/evp.h>

#include <vector>

#include "engine/base/strings.h"

namespace tambrel {
namespace {

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Four characters for each three bytes begun, and one for the NUL that OpenSSL adds: 4 bytes
  // need 2 * 4 + 1 = 9.
  std::vector<unsigned char> text((bytes.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), BytesOf(bytes), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

std::optional<std::string> FromBase64(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return "";
  std::vector<unsigned char> bytes(text.size());
  int length = EVP_DecodeBlock(bytes.data(), BytesOf(text), static_cast<int>(text.size()));
  // Each group of four decodes to three bytes: "QQ==" yields 3, less 2 for the filling, so 1.
  if (length <= 0) return std::nullopt;
  // The decoder counts the filling as bytes.
  length -= text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  return std::string(bytes.begin(), bytes.begin() + length);
}

}  // namespace tambrel
