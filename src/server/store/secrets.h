#pragma once

#include <string>
#include <string_view>

namespace tambrel::server {

// A fresh password or token: 128 random bits as text.
std::string MakeSecret();

// A salted, slow hash that names its own salt and cost.
std::string HashPassword(std::string_view password);
bool MatchesPasswordHash(std::string_view password, std::string_view hash);

}  // namespace tambrel::server
