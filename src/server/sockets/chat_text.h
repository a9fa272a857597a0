#pragma once

#include <string_view>

namespace tambrel::server {

// Whether a room may hear what a player typed, in the guild's room as in the lobby's: sound UTF-8, with no control
// characters but the line break, and no line of blanks alone (nor an empty one). Lengths are each room's own rule.
bool IsSayable(std::string_view text);

}  // namespace tambrel::server
