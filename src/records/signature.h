#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tambrel {

// The salt that client and local server agree on unless they are given another. It guards nothing: a server that
// others can reach needs its own.
inline constexpr std::string_view kLocalSalt = "TambrelLocalPlay";

// SHA-1 as 40 upper-case hexadecimal digits.
std::string GetHashString(std::string_view text);

// A signed body is the JSON text followed directly by the hash of that text and the salt.
std::string SignBody(std::string_view json, std::string_view salt);
// The JSON text within `body`, if the signature holds.
std::optional<std::string_view> OpenSignedBody(std::string_view body, std::string_view salt);

}  // namespace tambrel
