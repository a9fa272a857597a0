#pragma once

#include <string>
#include <string_view>

namespace tambrel {

// Digests and random keys are strings of raw bytes; ToHex makes them readable.
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
// Unpredictable bytes, fit for keys and tokens.
std::string SecureRandomBytes(size_t count);
// Compares in a time that does not tell where the two differ.
bool IsSameSecret(std::string_view a, std::string_view b);
// Two upper-case digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace tambrel
