#pragma once

#include <cstdint>
#include <string_view>

// The servers write the time stamps of chat lines and message ids with the digits 0-9, A-Z, a-z.
namespace tambrel::Base62 {

// Any other character counts as the digit -1. A number beyond 64 bits wraps round.
int64_t FromBase62(std::string_view key);

}  // namespace tambrel::Base62
