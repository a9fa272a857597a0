#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tambrel::server {

// Who a login says it is, and the key it offers: read before its trailer is checked, because the key to check that
// with is the one issued to the player it names.
struct LoginClaim {
  uint16_t id = 0;
  int64_t player = 0;
  std::string credential;
  std::string status;  // The community's presence, which its login carries instead of a key.
};

// Nothing when the frame is not a sound login of the given id, or names no player by number.
std::optional<LoginClaim> ReadLogin(const std::string& frame, uint16_t loginId);
// Whether the frame's trailer matches the key, and its body its table.
bool IsSignedWith(const std::string& frame, std::string_view key);
// Compares in a time that does not depend on where two keys differ.
bool IsSameKey(std::string_view a, std::string_view b);

// Ticks of 100 ns since the start of the year 1, as pings carry their times.
int64_t PingTicks(int64_t unixMilliseconds);

}  // namespace tambrel::server
