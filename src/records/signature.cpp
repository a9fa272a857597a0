/*
 * Signs JSON text by appending its salted hash, and opens a signed body by hashing the text again
 * and comparing.
 */
#include "records/signature.h"

#include "engine/base/hash.h"

namespace tambrel {
namespace {

constexpr size_t kSignatureLength = 40;

std::string SignatureOf(std::string_view json, std::string_view salt) {
  return GetHashString(std::string(json).append(salt));
}

}  // namespace

std::string GetHashString(std::string_view text) { return ToHex(Sha1(text)); }

std::string SignBody(std::string_view json, std::string_view salt) {
  return std::string(json) + SignatureOf(json, salt);
}

std::optional<std::string_view> OpenSignedBody(std::string_view body, std::string_view salt) {
  if (body.size() < kSignatureLength) return std::nullopt;
  // A body of exactly 40 characters leaves empty text.
  const std::string_view json = body.substr(0, body.size() - kSignatureLength);
  if (!IsSameSecret(body.substr(json.size()), SignatureOf(json, salt))) return std::nullopt;
  // The result points into the caller's body, so it must not outlive that.
  return json;
}

}  // namespace tambrel
