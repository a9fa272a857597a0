#pragma once

#include <string>
#include <string_view>

namespace tambrel {

// Puts an offer's costume among the confirmed ones of a box's row, which every later reader of the row then sees; the
// first offer's stays for as long as the tables do. Nothing without such a row.
void AddBoxCostumeProb(std::string_view boxCode, std::string entry);

}  // namespace tambrel
