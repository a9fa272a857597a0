#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tambrel::server {

// A fresh password or token: 128 random bits as text.
std::string MakeSecret();

// A salted, slow hash that names its own salt and cost. With `like`, under the salt and cost of that hash: the hashes
// of one account share them, so that a password is hashed once to be matched against all of them.
std::string HashPassword(std::string_view password, std::string_view like = {});
// The index of the first of `hashes` that the password matches. It is hashed once for each salt among them.
std::optional<size_t> FindPasswordHash(std::string_view password, const std::vector<std::string>& hashes);

}  // namespace tambrel::server
